#pragma once
// Where things sit on a mech: the eleven armour facings, the eight body
// locations, their slot templates, the four operations that place equipment
// into the slot lists, and the next-free-slot arithmetic behind them, which
// needs no window.

#include <array>
#include <cstdint>
#include <optional>

#include "console/platform/Controls.h"

namespace rk {

struct SheetWindow;

constexpr int kFacingCount = 11;
constexpr int kBodyLocationCount = 8;

// Location name and body location of a facing 0..10.
Text FacingName(int facing);
int FacingBodyLocation(int facing);
// The other facing of a torso location: front and rear share the location,
// and with it its structure. None for a facing whose location is its own.
std::optional<int> TorsoPartner(int facing);

// Characters of a slot line's prefix ("4：", "2-5："): 2 in the head and
// legs, 4 elsewhere.
int SlotPrefixLength(int bodyLocation);

// Appends the template lines of a body location's slot list to `list`, one by
// one, in template order.
void AddSlotTemplate(ListBox& list, int bodyLocation);

// The next free line of each body location, as mBase's NextFreeSlot holds it.
using NextFreeSlots = std::array<std::int16_t, kBodyLocationCount>;

// Each location's first free line: NextFreeSlot after a reset.
NextFreeSlots FirstFreeSlots();

// The lines one placement asks for: `count` lines of body location
// `bodyLocation` from line `firstLine` on, whether or not the list has that
// many.
struct SlotSpan {
  int bodyLocation;
  int firstLine;
  int count;
};

// The reservation of PlaceInSlots without the writing: the span asked for at
// `bodyLocation`'s next free line, which then moves past it (to 32767 at
// most). Nothing for no such location or a count of 0; a negative count asks
// for its span but moves nothing.
std::optional<SlotSpan> ReserveSlots(NextFreeSlots& next, int bodyLocation, std::int16_t count);

void SetGBLocation(SheetWindow& w, std::int16_t facing);
void ResetNextFreeSlots(SheetWindow& w);
void ClearFreeSlots(SheetWindow& w);
void PlaceInSlots(SheetWindow& w, std::int16_t count, const Text& name);

}  // namespace rk
