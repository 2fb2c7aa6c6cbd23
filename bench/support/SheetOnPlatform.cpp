/*
 * Builds the record sheet's controls directly on a given platform and wires their clicks to the
 * sheet's procedures. The constructor creates the window first, then the controls, and keeps their
 * addresses in w_, the one structure through which the procedures reach the sheet. LoadRoster
 * comes afterwards, filling the code and name selectors and the mech table that w_ shares.
 */
#include "support/SheetOnPlatform.h"

#include <cstdint>

#include "mechdata/LoadMechData.h"
#include "sheet/AmmoCounter.h"
#include "sheet/CriticalHits.h"
#include "sheet/DamageTrack.h"
#include "sheet/SlotTable.h"

namespace rk::bench {
namespace {

// Indexed("cboMData", 3) gives "cboMData(3)".
std::string Indexed(const char* group, int index) {
  return std::string(group) + "(" + std::to_string(index) + ")";
}

// Controls get the sizes they have in the window, in a plain grid; where
// they sit does not change what filling them costs.
ControlSpec At(const std::string& name, int column, int row, int width, int height) {
  ControlSpec spec;
  spec.name = name;
  spec.place = Rect{120 + column * 1200, 120 + row * 330, width, height};
  return spec;
}

}  // namespace

SheetOnPlatform::SheetOnPlatform(Platform& platform) : platform_(platform) {
  w_.mBase = mBase_.get();
  WindowSpec window;
  window.name = "frmMData";
  window.caption = U"Stompfield Rivetkeeper Ver.1.04";
  // Sizes are in units of 15 to the pixel, so 642 pixels become 9630.
  window.clientWidth = 642 * 15;
  window.clientHeight = 634 * 15;
  window_ = &platform_.CreateWindow(window);

  cboCode_ = &platform_.CreateDropDownList(At("cboCode", 0, 0, 1100, 300));
  w_.cboName = &platform_.CreateDropDownList(At("cboName", 1, 0, 2300, 300));
  w_.txtWeight = &platform_.CreateTextField(At("txtWeight", 3, 0, 500, 300));
  for (int i = 0; i < 3; ++i) {
    w_.txtMP[i] = &platform_.CreateTextField(At(Indexed("txtMP", i), 4 + i, 0, 500, 300));
  }
  w_.txtHeat = &platform_.CreateTextField(At("txtHeat", 7, 0, 500, 300));

  for (int t = 0; t < kFacingCount; ++t) {
    // Six tracks to a row: t = 7 lands in column 1, row 2.
    ControlSpec spec = At(Indexed("cboMData", t), t % 6, 1 + t / 6, 900, 300);
    spec.backColour = colours::kLightCyan;
    w_.cboMData[t] = &platform_.CreateDropDownList(spec);
    // The handlers capture this, so the object must stay at its address for as long as the
    // platform can raise clicks.
    w_.cboMData[t]->OnClick([this, t] { DamageTrackClick(w_, static_cast<std::int16_t>(t)); });
  }
  w_.lstWeapon = &platform_.CreateListBox(At("lstWeapon", 0, 3, 3500, 1800));
  for (int i = 0; i < kAmmoBinCount; ++i) {
    // Each bin takes two rows, its label above its counter: bin 4 has the label in column 4, row
    // 5, and the counter in row 6.
    ControlSpec label = At(Indexed("lblWeapon", i), 3 + i % 3, 3 + 2 * (i / 3), 1100, 300);
    label.caption = U"残弾";
    w_.lblWeapon[i] = &platform_.CreateLabel(label);
    w_.cboWeapon[i] = &platform_.CreateDropDownList(At(Indexed("cboWeapon", i), 3 + i % 3, 4 + 2 * (i / 3), 900, 300));
    w_.cboWeapon[i]->OnClick([this, i] { AmmoCounterClick(w_, static_cast<std::int16_t>(i)); });
  }
  for (int b = 0; b < kBodyLocationCount; ++b) {
    // A list is wider than one grid column, hence the step of two; b = 5 goes to column 2, row 15.
    w_.lstBody[b] = &platform_.CreateListBox(At(Indexed("lstBody", b), b % 4 * 2, 9 + b / 4 * 6, 2300, 1860));
    AddSlotTemplate(*w_.lstBody[b], b);
    w_.lstBody[b]->OnDblClick([this, b] { SlotListDblClick(w_, static_cast<std::int16_t>(b)); });
  }
  auto box = [&](const std::string& name, int column) {
    ControlSpec spec = At(name, column, 21, 1000, 300);
    spec.enabled = false;
    return &platform_.CreateCheckBox(spec);
  };
  for (int i = 0; i < 3; ++i) w_.chkEngine[i] = box(Indexed("chkEngine", i), i);
  for (int i = 0; i < 2; ++i) w_.chkJyro[i] = box(Indexed("chkJyro", i), 3 + i);
  for (int i = 0; i < 2; ++i) w_.chkCenser[i] = box(Indexed("chkCenser", i), 5 + i);
  w_.lblStatus = &platform_.CreateLabel(At("lblStatus", 0, 22, 3000, 900));

  for (int i = 0; i < kAmmoBinCount; ++i) {
    w_.lblWeapon[i]->SetVisible(false);
    w_.cboWeapon[i]->SetVisible(false);
  }
  w_.lblStatus->SetCaption(StatusText(0, 0, 0));
}

int SheetOnPlatform::LoadRoster(const std::string& folder) {
  // A nonzero result from LoadMechData is returned as 0, the same answer an empty name list gives.
  if (LoadMechData(folder, *mBase_, *cboCode_, *w_.cboName, platform_) != 0) return 0;
  return w_.cboName->ListCount();
}

}  // namespace rk::bench
