// Every caption of the real window is legible and shows whole: labels,
// buttons and the frame, at design and with a sheet's own captions in them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "console/form/Layout.h"
#include "console/platform/qt/Ink.h"
#include "console/platform/qt/JapaneseFace.h"
#include "console/platform/qt/MostCommonColour.h"
#include "console/platform/qt/QtTextLine.h"
#include "app/desktop/WindowFixture.h"

namespace rk::test {
namespace {

const char* Named(const QWidget& widget) { return qPrintable(widget.objectName()); }

class WindowCaptionTest : public WindowFixture {
 protected:
  // The label's lines drawn as the label draws them, on a canvas with room
  // all round: no ink may land outside the label, and the label on screen
  // must show the same ink.
  void ExpectLabelFits(QLabel& label) {
    if (label.text().isEmpty()) return;
    const QImage shown = label.grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    const int pad = 8;
    QImage canvas(shown.size() + QSize(2 * pad, 2 * pad) * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(MostCommonColour(shown));
    {
      QPainter painter(&canvas);
      painter.translate(pad, pad);
      painter.setFont(label.font());
      painter.setPen(label.palette().color(QPalette::WindowText));
      const QStringList lines = label.text().split('\n');
      const TextRows rows = SpecOf(*FindControlRow(label.objectName().toStdString()), nullptr).rows;
      for (int i = 0; i < lines.size(); ++i) DrawTextLine(painter, LabelRow(label.contentsRect(), i, rows), lines[i]);
    }
    const QRect inside(QPoint(pad, pad) * scale, shown.size());
    const QRect ink = InkBox(canvas, canvas.rect());
    EXPECT_FALSE(ink.isEmpty()) << Named(label);
    EXPECT_TRUE(inside.contains(ink)) << Named(label) << ": " << qPrintable(label.text()) << " inks "
                                      << ink.width() << "x" << ink.height() << " at (" << ink.x() - inside.x()
                                      << ", " << ink.y() - inside.y() << ") in " << shown.width() << "x"
                                      << shown.height();
    EXPECT_EQ(InkBox(shown, shown.rect()), InkBox(canvas, inside).translated(-inside.topLeft())) << Named(label);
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
  // controls it holds: its ink, drawn by the frame alone, is as tall and as
  // wide as the title drawn freely and clear of every control inside. The
  // box's edge runs above the captions inside it.
  void ExpectFrameCaptionFits(QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    EXPECT_TRUE(frame.rect().contains(label));

    const QColor back = frame.palette().color(QPalette::Window);
    const qreal scale = window_->devicePixelRatioF();
    QImage alone(frame.size() * scale, QImage::Format_ARGB32_Premultiplied);
    alone.setDevicePixelRatio(scale);
    alone.fill(back);
    frame.render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
    // The top half above the title's columns holds the title and no border.
    const QRect titleArea = QRect(label.left(), 0, label.width(), frame.height() / 2);
    const QRect ink = InkBox(alone, QRect(titleArea.topLeft() * scale, titleArea.size() * scale));
    ASSERT_FALSE(ink.isEmpty());
    const QRect free = FreeInk(frame.font(), frame.title(), back, frame.palette().color(QPalette::WindowText), scale);
    EXPECT_EQ(ink.size(), free.size()) << "the title is cut";
    // The box's top edge: the first row, right of the title, that is not
    // background. It must run above the captions of the labels inside.
    const int middle = qRound(frame.width() / 2.0 * scale);
    int edge = ink.bottom() + 1;
    while (edge < alone.height() && alone.pixel(middle, edge) == back.rgb()) ++edge;
    ASSERT_LT(edge, alone.height()) << "no top edge found";
    for (QWidget* inside : frame.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect place(inside->geometry().topLeft() * scale, inside->size() * scale);
      EXPECT_FALSE(ink.intersects(place)) << "title under " << Named(*inside) << ": title ink rows " << ink.top()
                                          << ".." << ink.bottom() << ", control from row " << place.top();
      if (auto* label = qobject_cast<QLabel*>(inside)) {
        const QImage caption = label->grab().toImage();
        const int captionTop = place.top() + InkBox(caption, caption.rect()).top();
        EXPECT_LT(edge, captionTop) << "the box's edge runs through " << Named(*label) << ": edge at row " << edge
                                    << ", caption from row " << captionTop;
      }
    }
  }

  void ExpectEveryCaptionFits() {
    for (QLabel* label : window_->findChildren<QLabel*>()) ExpectLabelFits(*label);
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
    if (!ExpectedFamily().isEmpty()) {
      EXPECT_EQ(shown.family(), ExpectedFamily()) << row.name << ": is the run's font package installed?";
    }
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
