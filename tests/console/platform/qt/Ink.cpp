/*
 * Measures where dark marks lie on a lighter background. Neighbouring rows with ink form a band,
 * InkBox unites the bands into one rectangle, and FreeInk draws text on an empty canvas to measure
 * it the same way.
 */
#include "console/platform/qt/Ink.h"

#include <QPainter>

#include <algorithm>

#include "console/platform/qt/MostCommonColour.h"

namespace rk::test {

std::vector<InkBand> InkBands(const QImage& image, const QRect& area) {
  const int back = qGray(MostCommonColour(image, area).rgb());
  std::vector<InkBand> bands;
  bool inBand = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    // Starts inverted, so a row without ink keeps right below left: for columns 10 to 19 that is
    // 20 and 9.
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int x = area.left(); x <= area.right(); ++x) {
      // On a background of grey 240, pixels below 144 count. With a background of 96 or darker,
      // none can.
      if (qGray(image.pixel(x, y)) < back - 96) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    const bool inked = right >= left;
    if (inked && !inBand) bands.push_back(InkBand{y, y, left, right});
    if (inked) {
      InkBand& band = bands.back();
      band.bottom = y;
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right);
    }
    inBand = inked;
  }
  return bands;
}

QRect InkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (const InkBand& band : InkBands(image, area)) {
    box |= QRect(QPoint(band.left, band.top), QPoint(band.right, band.bottom));
  }
  return box;
}

QRect FreeInk(const QFont& font, const QString& text, const QColor& back, const QColor& fore, qreal scale) {
  QImage canvas(QSize(400, 80) * scale, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(scale);
  canvas.fill(back);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(fore);
    painter.drawText(QPointF(20, 50), text);
  }
  return InkBox(canvas, canvas.rect());
}

}  // namespace rk::test
