#pragma once
// The colour covering most of a picture, or of a part of it: a control's
// background as the screen shows it.

#include <QColor>
#include <QImage>
#include <QRect>

namespace rk::test {

// Pixels that differ in alpha alone count as one colour; of colours equally
// common, the lowest value wins, so the answer never depends on hashing.
QColor MostCommonColour(const QImage& image, const QRect& area);
inline QColor MostCommonColour(const QImage& image) { return MostCommonColour(image, image.rect()); }

}  // namespace rk::test
