#pragma once
// Turns a mech's equipment text into its weapons list, slot lines and
// ammunition bins.

#include <cstdint>

#include "sheet/SheetWindow.h"

namespace rk {

// `index` is the mech's position in the mech table, 0..200.
void DecodeEquipment(SheetWindow& w, std::int16_t index);

}  // namespace rk
