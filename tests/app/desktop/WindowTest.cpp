// The real window on Qt widgets, played with the mouse: pick a mech, select
// it, take damage, reselect, end. Checks read the widgets and the pixels the
// player sees. With RK_SCREENSHOT naming a file, the damaged sheet is saved
// there as a PNG.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <cstdlib>
#include <string>

#include "console/platform/qt/Ink.h"
#include "app/desktop/WindowFixture.h"

namespace rk::test {
namespace {

class WindowTest : public WindowFixture {
 protected:
  // What a screen reader says the control is: the label it is labelled by,
  // else its own name. (On Linux a closed combo box names itself by its
  // current entry and leaves the label to the relation.)
  QString Spoken(const std::string& name) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget<QWidget>(name));
    if (!accessible) return {};
    const auto labels = accessible->relations(QAccessible::Label);
    if (!labels.isEmpty()) return labels.first().first->text(QAccessible::Name);
    return accessible->text(QAccessible::Name);
  }

  // Every slot line shows whole: no line's ink runs into the margin its list
  // keeps on the right, as a line too wide for the list would.
  void ExpectEverySlotLineFits() {
    for (int i = 0; i < 8; ++i) {
      const std::string name = "lstBody(" + std::to_string(i) + ")";
      QListWidget* list = Widget<QListWidget>(name);
      ASSERT_TRUE(list);
      const QImage shown = list->viewport()->grab().toImage();
      const qreal scale = shown.devicePixelRatio();
      const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      for (int line = 0; line < list->count(); ++line) {
        const QRect box = list->visualItemRect(list->item(line));
        const QRect area = QRect(box.topLeft() * scale, box.size() * scale) & shown.rect();
        const QRect ink = InkBox(shown, area);
        const QString text = list->item(line)->text();
        EXPECT_FALSE(ink.isEmpty()) << name << " line " << line;
        EXPECT_LT(ink.right(), (box.right() + 1 - margin) * scale) << name << " line " << line << ": " << text.toStdString();
      }
    }
  }
};

const QColor kCyan(192, 255, 255);
const QColor kYellow(255, 255, 192);
const QColor kRed(255, 0, 0);
const QColor kGrey(224, 224, 224);

TEST_F(WindowTest, PlayerTakesAMechThroughDamageAndBackOut) {
  // The window: fixed at its laid-out size, in the screen's corner.
  EXPECT_EQ(window_->objectName(), "frmMData");
  EXPECT_EQ(window_->windowTitle(), "Stompfield Rivetkeeper Ver.1.04");
  EXPECT_EQ(window_->size(), QSize(642, 634));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_EQ(window_->pos(), QPoint(0, 0));

  // Screen readers hear the labels beside the controls.
  EXPECT_EQ(Spoken("cboMData(4)"), "右胴（背）");
  EXPECT_EQ(Spoken("lstBody(5)"), "左腕");
  EXPECT_EQ(Spoken("txtWeight"), "メック重量");
  EXPECT_EQ(Widget<QWidget>("cboCode")->accessibleName(), "メック型式");
  EXPECT_EQ(Spoken("lstWeapon"), "武器一覧");

  // Every slot line shows without scrolling.
  for (int i = 0; i < 8; ++i) {
    const std::string name = "lstBody(" + std::to_string(i) + ")";
    QListWidget* list = Widget<QListWidget>(name);
    ASSERT_TRUE(list);
    SCOPED_TRACE(name);
    EXPECT_TRUE(list->count() == 6 || list->count() == 12);
    EXPECT_LE(list->visualItemRect(list->item(list->count() - 1)).bottom(), list->viewport()->height());
    EXPECT_EQ(list->visualItemRect(list->item(0)).top(), 0);
  }
  EXPECT_EQ(ShownColour("cboName"), kCyan);
  EXPECT_EQ(ShownColour("txtWeight"), kCyan);

  // Pick the second mech by name; the code follows.
  Pick("cboName", 1);
  EXPECT_EQ(Widget<QComboBox>("cboCode")->currentIndex(), 1);
  EXPECT_EQ(Widget<QComboBox>("cboCode")->currentText(), "HM-1");

  Press("cmdSelect");
  EXPECT_EQ(Widget<QPushButton>("cmdSelect")->text(), "再選択");
  EXPECT_FALSE(Widget<QComboBox>("cboName")->isEnabled());
  EXPECT_EQ(ShownColour("cboName"), kGrey);
  EXPECT_EQ(ShownColour("txtWeight"), kGrey);
  EXPECT_EQ(Widget<QLineEdit>("txtWeight")->text(), "65");
  EXPECT_EQ(ShownColour("cboMData(1)"), kCyan);
  ExpectEverySlotLineFits();
  EXPECT_TRUE(Widget<QComboBox>("cboWeapon(0)")->isVisible());
  EXPECT_FALSE(Widget<QComboBox>("cboWeapon(1)")->isVisible());
  EXPECT_EQ(Widget<QLabel>("lblWeapon(0)")->text(), "弾薬：AC20/右胴");
  EXPECT_EQ(Spoken("cboWeapon(0)"), "弾薬：AC20/右胴");

  // A structure hit on the centre torso: front and rear both in structure.
  Pick("cboMData(1)", 3);
  EXPECT_EQ(Widget<QComboBox>("cboMData(1)")->currentText(), "3");
  EXPECT_EQ(Widget<QComboBox>("cboMData(2)")->currentIndex(), 3);
  EXPECT_EQ(ShownColour("cboMData(1)"), kYellow);
  EXPECT_EQ(ShownColour("cboMData(2)"), kYellow);
  EXPECT_EQ(ShownColour("cboMData(3)"), kCyan);

  // The AC20 bin fired dry.
  Pick("cboWeapon(0)", 0);
  EXPECT_EQ(Widget<QComboBox>("cboWeapon(0)")->currentText(), "0");
  EXPECT_EQ(ShownColour("cboWeapon(0)"), kRed);

  // An engine hit.
  DoubleClick("lstBody(1)", 0);
  EXPECT_EQ(Widget<QListWidget>("lstBody(1)")->item(0)->text(), "1-1：致命的命中");
  EXPECT_TRUE(Widget<QCheckBox>("chkEngine(0)")->isChecked());
  EXPECT_FALSE(Widget<QCheckBox>("chkEngine(1)")->isChecked());
  EXPECT_EQ(Widget<QLabel>("lblStatus")->text().split('\n').value(0), "熱＋5点");
  EXPECT_EQ(form_.Sheet().lblStatus->Caption(), U"熱＋5点\r\nジャイロ正常\r\nセンサー正常");

  if (const char* path = std::getenv("RK_SCREENSHOT")) {
    EXPECT_TRUE(window_->grab().save(QString::fromLocal8Bit(path), "PNG")) << path;
  }

  Press("cmdSelect");
  EXPECT_EQ(Widget<QPushButton>("cmdSelect")->text(), "選択");
  EXPECT_TRUE(Widget<QComboBox>("cboName")->isEnabled());
  EXPECT_EQ(ShownColour("cboName"), kCyan);
  EXPECT_EQ(ShownColour("cboMData(1)"), kCyan);
  EXPECT_EQ(Widget<QComboBox>("cboMData(1)")->count(), 0);
  EXPECT_FALSE(Widget<QComboBox>("cboWeapon(0)")->isVisible());
  EXPECT_EQ(Widget<QListWidget>("lstBody(1)")->item(0)->text(), "1-1：エンジン");
  EXPECT_FALSE(Widget<QCheckBox>("chkEngine(0)")->isChecked());

  Press("cmdEnd");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(form_.GetWindow().Unloaded());
}

TEST_F(WindowTest, TheLongestSlotLinesShowWhole) {
  ExpectEverySlotLineFits();  // the templates
  Press("cmdSelect");         // the first mech: forearm, half-ton MG, LRM20 ammunition
  ASSERT_EQ(Widget<QListWidget>("lstBody(3)")->item(0)->text(), "1-1：Ammo(MG)x0.5");
  ExpectEverySlotLineFits();
}

}  // namespace
}  // namespace rk::test
