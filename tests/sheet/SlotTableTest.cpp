/*
 * Checks how items are given lines in the eight body lists. SetGBLocation turns a facing into a
 * name and a list index held in the window, and PlaceInSlots writes at that list's next free line
 * and moves its NextFreeSlot entry on. The entries have to be reset before ClearFreeSlots, which
 * cuts from them, and a location has to be set before a placement. The placement cases run twice,
 * on the controls and through ReserveSlots alone, and both runs must end with the same entries.
 */
#include "sheet/SlotTable.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "support/MemorySheet.h"

namespace rk {
namespace {

using test::MemorySheet;

// One reservation as ReserveSlots reports it. firstLine counts from 0 and may lie past the end of
// the list, and count may be negative.
struct PlacedCall {
  int bodyLocation, firstLine, count;
  Text name;
  bool operator==(const PlacedCall&) const = default;
};

TEST(SlotTable, ResetAndClearLeaveTheBlankListsAsTheyAre) {
  MemorySheet sheet;
  const std::string blank = sheet.Dump();
  // No entry starts at its right value, so one that the reset missed would show as 9.
  sheet.Base().NextFreeSlot = {9, 9, 9, 9, 9, 9, 9, 9};
  ResetNextFreeSlots(sheet.Window());
  ClearFreeSlots(sheet.Window());
  EXPECT_EQ(sheet.Base().NextFreeSlot, (std::array<std::int16_t, 8>{3, 10, 0, 0, 2, 2, 4, 4}));
  EXPECT_EQ(sheet.Dump(), blank);
}

TEST(SlotTable, ClearCutsFreeLinesOnlyWhateverTheyHold) {
  MemorySheet sheet;
  SheetWindow& w = sheet.Window();
  sheet.Slots(0).SetList(3, U"4：致命的命中");
  sheet.Slots(0).SetList(2, U"3：致命的命中");     // fixed: the cockpit's hit stays
  sheet.Slots(1).SetList(0, U"1-1：致命的命中");   // fixed
  sheet.Slots(1).SetList(11, U"2-6：JJ");
  sheet.Slots(2).SetList(0, U"1-1：LRM20");
  sheet.Slots(4).SetList(1, U"1-2：致命的命中");   // fixed
  sheet.Slots(4).SetList(2, U"1-3：ML");
  sheet.Slots(7).SetList(5, U"6：HS");
  ResetNextFreeSlots(w);
  ClearFreeSlots(w);
  // Each entry is list, line and text, for lines that differ from the blank sheet. Cut lines go
  // back to their bare prefix and so drop out, leaving the three hits on fixed lines.
  EXPECT_EQ(sheet.ChangedSlotLines(),
            "0:2:3：致命的命中\n"
            "1:0:1-1：致命的命中\n"
            "4:1:1-2：致命的命中\n");
}

TEST(SlotTable, ClearWithEntriesOutsideTheListsTouchesOnlyLinesThatExist) {
  MemorySheet sheet;
  sheet.Slots(2).SetList(0, U"1-1：ML");
  sheet.Slots(3).SetList(11, U"2-6：ML");
  // List 3 has entry 12, one past its last line, so its ML stays. List 2 has -3 and is cut from
  // the top, which blanks its ML. The head stays unchanged in spite of its -7.
  sheet.Base().NextFreeSlot = {-7, 40, -3, 12, 32767, -32768, 6, 99};
  ClearFreeSlots(sheet.Window());
  // A negative entry cuts from the first line on, shoulder included.
  EXPECT_EQ(sheet.ChangedSlotLines(), "3:11:2-6：ML\n5:0:1-1：\n5:1:1-2：\n");
}

TEST(SlotTable, FacingsNameTheirLocations) {
  const char32_t* const names[] = {U"頭部", U"胴中央", U"胴中央背面", U"右胴", U"右胴背面", U"左胴",
                                   U"左胴背面", U"右腕", U"左腕", U"右脚", U"左脚"};
  // Rear facings 2, 4 and 6 share the list of their front facing.
  const int locations[] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7};
  MemorySheet sheet;
  SheetWindow& w = sheet.Window();
  for (int f = 0; f < 11; ++f) {
    SetGBLocation(w, static_cast<std::int16_t>(f));
    EXPECT_EQ(w.sGBName, names[f]) << f;
    EXPECT_EQ(w.iGBSlot, locations[f]) << f;
  }
  // The loop above ended on facing 10, so a number out of range must leave that location, the left
  // leg, as it was.
  for (std::int16_t outside : {11, -1, 32767, -32768}) {
    SetGBLocation(w, outside);
    EXPECT_EQ(w.sGBName, U"左脚") << outside;
    EXPECT_EQ(w.iGBSlot, 7) << outside;
  }
}

struct Step {
  std::int16_t facing;
  std::int16_t count;
  const char32_t* name;
};

struct PlacementCase {
  const char* what;
  std::vector<Step> steps;
  std::string changed;                  // slot lines written
  std::array<std::int16_t, 8> nextFree;
  std::vector<PlacedCall> told;         // what a roster checker hears
};

// The same steps through the next-free-slot arithmetic alone, with no
// controls, as the roster checker takes them; each step's location is the
// one SetGBLocation leaves. `next` ends where NextFreeSlot would.
std::vector<PlacedCall> ReservedAlone(const std::vector<Step>& steps, NextFreeSlots& next) {
  // A new window stands at list 0, which is why a first step with invalid facing 11 lands in the
  // head.
  SheetWindow location;
  std::vector<PlacedCall> told;
  for (const Step& s : steps) {
    SetGBLocation(location, s.facing);
    // A count of 0 gives no span, while a negative one does, so the checker hears of -2 although
    // no line is written.
    if (const std::optional<SlotSpan> span = ReserveSlots(next, location.iGBSlot, s.count)) {
      told.push_back({span->bodyLocation, span->firstLine, span->count, s.name});
    }
  }
  return told;
}

TEST(SlotTable, PlacementWritesTheNextLinesOfTheCurrentLocation) {
  // Two results are easy to misread. A second item in the head keeps the first four characters of
  // the sensor line, 5：セン, and adds HS after them. A count of 32767 from entry 0 brings the entry
  // to 32767, and one more slot leaves it there instead of wrapping to a negative line.
  const PlacementCase cases[] = {
      {"one then two slots in the right torso",
       {{3, 1, U"ML"}, {3, 2, U"LL"}},
       "2:0:1-1：ML\n2:1:1-2：LL\n2:2:1-3：LL\n",
       {3, 10, 3, 0, 2, 2, 4, 4},
       {{2, 0, 1, U"ML"}, {2, 1, 2, U"LL"}}},
      {"a rear facing fills its torso's list",
       {{4, 1, U"ML"}},
       "2:0:1-1：ML\n",
       {3, 10, 1, 0, 2, 2, 4, 4},
       {{2, 0, 1, U"ML"}}},
      {"the right leg takes two, a third runs past its end",
       {{9, 2, U"JJ"}, {9, 1, U"JJ"}},
       "6:4:5：JJ\n6:5:6：JJ\n",
       {3, 10, 0, 0, 2, 2, 7, 4},
       {{6, 4, 2, U"JJ"}, {6, 6, 1, U"JJ"}}},
      {"a second item in the head writes over the sensor line",
       {{0, 1, U"ML"}, {0, 1, U"HS"}},
       "0:3:4：ML\n0:4:5：センHS\n",
       {5, 10, 0, 0, 2, 2, 4, 4},
       {{0, 3, 1, U"ML"}, {0, 4, 1, U"HS"}}},
      {"the centre torso: the lines that exist take the item",
       {{1, 3, U"JJ"}},
       "1:10:2-5：JJ\n1:11:2-6：JJ\n",
       {3, 13, 0, 0, 2, 2, 4, 4},
       {{1, 10, 3, U"JJ"}}},
      {"count 0 writes nothing", {{7, 0, U"ML"}}, "", {3, 10, 0, 0, 2, 2, 4, 4}, {}},
      {"a negative count writes nothing and keeps the entry",
       {{7, -2, U"ML"}},
       "",
       {3, 10, 0, 0, 2, 2, 4, 4},
       {{4, 2, -2, U"ML"}}},
      {"no valid facing yet: the head",
       {{11, 1, U"ML"}},
       "0:3:4：ML\n",
       {4, 10, 0, 0, 2, 2, 4, 4},
       {{0, 3, 1, U"ML"}}},
      {"an invalid facing keeps the last location",
       {{7, 1, U"ML"}, {-1, 1, U"SL"}},
       "4:2:1-3：ML\n4:3:1-4：SL\n",
       {3, 10, 0, 0, 4, 2, 4, 4},
       {{4, 2, 1, U"ML"}, {4, 3, 1, U"SL"}}},
      {"the largest count fills the list and the entry stops at 32767",
       {{5, 32767, U"AS"}, {5, 1, U"ML"}},
       "3:0:1-1：AS\n3:1:1-2：AS\n3:2:1-3：AS\n3:3:1-4：AS\n3:4:1-5：AS\n3:5:1-6：AS\n"
       "3:6:2-1：AS\n3:7:2-2：AS\n3:8:2-3：AS\n3:9:2-4：AS\n3:10:2-5：AS\n3:11:2-6：AS\n",
       {3, 10, 0, 32767, 2, 2, 4, 4},
       {{3, 0, 32767, U"AS"}, {3, 32767, 1, U"ML"}}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySheet sheet;
    SheetWindow& w = sheet.Window();
    ResetNextFreeSlots(w);
    ClearFreeSlots(w);
    for (const Step& s : c.steps) {
      // The location stays set between steps, so an invalid facing places its item in the list of
      // the step before.
      SetGBLocation(w, s.facing);
      PlaceInSlots(w, s.count, s.name);
    }
    EXPECT_EQ(sheet.ChangedSlotLines(), c.changed);
    EXPECT_EQ(sheet.Base().NextFreeSlot, c.nextFree);
    // Starts from the same entries as the reset above. Both runs are compared with c.nextFree,
    // which ties the arithmetic to what the controls did.
    NextFreeSlots next = FirstFreeSlots();
    EXPECT_EQ(ReservedAlone(c.steps, next), c.told);
    EXPECT_EQ(next, c.nextFree);
  }
}

}  // namespace
}  // namespace rk
