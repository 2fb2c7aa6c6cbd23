#pragma once
// One mech of the data file, and the program-wide tables of the module mBase.

#include <array>
#include <cstdint>

#include "console/platform/Text.h"

namespace rk {

struct MechRecord {
  Text sCode;
  Text sName;
  std::int16_t iTonnage = 0;
  std::int16_t iHeatSinks = 0;
  std::int16_t iWalkMP = 0;
  std::int16_t iRunMP = 0;
  std::int16_t iJumpMP = 0;
  std::array<std::int16_t, 8> iStructure{};  // by body location
  std::array<std::int16_t, 11> iArmor{};     // by facing
  Text sEquipment;
};

constexpr int kMechTableSize = 201;  // index 0..200

// The module mBase: the mech table, written once at start, and the next free
// slot line of each body location, reset at the start of every decoding.
struct MBase {
  std::array<MechRecord, kMechTableSize> MechTable{};
  std::array<std::int16_t, 8> NextFreeSlot{};
};

}  // namespace rk
