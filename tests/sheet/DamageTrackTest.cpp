/*
 * Checks how the eleven damage tracks are filled, coloured and linked. A track lists 0 up to its
 * structure and then starts again at 1 for its armour, so the selected position, not the number
 * shown, tells which part is left. The last test fills single tracks by hand; the others build a
 * whole sheet from a mech, some then pick entries as the player would, and all compare text dumps
 * of the tracks. The front and rear of a torso share one structure value, and a structure pick on
 * one carries over to the other once the last track is filled.
 */
#include "sheet/DamageTrack.h"

#include <gtest/gtest.h>

#include "sheet/RecordSheet.h"
#include "support/MemorySheet.h"
#include "support/WorkedExample.h"

namespace rk {
namespace {

using test::MemorySheet;

// A mech with the given structure per body location and armour per facing.
MechRecord Mech(std::array<std::int16_t, 8> structure, std::array<std::int16_t, 11> armour) {
  MechRecord mech;
  mech.sName = U"テスト";
  // Eight locations serve eleven tracks because each of the three torso locations has a front and
  // a rear. Structure index 1 feeds both track 1 and track 2, while armour has one value per
  // track.
  mech.iStructure = structure;
  mech.iArmor = armour;
  return mech;
}

// Builds the sheet of `mech` the way "選択" does.
void Build(MemorySheet& sheet, const MechRecord& mech) {
  // The mech must be in the table before it can be selected, and selected before the sheet is
  // shown.
  sheet.SelectMech(sheet.AddMech(mech));
  ShowMechSheet(sheet.Window());
}

// Each track ends with a newline, the last one too, so an expected text must end with one as well.
std::string AllTracks(const MemorySheet& sheet) {
  std::string out;
  for (int t = 0; t < 11; ++t) out += sheet.DumpTrack(t) + "\n";
  return out;
}

const MechRecord kMech = Mech(test::kWorkedExampleStructure, test::kWorkedExampleArmour);

TEST(DamageTrack, BuildStopsEveryTrackAtItsTopInArmour) {
  MemorySheet sheet;
  Build(sheet, kMech);
  EXPECT_EQ(AllTracks(sheet), test::kWorkedExampleTracks);
}

TEST(DamageTrack, WithoutArmourABuildStopsAtTheTopOfStructure) {
  MemorySheet sheet;
  // Centre torso front has no armour, its rear has some: neither moves the
  // other while the sheet is built.
  Build(sheet, Mech({1, 4, 1, 1, 1, 1, 1, 1}, {0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0}));
  // Track 2 has structure 4 and armour 3: positions 0 to 4 are structure, 5 to 7 read 1 to 3
  // again, and the build stops at 4 + 3 = 7. Track 1 stays at its own top, 4.
  EXPECT_EQ(AllTracks(sheet),
            "cboMData(0) [0 1] @1 light yellow (内部構造)\n"
            "cboMData(1) [0 1 2 3 4] @4 light yellow (内部構造)\n"
            "cboMData(2) [0 1 2 3 4 1 2 3] @7 light cyan (装甲)\n"
            "cboMData(3) [0 1 1 2] @3 light cyan (装甲)\n"
            "cboMData(4) [0 1] @1 light yellow (内部構造)\n"
            "cboMData(5) [0 1] @1 light yellow (内部構造)\n"
            "cboMData(6) [0 1] @1 light yellow (内部構造)\n"
            "cboMData(7) [0 1] @1 light yellow (内部構造)\n"
            "cboMData(8) [0 1] @1 light yellow (内部構造)\n"
            "cboMData(9) [0 1] @1 light yellow (内部構造)\n"
            "cboMData(10) [0 1] @1 light yellow (内部構造)\n");
}

TEST(DamageTrack, PicksColourByRangeAndMoveTheTorsoPartnerOnStructureOnly) {
  struct Pick {
    // The position counts entries from 0 and is not the number shown: on track 7, with structure
    // 3, position 4 reads 1 and is the last armour point.
    int track, position;
  };
  struct Case {
    const char* what;
    std::vector<Pick> picks;
    std::string changed;  // tracks that differ from the built sheet
  };
  // Built: right arm is structure 3 + armour 4; right torso 5 + 6 / 5 + 2.
  const Case cases[] = {
      {"last armour point", {{7, 4}}, "cboMData(7) [0 1 2 3 1 2 3 4] @4 light cyan (装甲)\n"},
      {"top structure point", {{7, 3}}, "cboMData(7) [0 1 2 3 1 2 3 4] @3 light yellow (内部構造)\n"},
      {"destroyed", {{7, 0}}, "cboMData(7) [0 1 2 3 1 2 3 4] @0 red (破壊)\n"},
      {"back up into armour", {{7, 2}, {7, 6}}, "cboMData(7) [0 1 2 3 1 2 3 4] @6 light cyan (装甲)\n"},
      {"a front structure hit moves the rear out of its armour",
       {{1, 3}},
       "cboMData(1) [0 1 2 3 4 5 6 1 2 3 4 5 6 7 8] @3 light yellow (内部構造)\n"
       "cboMData(2) [0 1 2 3 4 5 6 1 2] @3 light yellow (内部構造)\n"},
      {"a rear structure hit moves the front",
       {{4, 2}},
       "cboMData(3) [0 1 2 3 4 5 1 2 3 4 5 6] @2 light yellow (内部構造)\n"
       "cboMData(4) [0 1 2 3 4 5 1 2] @2 light yellow (内部構造)\n"},
      {"each torso links both ways: centre rear to front",
       {{2, 5}},
       "cboMData(1) [0 1 2 3 4 5 6 1 2 3 4 5 6 7 8] @5 light yellow (内部構造)\n"
       "cboMData(2) [0 1 2 3 4 5 6 1 2] @5 light yellow (内部構造)\n"},
      {"each torso links both ways: right front to rear",
       {{3, 4}},
       "cboMData(3) [0 1 2 3 4 5 1 2 3 4 5 6] @4 light yellow (内部構造)\n"
       "cboMData(4) [0 1 2 3 4 5 1 2] @4 light yellow (内部構造)\n"},
      {"each torso links both ways: left front to rear",
       {{5, 1}},
       "cboMData(5) [0 1 2 3 4 5 1 2 3 4 5 6] @1 light yellow (内部構造)\n"
       "cboMData(6) [0 1 2 3 4 5 1 2] @1 light yellow (内部構造)\n"},
      {"each torso links both ways: left rear to front",
       {{6, 3}},
       "cboMData(5) [0 1 2 3 4 5 1 2 3 4 5 6] @3 light yellow (内部構造)\n"
       "cboMData(6) [0 1 2 3 4 5 1 2] @3 light yellow (内部構造)\n"},
      {"armour is lost per facing", {{5, 7}}, "cboMData(5) [0 1 2 3 4 5 1 2 3 4 5 6] @7 light cyan (装甲)\n"},
      {"destroying one facing leaves the other",
       {{3, 0}},
       "cboMData(3) [0 1 2 3 4 5 1 2 3 4 5 6] @0 red (破壊)\n"},
      {"structure of the head, arms and legs moves nothing else",
       {{0, 2}, {8, 1}, {9, 4}, {10, 3}},
       "cboMData(0) [0 1 2 3 1 2 3 4 5 6] @2 light yellow (内部構造)\n"
       "cboMData(8) [0 1 2 3 1 2 3 4] @1 light yellow (内部構造)\n"
       "cboMData(9) [0 1 2 3 4 1 2 3 4 5 6] @4 light yellow (内部構造)\n"
       "cboMData(10) [0 1 2 3 4 1 2 3 4 5 6] @3 light yellow (内部構造)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh sheet for each case keeps the picks of one from reaching the next.
    MemorySheet sheet;
    Build(sheet, kMech);
    // Taken after the build and before the first pick, so that only the effect of the picks counts
    // as a change.
    std::string built[11];
    for (int t = 0; t < 11; ++t) built[t] = sheet.DumpTrack(t);
    for (const Pick& p : c.picks) ASSERT_TRUE(sheet.Track(p.track).PlayerPick(p.position));
    std::string changed;
    // Every track is compared, not just the picked ones, so a partner that moves without reason
    // adds a line and fails the case. Lines come in track order, whatever the order of the picks.
    for (int t = 0; t < 11; ++t) {
      if (sheet.DumpTrack(t) != built[t]) changed += sheet.DumpTrack(t) + "\n";
    }
    EXPECT_EQ(changed, c.changed);
  }
}

// With structure 0 and armour 5 the entry at position 5 reads 5, where structure 4 would make it
// read 1. No pick is made here: in the first case the build alone leaves the front at 3, the
// rear's top, instead of at its own top, 5.
TEST(DamageTrack, StructureBelowOneNeverSelectsAnEntryThePartnerLacks) {
  struct Case {
    const char* what;
    std::int16_t structure;                 // of the centre torso
    std::int16_t front, rear;               // armour
    const char* track1;
    const char* track2;
  };
  // Without structure every entry reads its own position, so each one counts
  // as structure and the link acts; it stops where the partner has no entry.
  const Case cases[] = {
      {"rear holds less: it pulls the front down to its top",
       0, 5, 3,
       "cboMData(1) [0 1 2 3 4 5] @3 light yellow (内部構造)",
       "cboMData(2) [0 1 2 3] @3 light yellow (内部構造)"},
      {"rear holds more: neither track has the other's top",
       0, 3, 5,
       "cboMData(1) [0 1 2 3] @3 light yellow (内部構造)",
       "cboMData(2) [0 1 2 3 4 5] @5 light yellow (内部構造)"},
      {"no structure and no armour: destroyed from the start",
       0, 0, 0,
       "cboMData(1) [0] @0 red (破壊)",
       "cboMData(2) [0] @0 red (破壊)"},
      {"negative structure reads as none",
       -4, 3, 5,
       "cboMData(1) [0 1 2 3] @3 light yellow (内部構造)",
       "cboMData(2) [0 1 2 3 4 5] @5 light yellow (内部構造)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySheet sheet;
    // Only the centre torso varies; its one structure value goes to both tracks 1 and 2, so they
    // differ by armour alone.
    Build(sheet, Mech({3, c.structure, 5, 5, 3, 3, 4, 4},
                      {6, c.front, c.rear, 6, 2, 6, 2, 4, 4, 6, 6}));
    EXPECT_EQ(sheet.DumpTrack(1), c.track1);
    EXPECT_EQ(sheet.DumpTrack(2), c.track2);
  }
}

TEST(DamageTrack, TheLinkWaitsForTheLastTrack) {
  MemorySheet sheet;
  SheetWindow& w = sheet.Window();
  FillTrackStructure(w, 3, 4);
  FillTrackStructure(w, 4, 4);
  AppendTrackArmor(w, 4, 2);
  // Position 2 is structure on track 3 and would move the rear on a built sheet. Track 10 is still
  // empty, so track 4 keeps its top, 4 + 2 = 6.
  ASSERT_TRUE(sheet.Track(3).PlayerPick(2));
  EXPECT_EQ(sheet.DumpTrack(4), "cboMData(4) [0 1 2 3 4 1 2] @6 light cyan (装甲)");
  // Any structure will do here, as the link only needs the last track to have entries. Tracks 5 to
  // 9 are not filled by this test, which shows that the link does not wait for them.
  FillTrackStructure(w, 10, 1);
  ASSERT_TRUE(sheet.Track(3).PlayerPick(1));
  EXPECT_EQ(sheet.DumpTrack(4), "cboMData(4) [0 1 2 3 4 1 2] @1 light yellow (内部構造)");
}

}  // namespace
}  // namespace rk
