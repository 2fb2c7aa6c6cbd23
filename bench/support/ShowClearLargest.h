#pragma once
// The largest sheet built and cleared over and over, the same on every
// platform; `settle` lets the widgets catch up after each step (a no-op on
// in-memory controls).

#include <benchmark/benchmark.h>

#include "console/form/FrmMData.h"
#include "sheet/RecordSheet.h"
#include "support/LargestMech.h"

namespace rk::bench {

template <typename SettleFn>
void TimeShowClearLargest(benchmark::State& state, FrmMData& form, SettleFn settle) {
  SheetWindow& w = form.Sheet();
  w.mBase->MechTable[w.cboName->ListIndex()] = LargestMech();
  for (auto _ : state) {
    ShowMechSheet(w);
    settle();
    state.PauseTiming();
    const bool largest = w.cboMData[10]->ListCount() == kLargestTrackEntries &&
                         w.cboWeapon[5]->ListCount() == kLargestCounterEntries;
    state.ResumeTiming();
    if (!largest) {
      state.SkipWithError("the sheet is not the largest one");
      break;
    }
    ClearSheet(w);
    settle();
  }
}

}  // namespace rk::bench
