// The Tab key on the real window walks the laid-out focus order, past the
// controls that are disabled or hidden at the time; a disabled number field
// is still reached, read-only, so that its number can be heard.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "console/form/Layout.h"
#include "app/desktop/WindowFixture.h"

namespace rk::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class WindowTabOrderTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  }

  // The laid-out order without the controls the sheet has hidden or, but for
  // the number fields, disabled.
  std::vector<std::string> Reachable() const {
    std::vector<std::string> names;
    for (const char* name : TabOrderLayout()) {
      const Control* control = form_.Find(name);
      const bool readable = FindControlRow(name)->kind == ControlKind::TextField;
      if (control && (control->Enabled() || readable) && control->Visible()) names.emplace_back(name);
    }
    return names;
  }

  // Focuses `from`, then presses Tab on the focused control `presses` times;
  // the names of the focused controls, `from` first.
  std::vector<std::string> WalkWithTab(const std::string& from, size_t presses) {
    std::vector<std::string> walked;
    QWidget* start = Widget<QWidget>(from);
    if (!start) return walked;
    start->setFocus(Qt::TabFocusReason);
    for (size_t i = 0;; ++i) {
      QWidget* focused = QApplication::focusWidget();
      walked.push_back(focused ? focused->objectName().toStdString() : "(none)");
      if (!focused || i == presses) break;
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    return walked;
  }

  // One round from `from` and back to it.
  void ExpectOneRoundFrom(const std::string& from) {
    std::vector<std::string> round = Reachable();
    const auto start = std::find(round.begin(), round.end(), from);
    ASSERT_NE(start, round.end()) << from << " cannot take the focus";
    std::rotate(round.begin(), start, round.end());
    round.push_back(from);
    EXPECT_EQ(WalkWithTab(from, round.size() - 1), round);
  }
};

TEST_F(WindowTabOrderTest, AtStartTheBinsAreSkipped) {
  const std::vector<std::string> reachable = Reachable();
  EXPECT_THAT(reachable, Contains("txtMP(0)"));
  EXPECT_THAT(reachable, Not(Contains("cboWeapon(0)")));
  EXPECT_THAT(reachable, Not(Contains("chkEngine(0)")));
  ExpectOneRoundFrom("cboCode");
}

TEST_F(WindowTabOrderTest, WhileLockedTheSelectorsAreSkippedAndTheNumbersReadOnly) {
  Press("cmdSelect");  // the first mech: two bins
  ASSERT_TRUE(Widget<QLabel>("lblWeapon(1)")->isVisible());
  const std::vector<std::string> reachable = Reachable();
  EXPECT_THAT(reachable, Contains("cboWeapon(1)"));
  EXPECT_THAT(reachable, Not(Contains("cboWeapon(2)")));
  EXPECT_THAT(reachable, Not(Contains("cboCode")));
  EXPECT_THAT(reachable, Contains("txtMP(0)"));
  EXPECT_THAT(reachable, Contains("txtWeight"));
  ExpectOneRoundFrom("cmdSelect");

  // Reached, a locked field reads its number and takes no typing.
  QLineEdit* weight = Widget<QLineEdit>("txtWeight");
  weight->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(weight, "99");
  QTest::keyClick(weight, Qt::Key_Backspace);
  EXPECT_EQ(weight->text(), "20");
  EXPECT_TRUE(weight->isReadOnly());
}

}  // namespace
}  // namespace rk::test
