/*
 * Holds two constant tables and looks rows up by position: equipment by its code, ammunition by
 * its kind. Rows for codes 17 to 28 carry only their handling; their texts and rounds are in the
 * ammunition table at code minus 17. FindEquipmentCode checks its range and so must come first for
 * a code read from data, whereas AmmoKindOf relies on its caller.
 */
#include "sheet/EquipmentCodes.h"

#include <iterator>

namespace rk {
namespace {

using H = EquipmentHandling;

// A row's position is its code, so inserting or moving a row changes the meaning of existing data.
// The slot count is read for PlacedAtOnce rows; counted items take one slot per item tallied. The
// decoder repeats the slot texts of codes 29, 30 and 33 and the weapons-list text of 33 as its own
// literals, so change both places together. Weapons-list texts end in a slash because the location
// name is appended directly.
constexpr EquipmentCode kCodes[] = {
    // handling, slot text, weapons-list text, slots
    {H::PlacedAtOnce, U"MG", U"Machine Gun/", 1},               // 0
    {H::PlacedAtOnce, U"SL", U"Small Laser/", 1},               // 1
    {H::PlacedAtOnce, U"ML", U"Medium Laser/", 1},              // 2
    {H::PlacedAtOnce, U"LL", U"Large Laser/", 2},               // 3
    {H::PlacedAtOnce, U"PPC", U"PPC/", 3},                      // 4
    {H::PlacedAtOnce, U"AC2", U"Auto Canon2/", 1},              // 5
    {H::PlacedAtOnce, U"AC5", U"Auto Canon5/", 4},              // 6
    {H::PlacedAtOnce, U"AC10", U"Auto Canon10/", 7},            // 7
    {H::PlacedAtOnce, U"AC20", U"Auto Canon20/", 10},           // 8
    {H::PlacedAtOnce, U"Flamer", U"Flamer/", 1},                // 9
    {H::PlacedAtOnce, U"LRM5", U"Long Range Missile5/", 1},     // 10
    {H::PlacedAtOnce, U"LRM10", U"Long Range Missile10/", 2},   // 11
    {H::PlacedAtOnce, U"LRM15", U"Long Range Missile15/", 3},   // 12
    {H::PlacedAtOnce, U"LRM20", U"Long Range Missile20/", 5},   // 13
    {H::PlacedAtOnce, U"SRM2", U"Short Range Missile2/", 1},    // 14
    {H::PlacedAtOnce, U"SRM4", U"Short Range Missile4/", 1},    // 15
    {H::PlacedAtOnce, U"SRM6", U"Short Range Missile6/", 2},    // 16
    {H::Ammunition, nullptr, nullptr, 0},                       // 17 MG
    {H::Ammunition, nullptr, nullptr, 0},                       // 18 AC2
    {H::Ammunition, nullptr, nullptr, 0},                       // 19 AC5
    {H::Ammunition, nullptr, nullptr, 0},                       // 20 AC10
    {H::Ammunition, nullptr, nullptr, 0},                       // 21 AC20
    {H::Ammunition, nullptr, nullptr, 0},                       // 22 LRM5
    {H::Ammunition, nullptr, nullptr, 0},                       // 23 LRM10
    {H::Ammunition, nullptr, nullptr, 0},                       // 24 LRM15
    {H::Ammunition, nullptr, nullptr, 0},                       // 25 LRM20
    {H::Ammunition, nullptr, nullptr, 0},                       // 26 SRM2
    {H::Ammunition, nullptr, nullptr, 0},                       // 27 SRM4
    {H::Ammunition, nullptr, nullptr, 0},                       // 28 SRM6
    {H::JumpJet, U"JJ", nullptr, 1},                            // 29
    {H::HeatSink, U"HS", nullptr, 1},                           // 30
    {H::PlacedAtOnce, U"前腕駆動装置", nullptr, 1},             // 31 lower-arm actuator
    {H::PlacedAtOnce, U"手駆動装置", nullptr, 1},               // 32 hand actuator
    {H::Hatchet, U"Hatchet", U"Hatchet/", 1},                   // 33
};

// Row order also decides bin order, since the decoder hands out bins kind by kind. Rounds are the
// tally times the last column: 2 tons of AC20 give 10. MG must stay at kMgAmmoKind, where
// fractions count: 0.5 tons give 100 rounds.
constexpr AmmoKind kAmmoKinds[] = {
    // slot text, label text, rounds per ton
    {U"Ammo(MG)", U"弾薬：MG/", 200},         // 0, code 17
    {U"Ammo(AC2)", U"弾薬：AC2/", 45},        // 1, code 18
    {U"Ammo(AC5)", U"弾薬：AC5/", 20},        // 2, code 19
    {U"Ammo(AC10)", U"弾薬：AC10/", 10},      // 3, code 20
    {U"Ammo(AC20)", U"弾薬：AC20/", 5},       // 4, code 21
    {U"Ammo(LRM5)", U"弾薬：LRM5/", 24},      // 5, code 22
    {U"Ammo(LRM10)", U"弾薬：LRM10/", 12},    // 6, code 23
    {U"Ammo(LRM15)", U"弾薬：LRM15/", 8},     // 7, code 24
    {U"Ammo(LRM20)", U"弾薬：LRM20/", 6},     // 8, code 25
    {U"Ammo(SRM2)", U"弾薬：SRM2/", 50},      // 9, code 26
    {U"Ammo(SRM4)", U"弾薬：SRM4/", 25},      // 10, code 27
    {U"Ammo(SRM6)", U"弾薬：SRM6/", 15},      // 11, code 28
};

// The arrays take their size from their rows, so a row added or dropped without changing the
// constant stops the build. Swapped rows are not caught.
static_assert(std::size(kCodes) == kEquipmentCodeCount);
static_assert(std::size(kAmmoKinds) == kAmmoKindCount);

}  // namespace

// Both ends are tested before indexing, so -1 and 34 give nullptr, which the decoder turns into a
// skipped entry.
const EquipmentCode* FindEquipmentCode(int code) {
  return code >= 0 && code < kEquipmentCodeCount ? &kCodes[code] : nullptr;
}

// There is no range check: kind must be 0..11. The decoder keeps to this by subtracting 17 only
// from codes whose row says Ammunition.
const AmmoKind& AmmoKindOf(int kind) { return kAmmoKinds[kind]; }

}  // namespace rk
