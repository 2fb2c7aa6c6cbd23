#include "sheet/AmmoCounter.h"

#include <gtest/gtest.h>

#include "support/MemorySheet.h"

namespace rk {
namespace {

using test::MemorySheet;

TEST(AmmoCounter, FillAddsZeroToCountAndSelectsTheLast) {
  struct Case {
    std::int16_t count;
    const char* counter;  // entries, selected position, colour (description)
  };
  // The counter starts in a colour the rule never sets, so a colour left
  // alone shows that no Click ran.
  const Case cases[] = {
      {0, "[0] @0 red (弾切れ)"},
      {1, "[0 1] @1 window background (残弾あり)"},
      {100, "0..100 @100 window background (残弾あり)"},
      {32767, "0..32767 @32767 window background (残弾あり)"},
      {-1, "[] @-1 &H00E0E0E0"},
      {-32768, "[] @-1 &H00E0E0E0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    MemorySheet sheet;
    sheet.Counter(2).SetBackColor(colours::kLightGrey);
    FillAmmoCounter(sheet.Window(), 2, c.count);
    EXPECT_EQ(sheet.DumpBin(2),
              "lblWeapon(2) hidden \"残弾\"\ncboWeapon(2) hidden " + std::string(c.counter));
  }
}

TEST(AmmoCounter, PickingZeroTurnsRedAndAnyOtherEntryBack) {
  MemorySheet sheet;
  MemoryDropDownList& counter = sheet.Counter(0);
  counter.SetVisible(true);
  FillAmmoCounter(sheet.Window(), 0, 12);
  const struct {
    int pick;
    Colour colour;
  } picks[] = {{0, colours::kRed}, {0, colours::kRed}, {1, colours::kWindowBackground},
               {0, colours::kRed}, {12, colours::kWindowBackground}};
  for (const auto& p : picks) {
    ASSERT_TRUE(counter.PlayerPick(p.pick));
    EXPECT_EQ(counter.BackColor(), p.colour) << p.pick;
  }
  // With nothing selected the counter shows the window colour too.
  counter.Clear();
  AmmoCounterClick(sheet.Window(), 0);
  EXPECT_EQ(counter.BackColor(), colours::kWindowBackground);
}

TEST(AmmoCounter, BinsOutsideTheSixAreIgnored) {
  MemorySheet sheet;
  const std::string before = sheet.Dump();
  FillAmmoCounter(sheet.Window(), 6, 10);
  FillAmmoCounter(sheet.Window(), -1, 10);
  AmmoCounterClick(sheet.Window(), 6);
  EXPECT_EQ(sheet.Dump(), before);
}

}  // namespace
}  // namespace rk
