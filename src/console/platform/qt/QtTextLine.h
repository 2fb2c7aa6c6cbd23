#pragma once
// One line of text set on a row of the layout, the same in every Japanese
// face: its ideographs stand in the middle of the row, and a line wider than
// the row is narrowed to fit it.

#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

namespace rk {

// The row that line `index` of a label stands on, within the label's `box`:
// the first as high as a one-line label, each next one a row pitch lower, so
// the three status lines sit beside the three rows of hit boxes in every face
// and at every scale. (The faces' own line spacing is 13 pixels in IPA Gothic
// and 18 in Noto Sans CJK; the rows are 16 apart.)
QRectF LabelRow(const QRect& box, int index);

// Draws `text` from the left edge of `row`, with the painter's font and pen,
// its ideographs in the middle of the row whatever the face's own line box;
// narrowed to the row's width when it is wider.
void DrawTextLine(QPainter& painter, const QRectF& row, const QString& text);

}  // namespace rk
