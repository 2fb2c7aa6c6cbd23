// The keyboard game (tests/a11y/keyboard-game.tsv) on the real window, as
// a screen reader hears it: every key goes through Qt Test to the focused
// widget, and what a screen reader would say is read from the accessibility
// events the window sends and from the interfaces they name, once the key is
// handled, as a screen reader reads them.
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

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/desktop/WindowFixture.h"
#include "support/KeyboardGame.h"

namespace rk::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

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
  // key set off, and returns what a screen reader moved to or was told
  // meanwhile: each focus the window reported and each notification it
  // showed, presented.
  std::vector<std::string> Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    events_.clear();
    QWidget* focused = QApplication::focusWidget();
    EXPECT_NE(focused, nullptr);
    if (focused) QTest::keyClick(focused, key, modifiers);
    QCoreApplication::processEvents();
    std::vector<std::string> heard;
    for (const auto& [type, id] : events_) {
      QAccessibleInterface* source = QAccessible::accessibleInterface(id);
      if (!source || !source->isValid()) continue;
      if (type == QAccessible::Focus) heard.push_back(Reached(source));
      if (type == QAccessible::ObjectShow && source->role() == QAccessible::Notification) {
        heard.push_back(Presented(source));
      }
    }
    return heard;
  }
  // What a screen reader says on moving to `to`: coming into a drop-down
  // list onto its entry, it names the list first, as the container it
  // enters; moving within the list, the entry alone.
  std::string Reached(QAccessibleInterface* to) {
    on_ = QAccessible::uniqueId(to);
    QAccessibleInterface* list = DropDownOf(to);
    const QAccessible::Id was = list_;
    list_ = list ? QAccessible::uniqueId(list) : 0;
    if (!list || list_ == was) return Presented(to);
    return list->text(QAccessible::Name).toStdString() + " " + Presented(to);
  }
  // The drop-down list `entry` is an entry of, or nullptr.
  static QAccessibleInterface* DropDownOf(QAccessibleInterface* entry) {
    QAccessibleInterface* list = entry->parent();
    return list && list->role() == QAccessible::ComboBox ? list : nullptr;
  }
  // Where the screen reader is: the window's focus, down to the line of a
  // list or the entry of a drop-down list.
  QAccessibleInterface* ScreenReaderFocus() const {
    QAccessibleInterface* on = QAccessible::queryAccessibleInterface(window_);
    while (on && on->focusChild() && on->focusChild() != on) on = on->focusChild();
    return on;
  }
  std::string FocusedName() const {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName().toStdString() : "(none)";
  }
  QString Line(const std::string& list, int row) {
    auto* lines = Widget<QListWidget>(list);
    QListWidgetItem* item = lines ? lines->item(row) : nullptr;
    return item ? item->text() : QString();
  }
  void ExpectGameCheck(const GameCheck& check);

  std::vector<std::pair<QAccessible::Event, QAccessible::Id>> events_;
  QAccessible::UpdateHandler previous_ = nullptr;
  QAccessible::Id on_ = 0;    // what the screen reader was last told has the focus
  QAccessible::Id list_ = 0;  // the drop-down list the screen reader is in, if any
};

// A key as xdotool names it, as Qt Test presses it.
std::pair<Qt::Key, Qt::KeyboardModifiers> QtKey(const std::string& key) {
  const std::pair<const char*, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys[] = {
      {"Tab", {Qt::Key_Tab, Qt::NoModifier}},        {"shift+Tab", {Qt::Key_Tab, Qt::ShiftModifier}},
      {"Down", {Qt::Key_Down, Qt::NoModifier}},      {"Up", {Qt::Key_Up, Qt::NoModifier}},
      {"Home", {Qt::Key_Home, Qt::NoModifier}},      {"End", {Qt::Key_End, Qt::NoModifier}},
      {"space", {Qt::Key_Space, Qt::NoModifier}},    {"Return", {Qt::Key_Return, Qt::NoModifier}},
      {"KP_Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
  };
  for (const auto& [name, pressed] : keys) {
    if (key == name) return pressed;
  }
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return {Qt::Key(Qt::Key_0 + (key[0] - '0')), Qt::NoModifier};
  ADD_FAILURE() << "no Qt key for " << key;
  return {Qt::Key_unknown, Qt::NoModifier};
}

QColor NamedColour(const std::string& name) {
  const std::pair<const char*, QColor> named[] = {{"red", QColor(255, 0, 0)}, {"light grey", QColor(224, 224, 224)},
                                                 {"light yellow", QColor(255, 255, 192)},
                                                 {"light cyan", QColor(192, 255, 255)}};
  for (const auto& [n, colour] : named) {
    if (name == n) return colour;
  }
  ADD_FAILURE() << "no colour named " << name;
  return {};
}

// What Qt's accessibility reports for a step's last key: what was said
// alone, where something was; on reaching a list, its name and then its
// current line, which is an interface of its own; on reaching any other
// control, name and value together; where the value changed in place, the
// value alone.
std::vector<std::string> HeardOnQt(const GameStep& step) {
  if (!step.said.empty()) return {step.said};
  // An empty list has no line to speak.
  if (step.moved && step.at.rfind("lst", 0) == 0 && !step.value.empty()) return {step.name, step.value};
  if (step.moved) return {step.value.empty() ? step.name : step.name + " " + step.value};
  if (step.changed) return {step.value};
  return {};
}

void WindowKeyboardGame::ExpectGameCheck(const GameCheck& check) {
  SCOPED_TRACE(check.kind + " " + check.control);
  QWidget* widget = check.control.empty() ? nullptr : Widget<QWidget>(check.control);
  if (!check.control.empty() && !widget) return;
  if (check.kind == "window") {
    // The window: a frame, active while it has the keyboard.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window_);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_TRUE(frame->state().active);
    EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), check.text);
  } else if (check.kind == "text") {
    auto* combo = qobject_cast<QComboBox*>(widget);
    auto* field = qobject_cast<QLineEdit*>(widget);
    auto* button = qobject_cast<QPushButton*>(widget);
    const QString shown = combo ? combo->currentText() : field ? field->text() : button ? button->text() : QString();
    EXPECT_EQ(shown.toStdString(), check.text);
  } else if (check.kind == "colour") {
    EXPECT_EQ(ShownColour(check.control), NamedColour(check.text));
  } else if (check.kind == "read-only") {
    auto* field = qobject_cast<QLineEdit*>(widget);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(FocusedName(), check.control);
  } else if (check.kind == "line") {
    EXPECT_EQ(Line(check.control, check.line - 1).toStdString(), check.text);
  } else if (check.kind == "box") {
    const bool checked = check.text.rfind("checked ", 0) == 0;
    auto* box = qobject_cast<QCheckBox*>(widget);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->isChecked(), checked);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).toStdString(),
              check.text.substr(checked ? 8 : 12));
  } else if (check.kind == "presents") {
    EXPECT_EQ(Presented(QAccessible::queryAccessibleInterface(widget)), check.text);
  } else if (check.kind == "where") {
    // What the screen reader was last told has the focus, and the window
    // offers it as its focus too; never a notification spoken meanwhile.
    QAccessibleInterface* on = QAccessible::accessibleInterface(on_);
    ASSERT_NE(on, nullptr) << "no focus told";
    EXPECT_EQ(on, ScreenReaderFocus());
    EXPECT_NE(on->role(), QAccessible::Notification);
    QAccessibleInterface* list = DropDownOf(on);
    if (!list) {
      EXPECT_EQ(Presented(on), check.text);
      return;
    }
    // On a drop-down list's entry: the chosen one, the list's selected
    // child, and its place counted among the list's children.
    EXPECT_TRUE(on->state().selected);
    const std::string place =
        std::to_string(list->indexOfChild(on) + 1) + " of " + std::to_string(list->childCount());
    EXPECT_EQ(list->text(QAccessible::Name).toStdString() + " " + on->text(QAccessible::Name).toStdString() + " " +
                  place + " " + on->text(QAccessible::Description).toStdString(),
              check.text);
  } else if (check.kind == "ended") {
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(form_.GetWindow().Unloaded());
  } else if (check.kind != "tabs") {
    ADD_FAILURE() << "no such check";
  }
}

// The keyboard game of tests/a11y/keyboard-game.tsv on the real window.
TEST_F(WindowKeyboardGame, TheKeyboardGameIsHeardStepByStep) {
  for (const GameStep& step : KeyboardGameSteps("qt")) {
    SCOPED_TRACE(step.Where());
    const GameCheck* round = nullptr;
    for (const GameCheck& check : step.checks) {
      if (check.kind == "tabs") round = &check;
    }
    std::vector<std::string> heard;
    if (step.keys.empty() && step.moved) {
      // The window has just taken the keyboard: what its focus presents.
      ASSERT_NE(QApplication::focusWidget(), nullptr) << "the active window gave the keyboard to no control";
      heard = {Reached(ScreenReaderFocus())};
    }
    for (const std::string& key : step.keys) {
      const std::string from = FocusedName();
      const auto [qtKey, modifiers] = QtKey(key);
      heard = Press(qtKey, modifiers);
      if (round) {
        EXPECT_EQ(FocusedName(), NextOnRound(round->text, from, key)) << key << " from " << from;
      }
    }
    if (!step.keys.empty() || step.moved) {
      EXPECT_EQ(heard, HeardOnQt(step));
    }
    if (!step.at.empty()) {
      EXPECT_EQ(FocusedName(), step.at);
    }
    for (const std::string& never : step.never) {
      for (const std::string& text : heard) EXPECT_THAT(text, Not(HasSubstr(never)));
    }
    for (const GameCheck& check : step.checks) ExpectGameCheck(check);
  }
}


// What a screen reader finds on each widget of the window: its name,
// description and value, by interface.
struct Found {
  QString name, description, value;
};
std::map<QAccessible::Id, Found> FoundOn(QWidget* window) {
  std::map<QAccessible::Id, Found> found;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible) continue;
    QAccessibleTextInterface* text = accessible->textInterface();
    found[QAccessible::uniqueId(accessible)] = {
        accessible->text(QAccessible::Name), accessible->text(QAccessible::Description),
        text ? text->text(0, text->characterCount()) : accessible->text(QAccessible::Value)};
  }
  return found;
}

// One 選択 builds the whole sheet: a screen reader is told each real change
// of a name, description, value or text once, and nothing that did not
// change; with the few focus, state and list events besides, the burst stays
// within what the sheet's changes need.
TEST_F(WindowKeyboardGame, OneSelectionTellsEachRealChangeOnce) {
  auto* select = Widget<QPushButton>("cmdSelect");
  ASSERT_NE(select, nullptr);
  select->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  const auto before = FoundOn(window_);
  Press(Qt::Key_Space);
  ASSERT_EQ(select->text(), QStringLiteral("再選択"));
  const auto after = FoundOn(window_);

  int changes = 0;
  for (const auto& [id, now] : after) {
    const auto was = before.find(id);
    const Found old = was == before.end() ? Found{} : was->second;
    changes += (now.name != old.name) + (now.description != old.description) + (now.value != old.value);
  }
  std::map<std::pair<QAccessible::Id, QAccessible::Event>, int> told;
  for (const auto& [type, id] : events_) {
    const auto was = before.find(id);
    const auto now = after.find(id);
    if (was == before.end() || now == after.end()) continue;
    const Found& old = was->second;
    const Found& found = now->second;
    SCOPED_TRACE(found.name.toStdString() + " " + std::to_string(type));
    switch (type) {
      case QAccessible::NameChanged: EXPECT_NE(found.name, old.name); break;
      case QAccessible::DescriptionChanged: EXPECT_NE(found.description, old.description); break;
      case QAccessible::ValueChanged:
      case QAccessible::TextInserted:
      case QAccessible::TextRemoved:
      case QAccessible::TextUpdated: EXPECT_NE(found.value, old.value); break;
      default: continue;
    }
    EXPECT_EQ(++told[std::make_pair(id, type)], 1) << "told twice";
  }
  // And nothing a screen reader keeps is left stale: every new name and
  // description is told. (A drop-down list's value is read on reaching it.)
  for (const auto& [id, now] : after) {
    const auto was = before.find(id);
    if (was == before.end()) continue;
    SCOPED_TRACE(now.name.toStdString());
    if (now.name != was->second.name) {
      EXPECT_EQ((told[std::make_pair(id, QAccessible::NameChanged)]), 1);
    }
    if (now.description != was->second.description) {
      EXPECT_EQ((told[std::make_pair(id, QAccessible::DescriptionChanged)]), 1);
    }
  }
  RecordProperty("AccessibilityEventsOfOneSelection", static_cast<int>(events_.size()));
  std::cout << "one 選択: " << events_.size() << " accessibility events for " << changes
            << " changed names, descriptions and values\n";
  // Besides the changes: the announcement, the button's and the locked
  // controls' states, and each of the nine lists' new lines told once.
  EXPECT_LE(static_cast<int>(events_.size()), changes + 1 + 12 + 9);
}

}  // namespace
}  // namespace rk::test
