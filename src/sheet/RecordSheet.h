#pragma once
// Builds the record sheet of the mech chosen in cboName, and returns the
// sheet to blank.

#include "sheet/SheetWindow.h"

namespace rk {

void ShowMechSheet(SheetWindow& w);
void ClearSheet(SheetWindow& w);

}  // namespace rk
