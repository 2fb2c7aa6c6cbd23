/*
 * Switches the window between choosing a mech and playing its sheet, using the button's caption as
 * the only record of which state holds. Locking disables the selection controls and builds the
 * sheet; unlocking enables them again and clears it. Both walk the same control list, so the two
 * directions stay in step.
 */
#include "console/form/SelectionLock.h"

#include "mechdata/MechRecord.h"
#include "sheet/RecordSheet.h"

namespace rk {
namespace {

void LockSelection(PushButton& cmdSelect, DropDownList& cboCode, SheetWindow& w) {
  for (Control* control : LockableControls(cboCode, w)) {
    control->SetEnabled(false);
    control->SetForeColor(colours::kButtonText);
    control->SetBackColor(colours::kLightGrey);
  }
  cmdSelect.SetCaption(kReselectCaption);
  ShowMechSheet(w);
}

// The text colour stays as the lock left it.
void UnlockSelection(PushButton& cmdSelect, DropDownList& cboCode, SheetWindow& w) {
  for (Control* control : LockableControls(cboCode, w)) {
    control->SetEnabled(true);
    control->SetBackColor(colours::kLightCyan);
  }
  cmdSelect.SetCaption(kSelectCaption);
  ClearSheet(w);
}

// The position is -1 when nothing is selected, and kMechTableSize itself is already out of range.
bool MechSelected(const SheetWindow& w) {
  const int index = w.cboName->ListIndex();
  return index >= 0 && index < kMechTableSize;
}

}  // namespace

std::array<Control*, 7> LockableControls(DropDownList& cboCode, SheetWindow& w) {
  return {&cboCode, w.cboName, w.txtWeight, w.txtMP[0], w.txtMP[1], w.txtMP[2], w.txtHeat};
}

bool SelectionLocked(const PushButton& cmdSelect) { return cmdSelect.Caption() == kReselectCaption; }

// The else matters: locking changes the caption to the one tested second, so two separate ifs
// would unlock again within the same click.
void SelectionLockClick(PushButton& cmdSelect, DropDownList& cboCode, SheetWindow& w) {
  if (cmdSelect.Caption() == kSelectCaption) {
    if (MechSelected(w)) LockSelection(cmdSelect, cboCode, w);
  } else if (SelectionLocked(cmdSelect)) {
    UnlockSelection(cmdSelect, cboCode, w);
  }
}

}  // namespace rk
