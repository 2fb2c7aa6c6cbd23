#pragma once
// Where things sit on a mech: the eleven armour facings, the eight body
// locations, their slot templates, and the four operations that place
// equipment into the slot lists.

#include <cstdint>

#include "sheet/SheetWindow.h"

namespace rk {

constexpr int kFacingCount = 11;
constexpr int kBodyLocationCount = 8;

// Location name and body location of a facing 0..10.
Text FacingName(int facing);
int FacingBodyLocation(int facing);

// Characters of a slot line's prefix ("4：", "2-5："): 2 in the head and
// legs, 4 elsewhere.
int SlotPrefixLength(int bodyLocation);

// Appends the template lines of a body location's slot list to `list`, one by
// one, in template order.
void AddSlotTemplate(ListBox& list, int bodyLocation);

void SetGBLocation(SheetWindow& w, std::int16_t facing);
void ResetNextFreeSlots(SheetWindow& w);
void ClearFreeSlots(SheetWindow& w);
void PlaceInSlots(SheetWindow& w, std::int16_t count, const Text& name);

}  // namespace rk
