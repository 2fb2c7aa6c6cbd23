// Every caption of the real window is legible and shows whole: labels,
// buttons and the frame, at design and with a sheet's own captions in them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "console/Layout.h"
#include "console/qt/WindowFixture.h"

namespace rk::test {
namespace {

const char* Named(const QWidget& widget) { return qPrintable(widget.objectName()); }

// A Japanese gothic face: the laid-out one, or an installed sans-serif face
// that writes Japanese, never a Mincho.
bool IsJapaneseGothic(const QString& family) {
  if (family == QStringLiteral("ＭＳ Ｐゴシック")) return true;
  static const QRegularExpression gothic(QStringLiteral("Gothic|ゴシック|Sans"));
  return gothic.match(family).hasMatch() &&
         QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

class WindowCaptionTest : public WindowFixture {
 protected:
  // The label's text, set as the label sets it, inside the label's own box.
  void ExpectLabelFits(const QLabel& label) {
    if (label.text().isEmpty()) return;
    const QRect room = label.contentsRect();
    const QRect need = QFontMetrics(label.font()).boundingRect(room, int(label.alignment()), label.text());
    EXPECT_LE(need.width(), room.width()) << Named(label) << ": " << qPrintable(label.text());
    EXPECT_LE(need.height(), room.height()) << Named(label) << ": " << qPrintable(label.text());
  }

  // The caption within the part of the button its style leaves for text.
  void ExpectButtonFits(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect need =
        QFontMetrics(button.font()).boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
    EXPECT_TRUE(room.contains(need)) << Named(button) << ": " << qPrintable(button.text()) << " needs "
                                     << need.width() << "x" << need.height() << " in " << room.width()
                                     << "x" << room.height();
  }

  // The frame's title shows whole inside the frame and under none of the
  // controls it holds.
  void ExpectFrameCaptionFits(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const QFontMetrics metrics(frame.font());
    EXPECT_LE(metrics.horizontalAdvance(frame.title()), title.width());
    EXPECT_LE(metrics.height(), title.height());
    EXPECT_TRUE(frame.rect().contains(title));
    for (const QWidget* inside : frame.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      EXPECT_FALSE(title.intersects(inside->geometry())) << "title under " << Named(*inside);
    }
  }

  void ExpectEveryCaptionFits() {
    for (const QLabel* label : window_->findChildren<QLabel*>()) ExpectLabelFits(*label);
    for (const QPushButton* button : window_->findChildren<QPushButton*>()) ExpectButtonFits(*button);
    QGroupBox* frame = Widget<QGroupBox>("Frame1");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), "装備欄");
    ExpectFrameCaptionFits(*frame);
  }
};

TEST_F(WindowCaptionTest, LabelsWithAFontUseABoldGothicFaceAtTheirSize) {
  for (const ControlRow& row : ControlLayout()) {
    if (row.kind != ControlKind::Label || row.font == FontStyle::Default) continue;
    QLabel* label = Widget<QLabel>(row.name);
    ASSERT_TRUE(label);
    const QFontInfo shown(label->font());
    const double points = row.font == FontStyle::Bold9pt ? 9.0 : 11.25;
    EXPECT_TRUE(IsJapaneseGothic(shown.family())) << row.name << ": " << qPrintable(shown.family());
    EXPECT_TRUE(shown.bold()) << row.name;
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), points) << row.name;
  }
}

TEST_F(WindowCaptionTest, EveryCaptionFitsAtDesignAndWithASheet) {
  {
    SCOPED_TRACE("design");
    ExpectEveryCaptionFits();
  }
  // The first mech: two bins, whose labels take the ammunition captions.
  Press("cmdSelect");
  ASSERT_EQ(Widget<QPushButton>("cmdSelect")->text(), "再選択");
  ASSERT_TRUE(Widget<QLabel>("lblWeapon(1)")->isVisible());
  {
    SCOPED_TRACE(Widget<QComboBox>("cboCode")->currentText().toStdString());
    ExpectEveryCaptionFits();
  }
  // The second mech after an engine hit: a three-line status.
  Press("cmdSelect");
  Pick("cboName", 1);
  Press("cmdSelect");
  DoubleClick("lstBody(1)", 0);
  ASSERT_EQ(Widget<QLabel>("lblStatus")->text().count('\n'), 2);
  {
    SCOPED_TRACE("HM-1 with an engine hit");
    ExpectEveryCaptionFits();
  }
}

}  // namespace
}  // namespace rk::test
