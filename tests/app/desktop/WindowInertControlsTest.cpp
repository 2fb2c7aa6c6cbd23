// Labels, the frame, the lines and the check boxes of the real window answer
// nothing, and typing into a number field changes only that field's text:
// the whole sheet reads the same before and after the player's clicks,
// double clicks and keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "console/form/Layout.h"
#include "app/desktop/WindowFixture.h"

namespace rk::test {
namespace {

using Snapshot = std::map<std::string, std::string>;

// What the player and the program can see of one widget.
QString StateOf(const QWidget& widget, const QWidget& window) {
  QStringList parts;
  const QRect place(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  parts << QStringLiteral("at %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
  parts << (widget.isVisibleTo(&window) ? "shown" : "hidden") << (widget.isEnabled() ? "enabled" : "disabled");
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::WindowText, QPalette::Text,
                    QPalette::ButtonText}) {
    parts << widget.palette().color(role).name();
  }
  parts << widget.styleSheet();
  if (auto* label = qobject_cast<const QLabel*>(&widget)) parts << label->text();
  if (auto* button = qobject_cast<const QPushButton*>(&widget)) parts << button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(&widget)) parts << frame->title();
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) parts << edit->text();
  if (auto* box = qobject_cast<const QCheckBox*>(&widget)) parts << QString::number(box->checkState());
  if (auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    parts << QString::number(combo->currentIndex());
    for (int i = 0; i < combo->count(); ++i) parts << combo->itemText(i);
  }
  if (auto* list = qobject_cast<const QListWidget*>(&widget)) {
    for (const QListWidgetItem* item : list->selectedItems()) parts << QStringLiteral("selected %1").arg(list->row(item));
    for (int i = 0; i < list->count(); ++i) parts << list->item(i)->text();
  }
  return parts.join(QLatin1Char('|'));
}

class WindowInertControlsTest : public WindowFixture {
 protected:
  // Every control of the window by its object name, and the window itself.
  Snapshot Sheet() {
    Snapshot sheet;
    for (const ControlRow& row : ControlLayout()) {
      QString state;
      if (QWidget* widget = Widget<QWidget>(row.name)) state = StateOf(*widget, *window_);
      if (const Control* control = form_.Find(row.name)) {
        state += QStringLiteral("|stored %1 %2").arg(control->BackColor()).arg(control->ForeColor());
      }
      sheet[row.name] = state.toStdString();
    }
    for (const LineSpec& line : LineLayout()) {
      if (QWidget* widget = Widget<QWidget>(line.name)) sheet[line.name] = StateOf(*widget, *window_).toStdString();
    }
    sheet["frmMData"] = QStringLiteral("%1 at %2,%3 %4")
                            .arg(window_->windowTitle())
                            .arg(window_->x())
                            .arg(window_->y())
                            .arg(window_->isVisible() ? "shown" : "hidden")
                            .toStdString();
    return sheet;
  }

  // The player's mouse at a point of the window, given in twips: it lands on
  // whatever control stands there.
  void ClickAt(QPoint twips, bool twice) {
    const QPoint at(twips.x() / 15, twips.y() / 15);
    QWidget* under = window_->childAt(at);
    if (!under) under = window_;
    const QPoint local = under->mapFrom(window_, at);
    QTest::mouseClick(under, Qt::LeftButton, {}, local);
    if (!twice) return;
    QTest::mouseDClick(under, Qt::LeftButton, {}, local);
    QTest::mouseRelease(under, Qt::LeftButton, {}, local);
  }

  // Fails when the action changed the sheet, naming what changed; the
  // control `except` may change.
  void ExpectNoChange(const Snapshot& before, const std::string& action, const std::string& except = "") {
    std::string changed;
    for (const auto& [name, state] : Sheet()) {
      if (name == except) continue;
      const auto was = before.find(name);
      if (was == before.end() || was->second != state) changed += "\n" + name + ": " + state;
    }
    if (!changed.empty()) FAIL() << action << " changed" << changed;
  }

  // Clicks, double-clicks and types on every label, check box and line, and
  // on the frame's caption and the bare frame between its slot lists; after
  // each action the sheet must read as before.
  void PokeEveryInertControl() {
    const Snapshot before = Sheet();
    auto mouse = [&](const std::string& what, QPoint twips) {
      ClickAt(twips, false);
      ASSERT_NO_FATAL_FAILURE(ExpectNoChange(before, "a click on " + what));
      ClickAt(twips, true);
      ASSERT_NO_FATAL_FAILURE(ExpectNoChange(before, "a double click on " + what));
    };
    auto keys = [&](const std::string& what, QWidget* widget) {
      QTest::keyClicks(widget, QStringLiteral("12x"));
      QTest::keyClick(widget, Qt::Key_Space);
      QTest::keyClick(widget, Qt::Key_Return);
      ASSERT_NO_FATAL_FAILURE(ExpectNoChange(before, "typing on " + what));
    };
    for (const ControlRow& row : ControlLayout()) {
      if (row.kind != ControlKind::Label && row.kind != ControlKind::CheckBox) continue;
      QWidget* widget = Widget<QWidget>(row.name);
      ASSERT_TRUE(widget);
      const QPoint centre = widget->mapTo(window_, widget->rect().center());
      if (widget->isVisible()) {
        EXPECT_EQ(window_->childAt(centre), widget) << row.name << " is covered";
      }
      ASSERT_NO_FATAL_FAILURE(mouse(row.name, centre * 15));
      ASSERT_NO_FATAL_FAILURE(keys(row.name, widget));
    }
    for (const LineSpec& line : LineLayout()) {
      ASSERT_NO_FATAL_FAILURE(mouse(line.name, QPoint((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2)));
    }
    QWidget* frame = Widget<QWidget>("Frame1");
    ASSERT_TRUE(frame);
    const Rect& place = FindControlRow("Frame1")->place;
    const QPoint caption(place.left + 300, place.top + 90);
    const QPoint bare(place.left + 1747, place.top + 2850);  // between the columns and rows of lists
    for (const QPoint& twips : {caption, bare}) {
      EXPECT_EQ(window_->childAt(twips / 15), frame);
      ASSERT_NO_FATAL_FAILURE(mouse("Frame1", twips));
    }
    ASSERT_NO_FATAL_FAILURE(keys("Frame1", frame));
  }
};

TEST_F(WindowInertControlsTest, PokingTheUnlockedSheetChangesOnlyTheTypedField) {
  const Snapshot before = Sheet();
  ASSERT_NO_FATAL_FAILURE(PokeEveryInertControl());

  QLineEdit* walking = Widget<QLineEdit>("txtMP(0)");
  ASSERT_TRUE(walking);
  TypeWithKeys(*walking, QStringLiteral("7"));
  EXPECT_EQ(walking->text(), "7");
  ExpectNoChange(before, "typing into txtMP(0)", "txtMP(0)");
}

TEST_F(WindowInertControlsTest, PokingTheLockedSheetChangesNothing) {
  Pick("cboName", 1);
  Press("cmdSelect");
  DoubleClick("lstBody(1)", 0);  // an engine hit checks a box
  ASSERT_TRUE(Widget<QCheckBox>("chkEngine(0)")->isChecked());
  const Snapshot before = Sheet();
  ASSERT_NO_FATAL_FAILURE(PokeEveryInertControl());
  QLineEdit* walking = Widget<QLineEdit>("txtMP(0)");
  ASSERT_TRUE(walking);
  TypeWithKeys(*walking, QStringLiteral("7"));  // locked: it takes no keys
  ExpectNoChange(before, "typing into the locked txtMP(0)");
}

}  // namespace
}  // namespace rk::test
