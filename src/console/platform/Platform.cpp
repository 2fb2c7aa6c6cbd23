/*
 * Converts a line given by its end points into a box that can place a control.
 */
#include "console/platform/Platform.h"

#include <algorithm>
#include <cstdlib>

namespace rk {

Rect LineBox(const LineSpec& line) {
  // Ends (100, 50) and (40, 50) with pen 15 give left 40, top 50, width 75, height 15.
  return Rect{std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::abs(line.x2 - line.x1) + line.pen,
              std::abs(line.y2 - line.y1) + line.pen};
}

ControlSpec SpecOfLine(const LineSpec& line) {
  ControlSpec spec;
  spec.name = line.name;
  spec.place = LineBox(line);
  return spec;
}

}  // namespace rk
