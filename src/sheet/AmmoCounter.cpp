#include "sheet/AmmoCounter.h"

#include <vector>

#include "mechdata/NumberReading.h"

namespace rk {
namespace {

bool IsBin(int bin) { return bin >= 0 && bin < kAmmoBinCount; }

// The colour of a counter and the same state in words for a screen reader,
// side by side so that they never part.
struct CounterLook {
  Colour colour;
  const char32_t* description;
};
constexpr CounterLook kEmptyBinLook{colours::kRed, U"弾切れ"};
constexpr CounterLook kRoundsLeftLook{colours::kWindowBackground, U"残弾あり"};

}  // namespace

void FillAmmoCounter(SheetWindow& w, std::int16_t bin, std::int16_t count) {
  if (!IsBin(bin)) return;
  const int n = count;
  if (n < 0) return;
  DropDownList& counter = *w.cboWeapon[bin];
  // One batch: a full SRM2 bin can hold 32768 entries.
  std::vector<Text> entries;
  entries.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) entries.push_back(DecimalText(k));
  counter.AddItems(entries);
  counter.SetListIndex(counter.ListCount() - 1);
}

void AmmoCounterClick(SheetWindow& w, std::int16_t index) {
  if (!IsBin(index)) return;
  DropDownList& counter = *w.cboWeapon[index];
  const CounterLook& look = counter.ListIndex() == 0 ? kEmptyBinLook : kRoundsLeftLook;
  counter.SetBackColor(look.colour);
  counter.SetDescription(look.description);
}

}  // namespace rk
