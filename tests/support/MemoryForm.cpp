/*
 * Builds the form on a platform of its own, looks up four of its controls by name, and checks the
 * window as a whole on request. Check reads the lock state from the caption of cmdSelect and
 * measures the rest against it.
 */
#include "support/MemoryForm.h"

#include "console/form/SelectionLock.h"
#include "support/SheetInvariants.h"

namespace rk::test {

// Members initialise in declaration order: the platform before the form that takes it, and the
// lookups after both.
MemoryForm::MemoryForm(const std::string& folder)
    : form_(platform_, folder),
      cboCode_(platform_.Find<MemoryDropDownList>("cboCode")),
      cboName_(platform_.Find<MemoryDropDownList>("cboName")),
      cmdSelect_(platform_.Find<MemoryPushButton>("cmdSelect")),
      cmdEnd_(platform_.Find<MemoryPushButton>("cmdEnd")) {}

std::string MemoryForm::Check(bool allEntries) {
  const Text caption = cmdSelect_->Caption();
  const bool locked = caption == kReselectCaption;
  if (!locked && caption != kSelectCaption) return "cmdSelect reads neither 選択 nor 再選択";
  // Enabled must be the opposite of locked, so equal values mean a failure.
  for (Control* control : LockableControls(*cboCode_, W())) {
    if (control->Enabled() == locked) return "a lockable control is not as the lock says";
  }
  if (cboCode_->ListIndex() != cboName_->ListIndex()) return "cboCode and cboName stand at different positions";
  const int r = cboName_->ListIndex();
  // Guards the use of r as a table index below.
  if (locked && (r < 0 || r >= cboName_->ListCount())) return "a sheet is locked without a selected mech";
  SheetExpectation e;
  e.shown = locked ? &form_.Module().MechTable[static_cast<std::size_t>(r)] : nullptr;
  e.statusWritten = statusWritten_;
  e.allEntries = allEntries;
  e.sampleLongLists = sampleLongLists_;
  return BrokenSheetInvariant(W(), e);
}

}  // namespace rk::test
