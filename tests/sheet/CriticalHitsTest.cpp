/*
 * Checks critical hits on the record sheet: a double click on an occupied slot line replaces its
 * item with the hit mark, checks the next free box if the item was engine, gyro or sensors, and
 * rewrites the status text from the boxes. StatusText is tested alone first. The other tests drive
 * the slot lists of a MemorySheet and compare text dumps of slots, boxes and status.
 */
#include "sheet/CriticalHits.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/MemorySheet.h"

namespace rk {
namespace {

using test::MemorySheet;

TEST(CriticalHits, StatusTextHasOneLinePerSystem) {
  struct Case {
    int engine, gyro, sensors;
    const char32_t* text;
  };
  // Counts outside the boxes are tolerated: engine 4 reads like 3, gyro 3 like 2, and sensors -1
  // like none.
  const Case cases[] = {
      {0, 0, 0, U"エンジン正常\r\nジャイロ正常\r\nセンサー正常"},
      {1, 1, 1, U"熱＋5点\r\n操縦ロール＋3\r\n射撃修正＋2"},
      {2, 2, 2, U"熱＋10点\r\nジャイロ破壊\u3000操縦ロール不可\r\n武器使用不可"},
      {3, 0, 2, U"メック破壊\r\nジャイロ正常\r\n武器使用不可"},
      {4, 3, -1, U"メック破壊\r\nジャイロ破壊\u3000操縦ロール不可\r\nセンサー正常"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(StatusText(c.engine, c.gyro, c.sensors)), ToUtf8(c.text))
        << c.engine << c.gyro << c.sensors;
  }
}

struct Hit {
  int list, line;
};

struct HitCase {
  const char* what;
  std::vector<Hit> hits;
  std::string lines;  // slot lines that differ from the blank sheet
  std::string boxes;  // boxes and status afterwards
};

TEST(CriticalHits, DoubleClickMarksTheSlotAndChecksTheNextBox) {
  const HitCase cases[] = {
      {"first engine hit",
       {{1, 0}},
       "1:0:1-1：致命的命中\n",
       "chkEngine x - -\nchkJyro - -\nchkCenser - -\n"
       "lblStatus \"熱＋5点\\r\\nジャイロ正常\\r\\nセンサー正常\"\n"},
      {"two engine hits",
       {{1, 0}, {1, 8}},
       "1:0:1-1：致命的命中\n1:8:2-3：致命的命中\n",
       "chkEngine x x -\nchkJyro - -\nchkCenser - -\n"
       "lblStatus \"熱＋10点\\r\\nジャイロ正常\\r\\nセンサー正常\"\n"},
      {"a fourth and fifth engine hit only mark their slots",
       {{1, 0}, {1, 1}, {1, 2}, {1, 8}, {1, 9}},
       "1:0:1-1：致命的命中\n1:1:1-2：致命的命中\n1:2:1-3：致命的命中\n"
       "1:8:2-3：致命的命中\n1:9:2-4：致命的命中\n",
       "chkEngine x x x\nchkJyro - -\nchkCenser - -\n"
       "lblStatus \"メック破壊\\r\\nジャイロ正常\\r\\nセンサー正常\"\n"},
      {"the same slot hit twice counts once",
       {{1, 2}, {1, 2}},
       "1:2:1-3：致命的命中\n",
       "chkEngine x - -\nchkJyro - -\nchkCenser - -\n"
       "lblStatus \"熱＋5点\\r\\nジャイロ正常\\r\\nセンサー正常\"\n"},
      {"gyro",
       {{1, 3}},
       "1:3:1-4：致命的命中\n",
       "chkEngine - - -\nchkJyro x -\nchkCenser - -\n"
       "lblStatus \"エンジン正常\\r\\n操縦ロール＋3\\r\\nセンサー正常\"\n"},
      {"gyro destroyed, a third gyro line only marks",
       {{1, 6}, {1, 7}, {1, 4}},
       "1:4:1-5：致命的命中\n1:6:2-1：致命的命中\n1:7:2-2：致命的命中\n",
       "chkEngine - - -\nchkJyro x x\nchkCenser - -\n"
       "lblStatus \"エンジン正常\\r\\nジャイロ破壊　操縦ロール不可\\r\\nセンサー正常\"\n"},
      {"both sensor lines of the head",
       {{0, 1}, {0, 4}},
       "0:1:2：致命的命中\n0:4:5：致命的命中\n",
       "chkEngine - - -\nchkJyro - -\nchkCenser x x\n"
       "lblStatus \"エンジン正常\\r\\nジャイロ正常\\r\\n武器使用不可\"\n"},
      {"one sensor line",
       {{0, 4}},
       "0:4:5：致命的命中\n",
       "chkEngine - - -\nchkJyro - -\nchkCenser x -\n"
       "lblStatus \"エンジン正常\\r\\nジャイロ正常\\r\\n射撃修正＋2\"\n"},
      {"cockpit, hip, upper leg and upper arm: marks only, prefixes kept",
       {{0, 2}, {6, 0}, {7, 1}, {4, 1}, {5, 0}},
       "0:2:3：致命的命中\n4:1:1-2：致命的命中\n5:0:1-1：致命的命中\n6:0:1：致命的命中\n"
       "7:1:2：致命的命中\n",
       "chkEngine - - -\nchkJyro - -\nchkCenser - -\n"
       "lblStatus \"エンジン正常\\r\\nジャイロ正常\\r\\nセンサー正常\"\n"},
      {"free slots take no mark", {{0, 3}, {2, 0}, {6, 5}, {1, 11}}, "",
       "chkEngine - - -\nchkJyro - -\nchkCenser - -\n"
       "lblStatus \"エンジン正常\\r\\nジャイロ正常\\r\\nセンサー正常\"\n"},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySheet sheet;
    // The double click must be accepted, or a case that expects no mark would pass without the
    // handler having run.
    for (const Hit& h : c.hits) ASSERT_TRUE(sheet.Slots(h.list).PlayerDoubleClick(h.line));
    EXPECT_EQ(sheet.ChangedSlotLines(), c.lines);
    EXPECT_EQ(sheet.DumpBoxes(), c.boxes);
  }
}

TEST(CriticalHits, PlacedItemsAreMarkedAndTheStatusIsRecomputedOnEveryDoubleClick) {
  MemorySheet sheet;
  sheet.Slots(0).SetList(3, U"4：ML");
  sheet.Slots(2).SetList(0, U"1-1：センサー");  // exact content counts wherever it stands
  // Checking the second box by hand leaves a gap, so a later engine hit must fill box 0 rather
  // than the box after the last checked one.
  sheet.Box("chkEngine(1)").SetChecked(true);
  // An empty caption proves that the double click on a free slot still rewrites the status: one
  // checked engine box gives 5 points of heat.
  sheet.Status().SetCaption(U"");
  ASSERT_TRUE(sheet.Slots(7).PlayerDoubleClick(4));  // free: marks nothing
  EXPECT_EQ(sheet.DumpBoxes(),
            "chkEngine - x -\nchkJyro - -\nchkCenser - -\n"
            "lblStatus \"熱＋5点\\r\\nジャイロ正常\\r\\nセンサー正常\"\n");
  ASSERT_TRUE(sheet.Slots(0).PlayerDoubleClick(3));
  ASSERT_TRUE(sheet.Slots(2).PlayerDoubleClick(0));
  ASSERT_TRUE(sheet.Slots(1).PlayerDoubleClick(0));  // box 0 is the free one
  EXPECT_EQ(sheet.ChangedSlotLines(), "0:3:4：致命的命中\n1:0:1-1：致命的命中\n2:0:1-1：致命的命中\n");
  // Box 0 and the preset box 1 make two engine hits, hence 10 points. The sensor entry placed in
  // list 2 checks a sensor box, and the ML checks none.
  EXPECT_EQ(sheet.DumpBoxes(),
            "chkEngine x x -\nchkJyro - -\nchkCenser x -\n"
            "lblStatus \"熱＋10点\\r\\nジャイロ正常\\r\\n射撃修正＋2\"\n");
}

TEST(CriticalHits, NoSelectedLineChangesNothing) {
  MemorySheet sheet;
  // StatusText gives no such caption, so a status rewrite would show even with the boxes
  // unchanged.
  sheet.Status().SetCaption(U"unchanged");
  const std::string before = sheet.Dump();
  SlotListDblClick(sheet.Window(), 1);  // nothing selected yet
  // The slot lists used here run from 0 to 7, so 8 and -1 fall just past either end and must be
  // ignored too.
  SlotListDblClick(sheet.Window(), 8);
  SlotListDblClick(sheet.Window(), -1);
  EXPECT_EQ(sheet.Dump(), before);
}

}  // namespace
}  // namespace rk
