// A whole game on the real window with keys alone, as a screen reader hears
// it: every key goes through Qt Test to the focused widget, and what a screen
// reader would say is read from the accessibility events the window sends and
// from the interfaces they name, once the key is handled, as a screen reader
// reads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "app/desktop/WindowFixture.h"

namespace rk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The events of one key, kept by the interface they name.
std::vector<std::pair<QAccessible::Event, QAccessible::Id>>* g_events = nullptr;

void RecordEvent(QAccessibleEvent* event) {
  if (QAccessibleInterface* source = event->accessibleInterface()) {
    g_events->emplace_back(event->type(), QAccessible::uniqueId(source));
  }
}

// What a screen reader says of an interface: its name, value and description.
std::string Presented(QAccessibleInterface* accessible) {
  QStringList parts;
  for (const auto text : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
    const QString part = accessible->text(text);
    if (!part.isEmpty() && !parts.contains(part)) parts.append(part);
  }
  return parts.join(QLatin1Char(' ')).toStdString();
}

class WindowKeyboardGame : public WindowFixture {
 protected:
  void SetUp() override {
    // The toolkit switches accessibility on once the accessibility bus has
    // answered.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
        << "run with tests/a11y/with_accessibility.py";
    g_events = &events_;
    previous_ = QAccessible::installUpdateHandler(&RecordEvent);
    WindowFixture::SetUp();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    g_events = nullptr;
  }

  // Presses the key on the focused widget, lets the window finish what the
  // key set off, and returns what a screen reader moved to meanwhile: each
  // focus the window reported, presented.
  std::vector<std::string> Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    events_.clear();
    QWidget* focused = QApplication::focusWidget();
    EXPECT_NE(focused, nullptr);
    if (focused) QTest::keyClick(focused, key, modifiers);
    QCoreApplication::processEvents();
    std::vector<std::string> heard;
    for (const auto& [type, id] : events_) {
      QAccessibleInterface* source = QAccessible::accessibleInterface(id);
      if (type == QAccessible::Focus && source && source->isValid()) heard.push_back(Presented(source));
    }
    return heard;
  }
  std::vector<std::string> Press(int times, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::vector<std::string> heard;
    for (int i = 0; i < times; ++i) heard = Press(key, modifiers);
    return heard;
  }
  std::vector<std::string> BackTab(int times = 1) { return Press(times, Qt::Key_Tab, Qt::ShiftModifier); }

  std::string FocusedName() const {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName().toStdString() : "(none)";
  }
  QString Line(const std::string& list, int row) { return Widget<QListWidget>(list)->item(row)->text(); }

  std::vector<std::pair<QAccessible::Event, QAccessible::Id>> events_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(WindowKeyboardGame, AWholeGameWithKeysAloneIsHeard) {
  // The window: a frame, active while it has the keyboard.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window_);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_TRUE(frame->state().active);
  EXPECT_EQ(frame->text(QAccessible::Name), "Stompfield Rivetkeeper Ver.1.04");

  // A drop-down list: its name, and its entry as value, on focus...
  Widget<QWidget>("cboCode")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Presented(QAccessible::queryAccessibleInterface(Widget<QWidget>("cboCode"))), "メック型式 QX-4R");
  // ...and on every change.
  EXPECT_THAT(Press(Qt::Key_Down), ElementsAre("HM-1"));
  EXPECT_EQ(Widget<QComboBox>("cboName")->currentText(), "ハンマー");
  EXPECT_THAT(Press(Qt::Key_Up), ElementsAre("QX-4R"));

  EXPECT_THAT(BackTab(10), ElementsAre("選択"));
  EXPECT_EQ(FocusedName(), "cmdSelect");
  // Space presses "選択"; the new caption is spoken.
  EXPECT_THAT(Press(Qt::Key_Space), ElementsAre("再選択"));
  EXPECT_EQ(Widget<QPushButton>("cmdSelect")->text(), "再選択");

  // The counters say whether rounds are left, as their colour does.
  EXPECT_THAT(BackTab(), ElementsAre("弾薬：LRM20/右胴 12 残弾あり"));
  EXPECT_THAT(BackTab(), ElementsAre("弾薬：MG/左胴 100 残弾あり"));
  EXPECT_THAT(Press(Qt::Key_Home), ElementsAre("0 弾切れ"));
  EXPECT_EQ(ShownColour("cboWeapon(0)"), QColor(255, 0, 0));

  // The locked tonnage takes the focus, read-only, and reads its number.
  EXPECT_THAT(BackTab(), ElementsAre("メック重量 20"));
  EXPECT_TRUE(Widget<QLineEdit>("txtWeight")->isReadOnly());
  EXPECT_EQ(ShownColour("txtWeight"), QColor(224, 224, 224));
  EXPECT_THAT(Press(Qt::Key_9), ElementsAre());
  EXPECT_EQ(Widget<QLineEdit>("txtWeight")->text(), "20");

  // The tracks say their range, as their colour does.
  EXPECT_THAT(BackTab(3), ElementsAre("右胴（背） 2 装甲"));
  EXPECT_THAT(Press(Qt::Key_Home), ElementsAre("0 破壊"));
  EXPECT_EQ(ShownColour("cboMData(4)"), QColor(255, 0, 0));
  EXPECT_THAT(BackTab(), ElementsAre("胴中央（背） 2 装甲"));
  EXPECT_THAT(Press(Qt::Key_Up), ElementsAre("1 装甲"));
  EXPECT_THAT(Press(Qt::Key_Up), ElementsAre("6 内部構造"));
  EXPECT_EQ(ShownColour("cboMData(2)"), QColor(255, 255, 192));
  // The front track moved along, silently; it says so when reached.
  EXPECT_THAT(BackTab(7), ElementsAre("胴中央 6 内部構造"));
  EXPECT_EQ(ShownColour("cboMData(1)"), QColor(255, 255, 192));

  // The other locked numbers.
  EXPECT_THAT(BackTab(2), ElementsAre("放熱器数 10"));
  EXPECT_THAT(BackTab(), ElementsAre("ジャンプ時MP 6"));
  EXPECT_THAT(BackTab(), ElementsAre("走行時MP 9"));
  EXPECT_THAT(BackTab(), ElementsAre("歩行時MP 6"));

  // A slot list speaks its current line with its place on taking the focus.
  EXPECT_THAT(BackTab(2), ElementsAre("頭", "1：生命維持装置 6 行中 1 行目"));
  EXPECT_THAT(Press(Qt::Key_Down), ElementsAre("2：センサー 6 行中 2 行目"));
  // Space changes no line.
  Press(Qt::Key_Space);
  EXPECT_EQ(Line("lstBody(0)", 1), "2：センサー");
  // Return marks the hit as a double-click does; line and status are spoken.
  EXPECT_THAT(Press(Qt::Key_Return), ElementsAre("2：致命的命中 エンジン正常 ジャイロ正常 射撃修正＋2"));
  EXPECT_EQ(Line("lstBody(0)", 1), "2：致命的命中");
  EXPECT_TRUE(Widget<QCheckBox>("chkCenser(0)")->isChecked());

  // Keypad Enter does the same.
  EXPECT_THAT(BackTab(), ElementsAre("胴中央", "1-1：エンジン 12 行中 1 行目"));
  EXPECT_THAT(Press(Qt::Key_Enter, Qt::KeypadModifier), ElementsAre("1-1：致命的命中 熱＋5点 ジャイロ正常 射撃修正＋2"));
  EXPECT_THAT(Press(3, Qt::Key_Down), ElementsAre("1-4：ジャイロ 12 行中 4 行目"));
  EXPECT_THAT(Press(Qt::Key_Return), ElementsAre("1-4：致命的命中 熱＋5点 操縦ロール＋3 射撃修正＋2"));
  EXPECT_TRUE(Widget<QCheckBox>("chkEngine(0)")->isChecked());
  EXPECT_TRUE(Widget<QCheckBox>("chkJyro(0)")->isChecked());

  // Each hit box by its own name.
  const std::vector<std::pair<const char*, const char*>> boxes = {
      {"chkEngine(0)", "エンジン損傷 1"}, {"chkEngine(1)", "エンジン損傷 2"}, {"chkEngine(2)", "エンジン損傷 3"},
      {"chkJyro(0)", "ジャイロ損傷 1"},   {"chkJyro(1)", "ジャイロ損傷 2"},   {"chkCenser(0)", "センサー損傷 1"},
      {"chkCenser(1)", "センサー損傷 2"}};
  for (const auto& [name, spoken] : boxes) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget<QWidget>(name))->text(QAccessible::Name), spoken) << name;
  }

  // "再選択" clears the sheet; the caption and the status are spoken.
  EXPECT_THAT(BackTab(7), ElementsAre("再選択"));
  EXPECT_THAT(Press(Qt::Key_Space), ElementsAre("選択 エンジン正常 ジャイロ正常 センサー正常"));
  EXPECT_EQ(Line("lstBody(1)", 0), "1-1：エンジン");
  // An emptied track describes nothing.
  EXPECT_EQ(Presented(QAccessible::queryAccessibleInterface(Widget<QWidget>("cboMData(2)"))), "胴中央（背）");

  EXPECT_THAT(BackTab(2), ElementsAre("終了"));
  Press(Qt::Key_Space);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(form_.GetWindow().Unloaded());
}

}  // namespace
}  // namespace rk::test
