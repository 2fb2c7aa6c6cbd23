#include "console/platform/web/ListWindow.h"

#include <algorithm>

namespace rk::web {

std::vector<int> ShownEntries(int count, int selected) {
  std::vector<int> shown;
  if (count <= 0) return shown;
  if (count <= kWholeListEntries) {
    shown.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) shown[static_cast<std::size_t>(k)] = k;
    return shown;
  }
  const int last = count - 1;
  const int step = (last + kListLandmarks - 2) / (kListLandmarks - 1);
  // Every entry lies within half a step of a landmark, so the window around
  // that landmark reaches it.
  const int reach = (step + 1) / 2;
  // The window around the selected entry; none without a selection.
  int from = 0;
  int to = -1;
  if (selected >= 0 && selected <= last) {
    from = std::max(0, selected - reach);
    to = std::min(last, selected + reach);
  }
  shown.reserve(static_cast<std::size_t>(kListLandmarks + to - from + 1));
  for (int landmark = 0; landmark < from; landmark += step) shown.push_back(landmark);
  for (int k = from; k <= to; ++k) shown.push_back(k);
  for (int landmark = to < 0 ? 0 : (to / step + 1) * step; landmark < last; landmark += step) {
    shown.push_back(landmark);
  }
  if (shown.back() != last) shown.push_back(last);
  return shown;
}

}  // namespace rk::web
