#pragma once
// The ink of a picture: pixels well darker than the background, which is the
// colour covering most of the area looked at. Text and lines are ink.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace rk::test {

// A run of inked rows, with the columns its ink spans; in pixels of the image.
struct InkBand {
  int top = 0;
  int bottom = 0;  // inclusive
  int left = 0;
  int right = 0;   // inclusive
  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
  double Middle() const { return (top + bottom + 1) / 2.0; }
};

// The separate runs of inked rows within `area`, top to bottom.
std::vector<InkBand> InkBands(const QImage& image, const QRect& area);
inline std::vector<InkBand> InkBands(const QImage& image) { return InkBands(image, image.rect()); }

// The box around all the ink within `area`; an empty QRect when there is none.
QRect InkBox(const QImage& image, const QRect& area);

// The ink box of `text` drawn in `font` with room all round, in `fore` on
// `back`, at a device pixel ratio of `scale`: what the text inks when nothing
// cuts it.
QRect FreeInk(const QFont& font, const QString& text, const QColor& back, const QColor& fore, qreal scale);

}  // namespace rk::test
