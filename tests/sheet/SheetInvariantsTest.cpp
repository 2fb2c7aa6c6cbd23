// The shared sheet checker must see every kind of damage it claims to see;
// a checker that passes anything would make the fuzzers and the hostile-data
// tests prove nothing.
#include "support/SheetInvariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "sheet/RecordSheet.h"
#include "support/MemorySheet.h"
#include "support/WorkedExample.h"

namespace rk {
namespace {

using test::MemorySheet;
using test::SheetExpectation;

// The movement and heat sink numbers keep MechRecord's defaults. The worked example's equipment
// matters more here: it fills bins 0 and 1, so the cases can damage shown counters as well as
// hidden ones.
MechRecord Sample() {
  MechRecord mech;
  mech.sName = U"ボルテン";
  mech.iTonnage = 20;
  mech.iStructure = test::kWorkedExampleStructure;
  mech.iArmor = test::kWorkedExampleArmour;
  mech.sEquipment = test::kWorkedExampleEquipment;
  return mech;
}

TEST(SheetInvariants, SeeEveryKindOfDamageToABuiltSheet) {
  struct Case {
    const char* what;
    std::function<void(MemorySheet&)> damage;
  };
  const Case cases[] = {
      {"an extra track entry", [](MemorySheet& s) { s.Track(3).AddItem(U"7"); }},
      {"a track in the wrong colour", [](MemorySheet& s) { s.Track(0).SetBackColor(colours::kRed); }},
      {"a track described apart from its colour", [](MemorySheet& s) { s.Track(2).SetDescription(U"内部構造"); }},
      {"a track emptied and refilled short", [](MemorySheet& s) { s.Track(5).Clear(); s.Track(5).AddItem(U"0"); }},
      {"a counter entry out of order", [](MemorySheet& s) { s.Counter(1).AddItem(U"99"); }},
      {"a counter in the wrong colour", [](MemorySheet& s) { s.Counter(0).SetBackColor(colours::kRed); }},
      {"a counter described apart from its colour", [](MemorySheet& s) { s.Counter(1).SetDescription(U"弾切れ"); }},
      {"a counter shown without its label", [](MemorySheet& s) { s.BinLabel(1).SetVisible(false); }},
      {"a hidden counter with entries", [](MemorySheet& s) { s.Counter(4).AddItem(U"0"); }},
      {"a bin shown after a hidden one", [](MemorySheet& s) { s.BinLabel(3).SetVisible(true); s.Counter(3).SetVisible(true); s.BinLabel(3).SetCaption(U"弾薬：MG/頭部"); s.Counter(3).AddItem(U"0"); s.Counter(3).SetListIndex(0); s.Counter(3).SetBackColor(colours::kRed); }},
      {"a slot list one line longer", [](MemorySheet& s) { s.Slots(6).AddItem(U"7："); }},
      {"a slot line without its prefix", [](MemorySheet& s) { s.Slots(2).SetList(0, U"LRM20"); }},
      {"a fixed line rewritten", [](MemorySheet& s) { s.Slots(4).SetList(0, U"1-1：ML"); }},
      {"an unknown item on a free line", [](MemorySheet& s) { s.Slots(3).SetList(5, U"1-6：Laser"); }},
      {"an engine box without a hit", [](MemorySheet& s) { s.Box("chkEngine(0)").SetChecked(true); }},
      {"a second box before the first", [](MemorySheet& s) { s.Box("chkCenser(1)").SetChecked(true); }},
      {"an engine hit without its box", [](MemorySheet& s) { s.Slots(1).SetList(8, U"2-3：致命的命中"); }},
      {"a status that is not the boxes'", [](MemorySheet& s) { s.Status().SetCaption(U"熱＋5点\r\nジャイロ正常\r\nセンサー正常"); }},
      {"a number field that is not the record's", [](MemorySheet& s) { s.Field("txtMP(1)").SetText(U"7"); }},
      {"a weapons line without a location", [](MemorySheet& s) { s.Weapons().AddItem(U"Medium Laser/"); }},
  };
  for (const Case& c : cases) {
    // A fresh sheet for each case keeps one damage from hiding behind another.
    MemorySheet sheet;
    sheet.SelectMech(sheet.AddMech(Sample()));
    ShowMechSheet(sheet.Window());
    SheetExpectation e;
    // Points into this sheet's own table, at the first record added, so it must not be used after
    // the sheet is gone.
    e.shown = &sheet.Base().MechTable[0];
    // An empty string means that no invariant is broken. Without this check, a checker that
    // complained about every sheet would pass the test below.
    ASSERT_EQ(test::BrokenSheetInvariant(sheet.Window(), e), "") << "before: " << c.what;
    c.damage(sheet);
    // Asks only that something is reported, not which invariant, so the wording may change freely.
    EXPECT_NE(test::BrokenSheetInvariant(sheet.Window(), e), "") << c.what;
  }
}

TEST(SheetInvariants, SeeABlankSheetThatIsNotBlank) {
  const std::function<void(MemorySheet&)> damages[] = {
      [](MemorySheet& s) { s.Track(2).AddItem(U"0"); },
      [](MemorySheet& s) { s.Slots(5).SetList(2, U"1-3：ML"); },
      [](MemorySheet& s) { s.Weapons().AddItem(U"Medium Laser/右腕"); },
      [](MemorySheet& s) { s.Counter(0).AddItem(U"0"); },
  };
  for (const auto& damage : damages) {
    MemorySheet sheet;
    // The untouched sheet must pass first, so that the complaint after the damage is due to the
    // damage.
    ASSERT_EQ(test::BrokenSheetInvariant(sheet.Window(), SheetExpectation{}), "");
    damage(sheet);
    EXPECT_NE(test::BrokenSheetInvariant(sheet.Window(), SheetExpectation{}), "");
  }
}

}  // namespace
}  // namespace rk
