/*
 * Keeps the ammunition bins' counters, whose entries run from "0" upwards so that a position
 * equals the rounds left. Filling selects the full count, and the click rule colours by position
 * alone.
 */
#include "sheet/AmmoCounter.h"

#include <vector>

#include "mechdata/NumberReading.h"
#include "sheet/Look.h"
#include "sheet/SheetWindow.h"

namespace rk {
namespace {

bool IsBin(int bin) { return bin >= 0 && bin < kAmmoBinCount; }

// What a counter shows of the rounds left.
constexpr Look kEmptyBinLook{colours::kRed, U"弾切れ"};
constexpr Look kRoundsLeftLook{colours::kWindowBackground, U"残弾あり"};

}  // namespace

void HideAmmoBins(SheetWindow& w, BinEntries entries) {
  for (int i = 0; i < kAmmoBinCount; ++i) {
    w.lblWeapon[i]->SetVisible(false);
    if (entries == BinEntries::Emptied) w.cboWeapon[i]->Clear();
    w.cboWeapon[i]->SetVisible(false);
  }
}

// Appends without clearing, so the counter must already be empty or positions stop matching
// rounds.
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
  // A count of 3 gives "0" to "3" and selects position 3.
  counter.SetListIndex(counter.ListCount() - 1);
}

void AmmoCounterClick(SheetWindow& w, std::int16_t index) {
  if (!IsBin(index)) return;
  DropDownList& counter = *w.cboWeapon[index];
  // A counter with no selection also gets the rounds-left look.
  ShowLook(counter, counter.ListIndex() == 0 ? kEmptyBinLook : kRoundsLeftLook);
}

}  // namespace rk
