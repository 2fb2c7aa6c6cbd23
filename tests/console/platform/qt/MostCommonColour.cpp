/*
 * Counts the area's pixels by colour in a sorted map, then picks the highest count.
 */
#include "console/platform/qt/MostCommonColour.h"

#include <QMap>

namespace rk::test {

QColor MostCommonColour(const QImage& image, const QRect& area) {
  QMap<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  QRgb most = 0;
  int best = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    // Keys ascend, and only a strictly higher count replaces the best, so a tie keeps the first.
    if (it.value() > best) {
      best = it.value();
      most = it.key();
    }
  }
  return QColor::fromRgb(most);
}

}  // namespace rk::test
