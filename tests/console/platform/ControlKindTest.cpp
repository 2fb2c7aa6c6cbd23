// How far the player reaches a control, and when the program's changes to it
// are heard, by its kind.
#include <gtest/gtest.h>

#include "console/platform/ControlKind.h"

namespace rk {
namespace {

TEST(ControlKind, EveryKindHasOneRowNamedForThePage) {
  int rows = 0;
  for (const ControlKindRow& row : ControlKinds()) {
    SCOPED_TRACE(row.name);
    // Comparing addresses instead of contents shows that the lookup returns this very row, so a
    // second row for the same kind would fail here.
    EXPECT_EQ(&RowOfKind(row.kind), &row);
    ++rows;
  }
  EXPECT_EQ(rows, 8);
}

TEST(ControlKind, OnlyATextFieldStaysFocusableWhenDisabled) {
  for (const ControlKindRow& row : ControlKinds()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReachOf(row.kind, true), Reach::Full);
    // Disabling takes every other kind out of reach, while a text field drops only from Full to
    // ReadOnly.
    EXPECT_EQ(ReachOf(row.kind, false), row.kind == ControlKind::TextField ? Reach::ReadOnly : Reach::None);
  }
}

TEST(ControlKind, ButtonsAndListBoxesAreHeardWhereThePlayerIsAndSpokenLabelsWhileShown) {
  struct Case {
    ControlKind kind;
    HeardWhile plain;
  };
  const Case cases[] = {
      {ControlKind::DropDownList, HeardWhile::Never}, {ControlKind::ListBox, HeardWhile::Focused},
      {ControlKind::TextField, HeardWhile::Never},    {ControlKind::Label, HeardWhile::Never},
      {ControlKind::CheckBox, HeardWhile::Never},     {ControlKind::PushButton, HeardWhile::Focused},
      {ControlKind::Frame, HeardWhile::Never},        {ControlKind::Line, HeardWhile::Never},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RowOfKind(c.kind).name);
    EXPECT_EQ(WhenHeard(c.kind, false), c.plain);
  }
  // The flag alone lifts a label from Never, its value in the table above, to WindowShown. The
  // other kinds are tried only with the flag false.
  EXPECT_EQ(WhenHeard(ControlKind::Label, true), HeardWhile::WindowShown);
}

}  // namespace
}  // namespace rk
