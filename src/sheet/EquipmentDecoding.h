#pragma once
// Turns a mech's equipment text into its weapons list, slot lines and
// ammunition bins, in two steps: the text first becomes, with no window, the
// ordered list of what goes where; the window's decoding then carries that
// list out on its controls.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "sheet/SheetWindow.h"

namespace rk {

// Ammunition placed with its bin. Bins count on past the six the sheet has:
// ammunition from bin 6 on still takes its slots, so that everything placed
// after it stays on its own lines, but has no label and no counter.
struct AmmoBin {
  int bin;              // 0 upwards, in placement order
  int kind;             // 0..11
  std::int16_t rounds;  // what its counter holds
};

// One call of PlaceInSlots, with what goes along with it.
struct SlotPlacement {
  std::int16_t facing;                        // 0..10, for SetGBLocation
  std::int16_t count;                         // slot lines asked for
  const char32_t* slotText;
  const char32_t* weaponsListText = nullptr;  // a weapons-list line, ended by sGBName; or none
  std::optional<AmmoBin> ammo;
};

// An equipment entry the decoding passes over: `entryNumber` counts the
// entries of the text from 0, `why` says why, in Japanese.
struct SkippedEntry {
  int entryNumber;
  const char32_t* why;
};

using EquipmentStep = std::variant<SlotPlacement, SkippedEntry>;

// What one equipment text puts where, in the sheet's order: weapons and
// actuators in text order, each skipped entry where the scan meets it, then
// the ammunition by kind and facing, the heat sinks, the jump jets and the
// hatchets, each by facing.
std::vector<EquipmentStep> PlanEquipment(TextView equipment);

// `index` is the mech's position in the mech table, 0..200.
void DecodeEquipment(SheetWindow& w, std::int16_t index);

}  // namespace rk
