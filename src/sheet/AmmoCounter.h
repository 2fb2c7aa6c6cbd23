#pragma once
// The six ammunition bins: a label and a round counter each, shown and
// hidden together.

#include <cstdint>

namespace rk {

struct SheetWindow;

constexpr int kAmmoBinCount = 6;

// What hiding the bins does to the counters' entries.
enum class BinEntries { Kept, Emptied };

// Hides the six bins, bin 0 first: each bin's label, then its counter.
// Emptied counters lose their entries between the two, while the label is
// already hidden and the counter not yet.
void HideAmmoBins(SheetWindow& w, BinEntries entries);

void FillAmmoCounter(SheetWindow& w, std::int16_t bin, std::int16_t count);
// The colour rule: the Click of cboWeapon(index).
void AmmoCounterClick(SheetWindow& w, std::int16_t index);

}  // namespace rk
