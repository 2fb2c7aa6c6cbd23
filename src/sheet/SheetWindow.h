#pragma once
// The part of the window frmMData that the record sheet works on: its
// controls, reached only through the window-platform interface, the window's
// current-location variables, and the module mBase.

#include <array>
#include <cstdint>

#include "console/platform/Controls.h"
#include "mechdata/MechRecord.h"
#include "sheet/AmmoCounter.h"
#include "sheet/CriticalHits.h"
#include "sheet/SlotTable.h"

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

  std::array<DropDownList*, kFacingCount> cboMData{};  // damage tracks, by facing
  ListBox* lstWeapon = nullptr;
  std::array<Label*, kAmmoBinCount> lblWeapon{};         // ammunition bins
  std::array<DropDownList*, kAmmoBinCount> cboWeapon{};  // round counters
  std::array<ListBox*, kBodyLocationCount> lstBody{};    // slot lists, by body location

  std::array<CheckBox*, kEngineBoxCount> chkEngine{};
  std::array<CheckBox*, kGyroBoxCount> chkJyro{};
  std::array<CheckBox*, kSensorBoxCount> chkCenser{};
  Label* lblStatus = nullptr;
};

}  // namespace rk
