#include "console/platform/qt/QtTextLine.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace rk {
namespace {

// Japanese faces draw their ideographs in an em box whose foot stands 0.12 em
// below the baseline (the ideographic baseline of OpenType), so the box's
// middle is 0.38 em above it. Reading it from a glyph instead would load one
// more glyph in every font at start-up.
constexpr qreal kIdeographMiddleEm = 0.38;

// The baseline that puts the middle of an ideograph in the middle of `row`.
// The faces' own line boxes differ by a third of their size (IPA Gothic's is
// its em, Noto Sans CJK's far taller), so the box cannot be what is centred.
// The size comes from the font as the toolkit sizes it for the device: asking
// the font's engine would load one for plain Latin in every font.
qreal CentredBaseline(const QFont& font, const QPaintDevice& device, const QRectF& row) {
  const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * device.logicalDpiY() / 72.0;
  return row.center().y() + kIdeographMiddleEm * pixels;
}

// Whether the toolkit might draw `text` otherwise unshaped than shaped: it
// holds a combining mark or a tone letter, which the faces that need no
// shaping compose with their neighbours, or a character the face lacks, which
// comes from another face.
bool NeedsShaping(const QFontMetricsF& metrics, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isMark(c) || (c >= 0x02E5 && c <= 0x02E9) || !metrics.inFontUcs4(c)) return true;
  }
  return false;
}

}  // namespace

QRectF LabelRow(const QRect& box, int index, const TextRows& rows) {
  return QRectF(box.left(), box.top() + index * rows.pitch / double(kTwipsPerPixel), box.width(),
                rows.height / double(kTwipsPerPixel));
}

void DrawTextLine(QPainter& painter, const QRectF& row, const QString& text) {
  if (text.isEmpty()) return;
  const QFont font = painter.font();
  if ((font.styleStrategy() & QFont::PreferNoShaping) && NeedsShaping(QFontMetricsF(font), text)) {
    QFont shaped = font;
    shaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    painter.setFont(shaped);
    DrawTextLine(painter, row, text);
    painter.setFont(font);
    return;
  }
  // On a whole device pixel: glyphs drawn between pixels are drawn anew for
  // every fraction, where whole ones come from the toolkit's glyph cache.
  const QPaintDevice& device = *painter.device();
  const qreal scale = device.devicePixelRatioF();
  const qreal baseline = qRound(CentredBaseline(painter.font(), device, row) * scale) / scale;
  // A line is no wider than its characters at the face's widest advance,
  // which the face rounds to a whole pixel (hence one more). Short lines
  // pass on that alone: measuring lays the line out as drawing it does.
  const QFontMetricsF metrics(painter.font());
  const qreal advance = text.size() * (metrics.maxWidth() + 1) <= row.width() ? 0 : metrics.horizontalAdvance(text);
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
