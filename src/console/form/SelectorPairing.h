#pragma once
// Keeps the code and name selectors at the same position: both list the mechs
// in table order, so one position names one mech in either list.

#include "console/platform/Controls.h"

namespace rk {

// A Click of either list moves the other to its position. The chain ends by
// itself: setting the position a list already holds raises nothing.
void BindSelectorPairing(DropDownList& cboCode, DropDownList& cboName);

}  // namespace rk
