#pragma once
// The round counters of the six ammunition bins.

#include <cstdint>

#include "sheet/SheetWindow.h"

namespace rk {

constexpr int kAmmoBinCount = 6;

void FillAmmoCounter(SheetWindow& w, std::int16_t bin, std::int16_t count);
// The colour rule: the Click of cboWeapon(index).
void AmmoCounterClick(SheetWindow& w, std::int16_t index);

}  // namespace rk
