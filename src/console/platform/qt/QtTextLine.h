#pragma once
// One line of text set on a row of the layout, the same in every Japanese
// face: its ideographs stand in the middle of the row, and a line wider than
// the row is narrowed to fit it.

#include <QRect>
#include <QRectF>
#include <QString>

#include "console/platform/Platform.h"

class QPainter;

namespace rk {

// The row that line `index` of a label stands on, within the label's `box`,
// by the label's `rows` as laid out: the three status lines sit beside the
// three rows of hit boxes in every face and at every scale. (The faces' own
// line spacing is 13 pixels in IPA Gothic and 18 in Noto Sans CJK.)
QRectF LabelRow(const QRect& box, int index, const TextRows& rows);

// Draws `text` from the left edge of `row`, with the painter's font and pen,
// its ideographs in the middle of the row whatever the face's own line box;
// narrowed to the row's width when it is wider. A line that shaping would
// change is shaped even in a font that prefers no shaping.
void DrawTextLine(QPainter& painter, const QRectF& row, const QString& text);

}  // namespace rk
