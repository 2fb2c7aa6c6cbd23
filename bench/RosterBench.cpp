// Every mech of the shipped roster, and the largest sheet the data model
// allows, on the window's in-memory controls: the sheet's procedures alone,
// and "選択" then "再選択" pressed as the player presses them.
#include <benchmark/benchmark.h>

#include "console/form/FrmMData.h"
#include "console/platform/memory/MemoryPlatform.h"
#include "sheet/RecordSheet.h"
#include "support/DataFiles.h"
#include "support/ShowClearLargest.h"

namespace rk::bench {
namespace {

void PerMech(benchmark::State& state, int mechs) {
  state.counters["mechs"] = mechs;
  state.counters["per_mech"] = benchmark::Counter(mechs, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

void MemoryRoster(benchmark::State& state, bool pressButtons) {
  MemoryPlatform platform;
  FrmMData form(platform, RosterFolder());
  form.Show();
  auto& cboCode = *platform.Find<DropDownList>("cboCode");
  auto& cmdSelect = *platform.Find<MemoryPushButton>("cmdSelect");
  const int mechs = cboCode.ListCount();
  if (mechs == 0 || !platform.Messages().empty()) {
    state.SkipWithError("the shipped roster did not load cleanly");
    return;
  }
  for (auto _ : state) {
    for (int r = 0; r < mechs; ++r) {
      cboCode.SetListIndex(r);  // the paired name list follows
      if (pressButtons) {
        cmdSelect.PlayerClick();
        cmdSelect.PlayerClick();
      } else {
        ShowMechSheet(form.Sheet());
        ClearSheet(form.Sheet());
      }
    }
  }
  PerMech(state, mechs);
}
BENCHMARK_CAPTURE(MemoryRoster, procedures, false)
    ->Name("Memory/ShowClear/roster")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(MemoryRoster, buttons, true)
    ->Name("Memory/SelectReselect/roster")->Unit(benchmark::kMicrosecond)->UseRealTime();

void MemoryShowClearLargest(benchmark::State& state) {
  MemoryPlatform platform;
  FrmMData form(platform, RosterFolder());
  form.Show();
  TimeShowClearLargest(state, form, [] {});
}
BENCHMARK(MemoryShowClearLargest)->Name("Memory/ShowClear/largest")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
