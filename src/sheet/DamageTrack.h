#pragma once
// The damage tracks: one drop-down list per facing holding structure, then
// armour, coloured by the range of its selected entry.

#include <cstdint>

#include "sheet/SheetWindow.h"

namespace rk {

void FillTrackStructure(SheetWindow& w, std::int16_t facing, std::int16_t structure);
void AppendTrackArmor(SheetWindow& w, std::int16_t facing, std::int16_t armour);
// The selection rule: the Click of cboMData(index).
void DamageTrackClick(SheetWindow& w, std::int16_t index);
// Shows a track as an emptied one: light cyan, with no range to describe.
void ShowEmptyTrack(DropDownList& track);

}  // namespace rk
