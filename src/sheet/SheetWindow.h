#pragma once
// The part of the window frmMData that the record sheet works on: its
// controls, reached only through the window-platform interface, the window's
// current-location variables, and the module mBase.

#include <array>
#include <cstdint>

#include "console/platform/Controls.h"
#include "mechdata/MechRecord.h"

namespace rk {

struct SheetWindow {
  MBase* mBase = nullptr;

  // Current location: written only by SetGBLocation.
  Text sGBName;
  std::int16_t iGBSlot = 0;

  DropDownList* cboName = nullptr;  // its position is the record index
  TextField* txtWeight = nullptr;
  std::array<TextField*, 3> txtMP{};  // walking, running, jumping
  TextField* txtHeat = nullptr;

  std::array<DropDownList*, 11> cboMData{};  // damage tracks, by facing
  ListBox* lstWeapon = nullptr;
  std::array<Label*, 6> lblWeapon{};         // ammunition bins
  std::array<DropDownList*, 6> cboWeapon{};  // round counters
  std::array<ListBox*, 8> lstBody{};         // slot lists, by body location

  std::array<CheckBox*, 3> chkEngine{};
  std::array<CheckBox*, 2> chkJyro{};
  std::array<CheckBox*, 2> chkCenser{};
  Label* lblStatus = nullptr;
};

}  // namespace rk
