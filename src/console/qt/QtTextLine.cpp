#include "console/qt/QtTextLine.h"

#include <QFontMetricsF>
#include <QPainter>

namespace rk {
namespace {

constexpr int kRowTwips = 255;       // a one-line label's height
constexpr int kRowPitchTwips = 240;  // from one row of hit boxes to the next

}  // namespace

qreal CentredBaseline(const QFont& font, const QRectF& row) {
  // 国 fills the face's ideographic em box, as every kanji of the window
  // nearly does.
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(QStringLiteral("国"));
  return row.center().y() - ink.center().y();
}

QRectF LabelRow(const QRect& box, int index) {
  return QRectF(box.left(), box.top() + index * kRowPitchTwips / 15.0, box.width(), kRowTwips / 15.0);
}

void DrawTextLine(QPainter& painter, const QRectF& row, const QString& text) {
  if (text.isEmpty()) return;
  const qreal baseline = CentredBaseline(painter.font(), row);
  const qreal advance = QFontMetricsF(painter.font()).horizontalAdvance(text);
  if (advance <= row.width()) {
    painter.drawText(QPointF(row.left(), baseline), text);
    return;
  }
  // Noto Sans CJK sets kana full width where the laid-out face is
  // proportional: a caption can run a few pixels past its label.
  painter.save();
  painter.translate(row.left(), baseline);
  painter.scale(row.width() / advance, 1.0);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

}  // namespace rk
