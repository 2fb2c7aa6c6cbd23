/*
 * Checks that choosing a line in either of two five-line drop-down lists selects the same index in
 * the other. The fixture creates both lists on an in-memory platform, fills them and then binds
 * them. The test moves one list, by program or as the player, and reads the other's index.
 */
#include "console/form/SelectorPairing.h"

#include <gtest/gtest.h>

#include "console/platform/memory/MemoryPlatform.h"

namespace rk {
namespace {

ControlSpec Named(const std::string& name) {
  ControlSpec spec;
  spec.name = name;
  return spec;
}

struct PairedSelectors {
  // Declared first because members are initialised in order and this platform creates both lists
  // below.
  MemoryPlatform platform;
  MemoryDropDownList& cboCode =
      static_cast<MemoryDropDownList&>(platform.CreateDropDownList(Named("cboCode")));
  MemoryDropDownList& cboName =
      static_cast<MemoryDropDownList&>(platform.CreateDropDownList(Named("cboName")));

  PairedSelectors() {
    cboCode.AddItems({U"A-1", U"B-2", U"C-3", U"D-4", U"E-5"});
    cboName.AddItems({U"甲", U"乙", U"丙", U"丁", U"戊"});
    BindSelectorPairing(cboCode, cboName);
  }
};

TEST(SelectorPairing, EitherListMovesTheOther) {
  PairedSelectors s;
  s.cboCode.SetListIndex(0);  // as the loader does
  EXPECT_EQ(s.cboName.ListIndex(), 0);

  ASSERT_TRUE(s.cboCode.PlayerPick(4));
  EXPECT_EQ(s.cboName.ListIndex(), 4);
  EXPECT_EQ(s.cboName.SelectedText(), U"戊");

  ASSERT_TRUE(s.cboName.PlayerPick(1));
  EXPECT_EQ(s.cboCode.ListIndex(), 1);

  // Picking what is already selected settles at once.
  ASSERT_TRUE(s.cboName.PlayerPick(1));
  EXPECT_EQ(s.cboCode.ListIndex(), 1);
  EXPECT_EQ(s.cboName.ListIndex(), 1);
}

}  // namespace
}  // namespace rk
