#include "sheet/CriticalHits.h"

#include <algorithm>
#include <iterator>

#include "sheet/SheetWindow.h"
#include "sheet/SlotTable.h"

namespace rk {
namespace {

inline constexpr const char32_t* kHitMark = U"致命的命中";

// Status lines by number of hits; a count past the last row keeps the last.
const char32_t* const kEngineLines[] = {U"エンジン正常", U"熱＋5点", U"熱＋10点", U"メック破壊"};
const char32_t* const kGyroLines[] = {U"ジャイロ正常", U"操縦ロール＋3",
                                      U"ジャイロ破壊\u3000操縦ロール不可"};
const char32_t* const kSensorLines[] = {U"センサー正常", U"射撃修正＋2", U"武器使用不可"};
// One line for no hit and one for each box.
static_assert(std::size(kEngineLines) == kEngineBoxCount + 1);
static_assert(std::size(kGyroLines) == kGyroBoxCount + 1);
static_assert(std::size(kSensorLines) == kSensorBoxCount + 1);

template <std::size_t N>
const char32_t* LineFor(const char32_t* const (&lines)[N], int hits) {
  return lines[std::clamp(hits, 0, static_cast<int>(N) - 1)];
}

// Boxes are checked in index order; once all are checked a further hit
// lands on the last one again, so the count stays at its maximum.
template <std::size_t N>
void CheckNextBox(const std::array<CheckBox*, N>& boxes) {
  for (CheckBox* box : boxes) {
    if (!box->Checked()) {
      box->SetChecked(true);
      return;
    }
  }
  boxes[N - 1]->SetChecked(true);
}

template <std::size_t N>
int CountChecked(const std::array<CheckBox*, N>& boxes) {
  return static_cast<int>(std::count_if(boxes.begin(), boxes.end(),
                                        [](const CheckBox* box) { return box->Checked(); }));
}

}  // namespace

Text StatusText(int engineHits, int gyroHits, int sensorHits) {
  return Text(LineFor(kEngineLines, engineHits)) + U"\r\n" + LineFor(kGyroLines, gyroHits) +
         U"\r\n" + LineFor(kSensorLines, sensorHits);
}

void SlotListDblClick(SheetWindow& w, std::int16_t index) {
  if (index < 0 || index >= kBodyLocationCount) return;
  ListBox& list = *w.lstBody[index];
  const int n = list.ListIndex();
  if (n < 0) return;  // the double-click landed on no line

  const Text line = list.List(n);
  const std::size_t k = static_cast<std::size_t>(SlotPrefixLength(index));
  const Text content = line.size() > k ? line.substr(k) : Text();
  if (!content.empty()) {
    if (content == U"エンジン") {
      CheckNextBox(w.chkEngine);
    } else if (content == U"ジャイロ") {
      CheckNextBox(w.chkJyro);
    } else if (content == U"センサー") {
      CheckNextBox(w.chkCenser);
    }
    list.SetList(n, line.substr(0, k) + kHitMark);
  }
  w.lblStatus->SetCaption(
      StatusText(CountChecked(w.chkEngine), CountChecked(w.chkJyro), CountChecked(w.chkCenser)));
}

}  // namespace rk
