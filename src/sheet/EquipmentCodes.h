#pragma once
// The equipment codes of the mech data and the twelve kinds of ammunition.

#include <cstdint>

namespace rk {

enum class EquipmentHandling {
  PlacedAtOnce,  // weapons and arm actuators: slots in text order
  Ammunition,    // tallied per facing, placed in the bin pass
  JumpJet,       // counted per facing, placed after the bins
  HeatSink,      // counted per facing, placed after the bins
  Hatchet,       // counted per facing, placed last
};

struct EquipmentCode {
  EquipmentHandling handling;
  const char32_t* slotText;         // nullptr: the ammunition kind's text
  const char32_t* weaponsListText;  // nullptr: no weapons-list line
  int slots;                        // slots of an item placed at once
};

struct AmmoKind {
  const char32_t* slotText;
  const char32_t* labelText;
  int roundsPerTon;
};

constexpr int kEquipmentCodeCount = 34;  // codes 0..33
constexpr int kAmmoKindCount = 12;
constexpr int kFirstAmmoCode = 17;  // kind = code - 17

// nullptr for a code outside 0..33.
const EquipmentCode* FindEquipmentCode(int code);
// Kind 0..11.
const AmmoKind& AmmoKindOf(int kind);

// MG ammunition: half a ton has its own slot text, and the rounds come from
// the tonnage of all MG entries together.
constexpr int kMgAmmoKind = 0;
inline constexpr const char32_t* kHalfTonMgSlotText = U"Ammo(MG)x0.5";

}  // namespace rk
