// ShowMechSheet then ClearSheet for every mech of the shipped roster, and for
// the largest sheet the data model allows, on in-memory controls.
#include <benchmark/benchmark.h>

#include "console/memory/MemoryPlatform.h"
#include "sheet/RecordSheet.h"
#include "support/DataFiles.h"
#include "support/LargestMech.h"
#include "support/SheetOnPlatform.h"

namespace rk::bench {
namespace {

void MemoryShowClearRoster(benchmark::State& state) {
  MemoryPlatform platform;
  SheetOnPlatform sheet(platform);
  const int mechs = sheet.LoadRoster(RosterFolder());
  if (mechs == 0) {
    state.SkipWithError("the shipped roster did not load");
    return;
  }
  for (auto _ : state) {
    for (int r = 0; r < mechs; ++r) {
      sheet.Names().SetListIndex(r);
      ShowMechSheet(sheet.Sheet());
      ClearSheet(sheet.Sheet());
    }
  }
  state.counters["mechs"] = mechs;
  state.counters["per_mech"] = benchmark::Counter(mechs, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(MemoryShowClearRoster)->Name("Memory/ShowClear/roster")->Unit(benchmark::kMicrosecond)->UseRealTime();

void MemoryShowClearLargest(benchmark::State& state) {
  MemoryPlatform platform;
  SheetOnPlatform sheet(platform);
  sheet.Base().MechTable[0] = LargestMech();
  sheet.Names().AddItem(sheet.Base().MechTable[0].sName);
  sheet.Names().SetListIndex(0);
  for (auto _ : state) {
    ShowMechSheet(sheet.Sheet());
    state.PauseTiming();
    const bool largest = sheet.Sheet().cboMData[10]->ListCount() == kLargestTrackEntries &&
                         sheet.Sheet().cboWeapon[5]->ListCount() == kLargestCounterEntries;
    state.ResumeTiming();
    if (!largest) {
      state.SkipWithError("the sheet is not the largest one");
      break;
    }
    ClearSheet(sheet.Sheet());
  }
}
BENCHMARK(MemoryShowClearLargest)->Name("Memory/ShowClear/largest")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
