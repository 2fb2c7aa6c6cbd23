#pragma once
// The choice of mech and its lock. The caption of cmdSelect is the whole
// state: "選択" while the choice is open, "再選択" while a sheet is shown.

#include <array>

#include "console/platform/Controls.h"
#include "sheet/SheetWindow.h"

namespace rk {

inline constexpr char32_t kSelectCaption[] = U"選択";
inline constexpr char32_t kReselectCaption[] = U"再選択";

// The two selectors and the five number fields, in the order they are locked
// and unlocked.
std::array<Control*, 7> LockableControls(DropDownList& cboCode, SheetWindow& w);

// Whether the choice is locked, with a sheet shown: cmdSelect reads "再選択".
bool SelectionLocked(const PushButton& cmdSelect);

// The Click of cmdSelect: locks and builds the sheet on "選択", unlocks and
// clears it on "再選択", and does nothing on any other caption. "選択" with
// no mech selected (no data loaded) does nothing either: there is no record
// to show.
void SelectionLockClick(PushButton& cmdSelect, DropDownList& cboCode, SheetWindow& w);

}  // namespace rk
