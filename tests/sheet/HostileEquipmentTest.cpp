// Records no well-kept roster holds: more ammunition than there are bins,
// more items than a location has lines, negative tonnages, facings and codes
// that name nothing, numbers past 16 bits, texts that are not numbers at all.
// Each is built through ShowMechSheet, played over, cleared and built again;
// the sheet must stay consistent at every step.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "sheet/RecordSheet.h"
#include "support/MemorySheet.h"
#include "support/SheetInvariants.h"
#include "support/WorkedExample.h"

namespace rk {
namespace {

using namespace std::string_view_literals;
using test::MemorySheet;
using test::SheetExpectation;

std::u32string Repeat(const std::u32string& piece, int times) {
  std::u32string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Every entry of the given codes at the given facing texts.
std::u32string Entries(std::initializer_list<int> codes, std::initializer_list<const char32_t*> facings,
                       const std::u32string& amount = U"1") {
  std::u32string out;
  for (int code : codes) {
    for (const char32_t* facing : facings) out += FromUtf8(std::to_string(code)) + U"," + amount + U"," + facing + U",";
  }
  return out;
}

// Builds, plays, clears and builds again; the first broken invariant, if any.
std::string BuildAndPlay(const MechRecord& mech) {
  MemorySheet sheet;
  SheetWindow& w = sheet.Window();
  sheet.SelectMech(sheet.AddMech(mech));
  SheetExpectation shown;
  shown.shown = &sheet.Base().MechTable[0];
  ShowMechSheet(w);
  if (std::string b = test::BrokenSheetInvariant(w, shown); !b.empty()) return "after the build: " + b;
  if (std::string b = test::BrokenWhilePlaying(w, shown); !b.empty()) return "in play: " + b;
  ClearSheet(w);
  if (std::string b = test::BrokenSheetInvariant(w, SheetExpectation{}); !b.empty()) return "after the reset: " + b;
  ShowMechSheet(w);
  if (std::string b = test::BrokenSheetInvariant(w, shown); !b.empty()) return "after the second build: " + b;
  return {};
}

int VisibleBins(const MechRecord& mech) {
  MemorySheet sheet;
  sheet.SelectMech(sheet.AddMech(mech));
  ShowMechSheet(sheet.Window());
  int shown = 0;
  for (int i = 0; i < 6; ++i) shown += sheet.Counter(i).Visible() ? 1 : 0;
  return shown;
}

struct Case {
  const char* what;
  std::u32string equipment;
  std::function<void(MechRecord&)> numbers = [](MechRecord&) {};
};

TEST(HostileEquipment, EveryOddRecordBuildsAConsistentSheet) {
  std::u32string everyBin;
  for (int code = 17; code <= 28; ++code) {
    for (int f = 0; f <= 10; ++f) everyBin += FromUtf8(std::to_string(code) + ",1," + std::to_string(f) + ",");
  }
  const Case cases[] = {
      // More ammunition than bins.
      {"seventh and eighth bin", U"18,1,3,19,1,4,20,1,5,21,1,6,22,1,7,23,1,8,24,1,9,25,1,10,2,1,7"},
      {"a bin for every kind in every facing", everyBin},
      // More items than lines, in every kind of location.
      {"head past its one free line", Repeat(U"2,1,0,", 4) + U"30,1,0,29,1,0,33,1,0"},
      {"centre torso past its last line", Repeat(U"29,1,1,", 3) + U"8,1,2,30,1,2"},
      {"torso past its last line", U"8,1,3,8,1,4,26,30,3,33,1,3"},
      {"arm past its last line", U"8,1,7,7,1,7,31,1,7,32,1,7,33,1,7"},
      {"leg past its last line", Repeat(U"30,1,9,", 4) + Repeat(U"29,1,10,", 3) + U"2,1,9"},
      {"ammunition tally of six hundred slots", U"26,600,3,17,0.5,0,17,0.5,0,17,0.5,0"},
      // Negative amounts, for every code that reads them and for some that do not.
      {"negative ammunition of every kind", Entries({17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, {U"3"}, U"-1")},
      {"negative halves and a negative total", U"17,-0.5,3,17,0.5,3,17,-7,4,26,-0.4,5,26,-1e9,5"},
      {"negative amounts on weapons and counted items", U"2,-5,7,30,-1,9,29,-3,10,33,-2,7,31,-1,8"},
      // Facings that name no location.
      {"facings past either end", Entries({2, 8, 17, 26, 29, 30, 31, 32, 33}, {U"-1", U"11", U"32767", U"-32768"})},
      {"facings that round into range or out of it", Entries({2, 17, 30}, {U"7.5", U"10.5", U"-0.5", U"10.6", U"-0.6"})},
      {"last facing out of range", U"2,1,7,2,1,11"},
      {"last facing past 16 bits", U"2,1,7,2,1,1e9"},
      {"last facing below zero", U"2,1,7,30,1,-0.4"},
      // Codes and fields that are not numbers.
      {"codes that are not numbers", U"x,1,7,,1,7, ,1,7,2x,1,7,２,1,7,٣,1,7,0x2,1,7,2,1,7"},
      {"codes that round", U"2.4,1,7,2.5,1,7,33.5,1,7,16.5,1,7,-0.5,1,7"},
      {"codes past 16 bits", U"70000,1,7,-40000,1,7,2,1,7"},
      {"amounts that are not numbers", U"26,x,3,26,,3,19,nan,4,20,inf,5,21,-inf,6,22,1e400,7,23,0x10,8"},
      {"commas only", U",,,,,,,,,,"},
      {"code and amount without a comma", U"2,1,7,5,1"},
      {"a lone code", U"5"},
      {"line ends and NULs inside the text", Text(U"2,1,7\r\n2,1\0,8,30,1,\n9"sv)},
      // Counts, tallies and rounds past 16 bits.
      {"heat sinks past 32767 in one facing", Repeat(U"30,1,9,", 33000)},
      {"ammunition past 32767 slots and rounds", U"26,1e6,3,27,40000,4,17,163.84,5"},
      {"MG total just inside 16-bit rounds", U"17,163.835,5,17,0.0025,6"},
      // Structure and armour counts the tracks were never meant for.
      {"no structure anywhere", U"2,1,7", [](MechRecord& m) { m.iStructure = {}; }},
      {"negative structure and armour", U"2,1,7",
       [](MechRecord& m) {
         m.iStructure = {-1, -32768, 0, -5, 1, -1, 0, 2};
         m.iArmor = {-1, 5, -32768, 0, 3, -2, 7, 0, -1, 1, 0};
       }},
      {"16-bit structure and armour", U"26,655,3",
       [](MechRecord& m) {
         m.iStructure[2] = 32767;
         m.iArmor[3] = 32767;
         m.iArmor[4] = -32768;
       }},
      {"numbers of the number fields at both edges", U"",
       [](MechRecord& m) {
         m.iTonnage = -32768;
         m.iWalkMP = 32767;
         m.iRunMP = -1;
         m.iJumpMP = 0;
         m.iHeatSinks = -32768;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MechRecord mech = test::WorkedExampleMech();
    mech.sEquipment = c.equipment;
    c.numbers(mech);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(BuildAndPlay(mech), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  }
}

TEST(HostileEquipment, NoMoreThanSixBinsEverShow) {
  MechRecord mech = test::WorkedExampleMech();
  for (int kinds = 5; kinds <= 12; ++kinds) {
    mech.sEquipment.clear();
    for (int k = 0; k < kinds; ++k) mech.sEquipment += FromUtf8(std::to_string(17 + k) + ",1,3,");
    EXPECT_EQ(VisibleBins(mech), std::min(kinds, 6)) << kinds << " kinds";
  }
}

TEST(HostileEquipment, WithoutASelectedMechNothingIsBuilt) {
  MemorySheet sheet;
  const std::string before = sheet.Dump();
  ShowMechSheet(sheet.Window());
  EXPECT_EQ(sheet.Dump(), before);
  EXPECT_EQ(test::BrokenSheetInvariant(sheet.Window(), SheetExpectation{}), "");
}

}  // namespace
}  // namespace rk
