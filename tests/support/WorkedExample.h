#pragma once
// The first mech of the sample roster, QX-4R ボルテン, as the sheet tests
// build it: its structure, armour and equipment text, the whole record, and
// its line in a roster file.

#include <array>
#include <cstdint>
#include <string_view>

#include "mechdata/MechRecord.h"

namespace rk::test {

inline constexpr std::array<std::int16_t, 8> kWorkedExampleStructure = {3, 6, 5, 5, 3, 3, 4, 4};
inline constexpr std::array<std::int16_t, 11> kWorkedExampleArmour = {6, 8, 2, 6, 2, 6, 2, 4, 4, 6, 6};
// Two ammunition bins, a hatchet, heat sinks and a jump jet among the weapons.
inline constexpr std::u32string_view kWorkedExampleEquipment =
    U"2,1,7,13,1,3,17,0.5,5,25,2,3,31,1,8,30,1,9,30,1,9,29,1,1,33,1,7";

// Its eleven damage tracks once built, as MemorySheet dumps them: each at its
// top, in armour.
inline constexpr char kWorkedExampleTracks[] =
    "cboMData(0) [0 1 2 3 1 2 3 4 5 6] @9 light cyan (装甲)\n"
    "cboMData(1) [0 1 2 3 4 5 6 1 2 3 4 5 6 7 8] @14 light cyan (装甲)\n"
    "cboMData(2) [0 1 2 3 4 5 6 1 2] @8 light cyan (装甲)\n"
    "cboMData(3) [0 1 2 3 4 5 1 2 3 4 5 6] @11 light cyan (装甲)\n"
    "cboMData(4) [0 1 2 3 4 5 1 2] @7 light cyan (装甲)\n"
    "cboMData(5) [0 1 2 3 4 5 1 2 3 4 5 6] @11 light cyan (装甲)\n"
    "cboMData(6) [0 1 2 3 4 5 1 2] @7 light cyan (装甲)\n"
    "cboMData(7) [0 1 2 3 1 2 3 4] @7 light cyan (装甲)\n"
    "cboMData(8) [0 1 2 3 1 2 3 4] @7 light cyan (装甲)\n"
    "cboMData(9) [0 1 2 3 4 1 2 3 4 5 6] @10 light cyan (装甲)\n"
    "cboMData(10) [0 1 2 3 4 1 2 3 4 5 6] @10 light cyan (装甲)\n";

// The record as its roster line gives it: 20 tons, 6/9/6 MP, 10 heat sinks.
MechRecord WorkedExampleMech();

// The same mech as a roster line, in code page 932 as the rosters come,
// ending in CR LF.
inline constexpr std::string_view kWorkedExampleLine =
    "\"QX-4R,\x83\x7B\x83\x8B\x83\x65\x83\x93,20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,"
    "2,1,7,13,1,3,17,0.5,5,25,2,3,31,1,8,30,1,9,30,1,9,29,1,1,33,1,7\"\r\n";

}  // namespace rk::test
