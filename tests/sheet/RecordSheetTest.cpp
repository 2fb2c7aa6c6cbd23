/*
 * Builds a record sheet on an in-memory window and compares a text dump of the whole sheet, so a
 * stray change in a control that no test names still shows up. Load fills the sheet's table and
 * selects a record, ShowMechSheet fills the controls from that record, and ClearSheet takes them
 * back to blank. The tests run these calls in the order of play: select, build, mark damage,
 * clear, select another. The expected state is either the literal kWorkedExampleSheet or the dump
 * of a second sheet brought to the same state by a shorter path.
 */
#include "sheet/RecordSheet.h"

#include <gtest/gtest.h>

#include "support/MemorySheet.h"
#include "support/WorkedExample.h"

namespace rk {
namespace {

using test::MemorySheet;

// The worked example with five different numbers (its roster line walks and
// jumps 6 alike), so that a number shown in the wrong field shows.
MechRecord WorkedExample() {
  // The heat sink count stays as the helper sets it and shows as 10, so the five number fields
  // read 65, 4, 6, 0 and 10.
  MechRecord mech = test::WorkedExampleMech();
  mech.iTonnage = 65;
  mech.iWalkMP = 4;
  mech.iRunMP = 6;
  mech.iJumpMP = 0;
  return mech;
}

// Differs from the worked example in its numbers and has one ammunition bin instead of two, so
// leftovers of a larger mech can be seen after a switch. The jump MP of -1 must reach its field
// unchanged.
MechRecord Other() {
  MechRecord mech;
  mech.sName = U"別機";
  mech.iTonnage = 20;
  mech.iWalkMP = 6;
  mech.iRunMP = 9;
  mech.iJumpMP = -1;
  mech.iHeatSinks = 10;
  mech.iStructure = {1, 2, 2, 2, 1, 1, 1, 1};
  mech.iArmor = {1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1};
  mech.sEquipment = U"20,1,3,4,1,7,30,1,10";
  return mech;
}

// Bins follow the equipment, not the slot lines: the LRM20 ammunition fills two lines, 1-6 and 2-1
// of lstBody(2), yet has one counter, which starts at its highest entry, 12. The four unused bins
// stay hidden, with no entries and index -1. The std::string in the middle is needed because two
// string literals cannot be joined with +.
const std::string kWorkedExampleSheet =
    "txtWeight \"65\"\n"
    "txtMP(0) \"4\"\n"
    "txtMP(1) \"6\"\n"
    "txtMP(2) \"0\"\n"
    "txtHeat \"10\"\n" +
    std::string(test::kWorkedExampleTracks) +
    "lstWeapon\n"
    "  Medium Laser/右腕\n"
    "  Long Range Missile20/右胴\n"
    "  Hatchet/右腕\n"
    "lblWeapon(0) shown \"弾薬：MG/左胴\"\n"
    "cboWeapon(0) shown 0..100 @100 window background (残弾あり)\n"
    "lblWeapon(1) shown \"弾薬：LRM20/右胴\"\n"
    "cboWeapon(1) shown [0 1 2 3 4 5 6 7 8 9 10 11 12] @12 window background (残弾あり)\n"
    "lblWeapon(2) hidden \"残弾\"\n"
    "cboWeapon(2) hidden [] @-1 window background\n"
    "lblWeapon(3) hidden \"残弾\"\n"
    "cboWeapon(3) hidden [] @-1 window background\n"
    "lblWeapon(4) hidden \"残弾\"\n"
    "cboWeapon(4) hidden [] @-1 window background\n"
    "lblWeapon(5) hidden \"残弾\"\n"
    "cboWeapon(5) hidden [] @-1 window background\n"
    "lstBody(0)\n"
    "  1：生命維持装置\n"
    "  2：センサー\n"
    "  3：操縦席\n"
    "  4：\n"
    "  5：センサー\n"
    "  6：生命維持装置\n"
    "lstBody(1)\n"
    "  1-1：エンジン\n"
    "  1-2：エンジン\n"
    "  1-3：エンジン\n"
    "  1-4：ジャイロ\n"
    "  1-5：ジャイロ\n"
    "  1-6：ジャイロ\n"
    "  2-1：ジャイロ\n"
    "  2-2：ジャイロ\n"
    "  2-3：エンジン\n"
    "  2-4：エンジン\n"
    "  2-5：JJ\n"
    "  2-6：\n"
    "lstBody(2)\n"
    "  1-1：LRM20\n"
    "  1-2：LRM20\n"
    "  1-3：LRM20\n"
    "  1-4：LRM20\n"
    "  1-5：LRM20\n"
    "  1-6：Ammo(LRM20)\n"
    "  2-1：Ammo(LRM20)\n"
    "  2-2：\n"
    "  2-3：\n"
    "  2-4：\n"
    "  2-5：\n"
    "  2-6：\n"
    "lstBody(3)\n"
    "  1-1：Ammo(MG)x0.5\n"
    "  1-2：\n"
    "  1-3：\n"
    "  1-4：\n"
    "  1-5：\n"
    "  1-6：\n"
    "  2-1：\n"
    "  2-2：\n"
    "  2-3：\n"
    "  2-4：\n"
    "  2-5：\n"
    "  2-6：\n"
    "lstBody(4)\n"
    "  1-1：肩\n"
    "  1-2：上腕駆動装置\n"
    "  1-3：ML\n"
    "  1-4：Hatchet\n"
    "  1-5：\n"
    "  1-6：\n"
    "  2-1：\n"
    "  2-2：\n"
    "  2-3：\n"
    "  2-4：\n"
    "  2-5：\n"
    "  2-6：\n"
    "lstBody(5)\n"
    "  1-1：肩\n"
    "  1-2：上腕駆動装置\n"
    "  1-3：前腕駆動装置\n"
    "  1-4：\n"
    "  1-5：\n"
    "  1-6：\n"
    "  2-1：\n"
    "  2-2：\n"
    "  2-3：\n"
    "  2-4：\n"
    "  2-5：\n"
    "  2-6：\n"
    "lstBody(6)\n"
    "  1：腰\n"
    "  2：大腿駆動装置\n"
    "  3：下腿駆動装置\n"
    "  4：足駆動装置\n"
    "  5：HS\n"
    "  6：HS\n"
    "lstBody(7)\n"
    "  1：腰\n"
    "  2：大腿駆動装置\n"
    "  3：下腿駆動装置\n"
    "  4：足駆動装置\n"
    "  5：\n"
    "  6：\n"
    "chkEngine - - -\n"
    "chkJyro - -\n"
    "chkCenser - -\n"
    "lblStatus \"エンジン正常\\r\\nジャイロ正常\\r\\nセンサー正常\"\n";

// A sheet holding `mechs`, with the last of them chosen in cboName.
void Load(MemorySheet& sheet, std::initializer_list<MechRecord> mechs) {
  // AddMech's result serves as the index to select. With an empty list, -1 is passed on.
  int last = -1;
  for (const MechRecord& mech : mechs) last = sheet.AddMech(mech);
  sheet.SelectMech(last);
}

TEST(RecordSheet, WorkedExampleBuildsTheWholeSheet) {
  MemorySheet sheet;
  // The record under test sits second, so a build that took the first table entry whatever the
  // choice would show Other's numbers.
  Load(sheet, {Other(), WorkedExample()});
  ClearSheet(sheet.Window());
  ShowMechSheet(sheet.Window());
  EXPECT_EQ(sheet.Dump(), kWorkedExampleSheet);
}

TEST(RecordSheet, ClearSheetRestoresTheBlankSheetButKeepsBinCaptionsAndColours) {
  // This sheet never gets a mech. What ClearSheet is meant to leave behind is set on it by hand
  // below, so the expected state does not come from ClearSheet itself.
  MemorySheet blank;
  MemorySheet sheet;
  Load(sheet, {WorkedExample()});
  ShowMechSheet(sheet.Window());
  // Play: armour and structure lost, rounds fired, hits on fixed and placed slots.
  ASSERT_TRUE(sheet.Track(1).PlayerPick(2));
  ASSERT_TRUE(sheet.Track(9).PlayerPick(0));
  ASSERT_TRUE(sheet.Counter(0).PlayerPick(0));
  // Pairs of list and zero-based line: an engine, a gyro and a sensor line, then the LRM20, the
  // Hatchet and a heat sink. Only the first pair needs its type written out, since the list's
  // element type is deduced from it.
  for (const auto& [list, line] : {std::pair{1, 0}, {1, 3}, {0, 1}, {2, 0}, {4, 3}, {6, 4}}) {
    ASSERT_TRUE(sheet.Slots(list).PlayerDoubleClick(line));
  }
  ClearSheet(sheet.Window());

  blank.BinLabel(0).SetCaption(U"弾薬：MG/左胴");
  blank.BinLabel(1).SetCaption(U"弾薬：LRM20/右胴");
  // Bin 0 was picked down to 0 rounds and turned red. Bin 1 was left full, so its colour already
  // equals the blank one and needs no line here.
  blank.Counter(0).SetBackColor(colours::kRed);
  // Each counter keeps the words of the colour it keeps.
  blank.Counter(0).SetDescription(U"弾切れ");
  blank.Counter(1).SetDescription(U"残弾あり");
  EXPECT_EQ(sheet.Dump(), blank.Dump());
}

TEST(RecordSheet, HitsMarkedBeforeTheFirstBuildStay) {
  MemorySheet sheet;
  Load(sheet, {WorkedExample()});
  ASSERT_TRUE(sheet.Slots(1).PlayerDoubleClick(0));
  ShowMechSheet(sheet.Window());

  std::string expected = kWorkedExampleSheet;
  // Swaps the first match only. ASSERT_NE leaves just the lambda, which must therefore return
  // void, and it keeps replace from throwing on npos when the text is not found.
  auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  // One engine hit shows in three places that must agree: the slot line, the first engine box and
  // the engine part of the status.
  replace("  1-1：エンジン\n", "  1-1：致命的命中\n");
  replace("chkEngine - - -", "chkEngine x - -");
  replace("lblStatus \"エンジン正常", "lblStatus \"熱＋5点");
  EXPECT_EQ(sheet.Dump(), expected);
}

TEST(RecordSheet, ReselectThenAnotherMechLeavesNoTrace) {
  MemorySheet fresh;
  Load(fresh, {WorkedExample(), Other()});
  ShowMechSheet(fresh.Window());

  MemorySheet sheet;
  Load(sheet, {WorkedExample(), Other()});
  // Load chose the last record, Other, so the choice is moved back to build the worked example
  // first.
  sheet.SelectMech(0);
  ShowMechSheet(sheet.Window());
  ASSERT_TRUE(sheet.Slots(1).PlayerDoubleClick(9));
  ASSERT_TRUE(sheet.Counter(1).PlayerPick(3));
  ClearSheet(sheet.Window());
  sheet.SelectMech(1);
  ShowMechSheet(sheet.Window());

  // The only thing the first mech leaves is its hidden second bin's caption,
  // and the words of the colour it left there.
  fresh.BinLabel(1).SetCaption(U"弾薬：LRM20/右胴");
  fresh.Counter(1).SetDescription(U"残弾あり");
  EXPECT_EQ(sheet.Dump(), fresh.Dump());
  EXPECT_EQ(sheet.DumpBin(0),
            "lblWeapon(0) shown \"弾薬：AC10/右胴\"\n"
            "cboWeapon(0) shown [0 1 2 3 4 5 6 7 8 9 10] @10 window background (残弾あり)");
  EXPECT_EQ(sheet.Field("txtMP(2)").GetText(), U"-1");
}

TEST(RecordSheet, WithNoMechChosenNothingIsBuilt) {
  MemorySheet sheet;
  // The table is empty as well, so a build that read a record without checking the choice would
  // change the dump.
  const std::string blank = sheet.Dump();
  ShowMechSheet(sheet.Window());
  EXPECT_EQ(sheet.Dump(), blank);
}

}  // namespace
}  // namespace rk
