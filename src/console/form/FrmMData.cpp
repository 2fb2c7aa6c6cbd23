/*
 * Builds the window from the layout tables, registers every control under its object name, and
 * hands the sheet rules direct pointers to the controls they work on. The constructor's order
 * matters: the later steps look controls up by name, and binding uses the pointers gathered just
 * before it. No data is read during construction; that waits for the Load event, which showing the
 * window raises once. After that, control flows from a control's event through a small lambda into
 * the rule that owns it, with the sheet window as the shared state.
 */
#include "console/form/FrmMData.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "console/form/Layout.h"
#include "console/form/SelectionLock.h"
#include "console/form/SelectorPairing.h"
#include "mechdata/LoadMechData.h"
#include "sheet/AmmoCounter.h"
#include "sheet/CriticalHits.h"
#include "sheet/DamageTrack.h"
#include "sheet/SlotTable.h"

namespace rk {
namespace {

// Must match the layout's spelling exactly, since the result is a lookup key: "lstBody" and 5 give
// "lstBody(5)".
std::string Indexed(const char* group, int index) {
  return std::string(group) + "(" + std::to_string(index) + ")";
}

Control& CreateControl(Platform& platform, const ControlRow& row, Frame* container) {
  const ControlSpec spec = SpecOf(row, container);
  switch (row.kind) {
    case ControlKind::DropDownList: return platform.CreateDropDownList(spec);
    case ControlKind::ListBox: return platform.CreateListBox(spec);
    case ControlKind::TextField: return platform.CreateTextField(spec);
    case ControlKind::Label: return platform.CreateLabel(spec);
    case ControlKind::CheckBox: return platform.CreateCheckBox(spec);
    case ControlKind::PushButton: return platform.CreatePushButton(spec);
    case ControlKind::Frame: return platform.CreateFrame(spec);
    // A line in the control table therefore ends in the throw below; lines come from their own
    // table in BuildControls.
    case ControlKind::Line: break;  // lines are laid out by their end points
  }
  throw std::logic_error("a control row of no kind the form builds");
}

}  // namespace

FrmMData::FrmMData(Platform& platform, const std::string& programFolder)
    : FrmMData(platform, FolderDataFile(programFolder)) {}

FrmMData::FrmMData(Platform& platform, DataFileReader readDataFile)
    : platform_(platform), readDataFile_(std::move(readDataFile)) {
  window_ = &platform_.CreateWindow(WindowLayout());
  BuildControls();
  TieLabels();
  SetTabOrder();
  FillSheetWindow();
  BindEvents();
}

void FrmMData::Show() { window_->Show(); }

// Looks up without inserting, so a miss leaves the map unchanged; Get turns the same miss into an
// exception.
Control* FrmMData::Find(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

void FrmMData::BuildControls() {
  for (const ControlRow& row : ControlLayout()) {
    Frame* container = nullptr;
    // The frame is looked up among the controls built so far, so its row must come before the rows
    // it contains, or Get throws.
    if (*row.container != '\0') container = &Get<Frame>(row.container);
    controls_[row.name] = &CreateControl(platform_, row, container);
  }
  for (const LineSpec& line : LineLayout()) controls_[line.name] = &platform_.CreateLine(line);
}

// Runs as a second pass so that a row may name a label standing later in the table.
void FrmMData::TieLabels() {
  for (const ControlRow& row : ControlLayout()) {
    if (*row.tiedLabel != '\0') platform_.TieLabel(Get<Label>(row.tiedLabel), Get<Control>(row.name));
  }
}

void FrmMData::SetTabOrder() {
  std::vector<Control*> order;
  for (const char* name : TabOrderLayout()) order.push_back(&Get<Control>(name));
  platform_.SetTabOrder(order);
}

void FrmMData::FillSheetWindow() {
  w_.mBase = &mBase_;
  cboCode_ = &Get<DropDownList>("cboCode");
  cmdSelect_ = &Get<PushButton>("cmdSelect");
  cmdEnd_ = &Get<PushButton>("cmdEnd");
  w_.cboName = &Get<DropDownList>("cboName");
  w_.txtWeight = &Get<TextField>("txtWeight");
  for (int i = 0; i < 3; ++i) w_.txtMP[i] = &Get<TextField>(Indexed("txtMP", i));
  w_.txtHeat = &Get<TextField>("txtHeat");
  for (int i = 0; i < kFacingCount; ++i) w_.cboMData[i] = &Get<DropDownList>(Indexed("cboMData", i));
  w_.lstWeapon = &Get<ListBox>("lstWeapon");
  for (int i = 0; i < kAmmoBinCount; ++i) {
    w_.lblWeapon[i] = &Get<Label>(Indexed("lblWeapon", i));
    w_.cboWeapon[i] = &Get<DropDownList>(Indexed("cboWeapon", i));
  }
  for (int i = 0; i < kBodyLocationCount; ++i) {
    w_.lstBody[i] = &Get<ListBox>(Indexed("lstBody", i));
    AddSlotTemplate(*w_.lstBody[i], i);
  }
  for (int i = 0; i < kEngineBoxCount; ++i) w_.chkEngine[i] = &Get<CheckBox>(Indexed("chkEngine", i));
  for (int i = 0; i < kGyroBoxCount; ++i) w_.chkJyro[i] = &Get<CheckBox>(Indexed("chkJyro", i));
  for (int i = 0; i < kSensorBoxCount; ++i) w_.chkCenser[i] = &Get<CheckBox>(Indexed("chkCenser", i));
  w_.lblStatus = &Get<Label>("lblStatus");
}

void FrmMData::BindEvents() {
  window_->OnLoad([this] { Load(); });
  BindSelectorPairing(*cboCode_, *w_.cboName);
  cmdSelect_->OnClick([this] { SelectionLockClick(*cmdSelect_, *cboCode_, w_); });
  cmdEnd_->OnClick([this] { window_->Unload(); });
  for (std::int16_t i = 0; i < kFacingCount; ++i) {
    // The index is captured by value because the handler runs long after the loop variable is
    // gone.
    w_.cboMData[i]->OnClick([this, i] { DamageTrackClick(w_, i); });
  }
  for (std::int16_t i = 0; i < kAmmoBinCount; ++i) {
    w_.cboWeapon[i]->OnClick([this, i] { AmmoCounterClick(w_, i); });
  }
  for (std::int16_t i = 0; i < kBodyLocationCount; ++i) {
    w_.lstBody[i]->OnDblClick([this, i] { SlotListDblClick(w_, i); });
  }
}

void FrmMData::Load() {
  window_->Move(0, 0);
  // On -1 the rest of Load is skipped, so the ammo bins are not hidden here and the status label
  // keeps its caption. The window is still shown afterwards, unless it was unloaded meanwhile.
  if (FillMechData(readDataFile_(), mBase_, *cboCode_, *w_.cboName, platform_) == -1) return;
  HideAmmoBins(w_, BinEntries::Kept);
  w_.lblStatus->SetCaption(StatusText(0, 0, 0));
}

}  // namespace rk
