// ShowMechSheet then ClearSheet for every mech of the shipped roster on Qt
// widgets offscreen: the procedures alone, and with the widgets repainted
// after each, as the player sees them.
#include <benchmark/benchmark.h>

#include "console/qt/QtPlatform.h"
#include "sheet/RecordSheet.h"
#include "support/DataFiles.h"
#include "support/QtBenchmarks.h"
#include "support/QtSettle.h"
#include "support/SheetOnPlatform.h"

namespace rk::bench {
namespace {

void QtShowClearRoster(benchmark::State& state, bool repaint) {
  QtPlatform platform;
  SheetOnPlatform sheet(platform);
  const int mechs = sheet.LoadRoster(RosterFolder());
  if (mechs == 0) {
    state.SkipWithError("the shipped roster did not load");
    return;
  }
  ShowAndSettle(sheet.Form());
  for (auto _ : state) {
    for (int r = 0; r < mechs; ++r) {
      sheet.Names().SetListIndex(r);
      ShowMechSheet(sheet.Sheet());
      if (repaint) Settle();
      ClearSheet(sheet.Sheet());
      if (repaint) Settle();
    }
  }
  state.counters["mechs"] = mechs;
  state.counters["per_mech"] = benchmark::Counter(mechs, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(QtShowClearRoster, procedures, false)
    ->Name("Qt/ShowClear/roster")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(QtShowClearRoster, repainted, true)
    ->Name("Qt/ShowClear+paint/roster")->Unit(benchmark::kMillisecond)->UseRealTime();

void QtShowClearOne(benchmark::State& state, int r) {
  QtPlatform platform;
  SheetOnPlatform sheet(platform);
  if (sheet.LoadRoster(RosterFolder()) <= r) {
    state.SkipWithError("the shipped roster did not load");
    return;
  }
  ShowAndSettle(sheet.Form());
  sheet.Names().SetListIndex(r);
  for (auto _ : state) {
    ShowMechSheet(sheet.Sheet());
    Settle();
    ClearSheet(sheet.Sheet());
    Settle();
  }
}

}  // namespace

void RegisterPerMechBenchmarks(const std::vector<Text>& codes) {
  for (int r = 0; r < static_cast<int>(codes.size()); ++r) {
    const std::string name = "Qt/SelectReselect/" + std::to_string(r) + ":" + ToUtf8(codes[r]);
    benchmark::RegisterBenchmark(name.c_str(), QtShowClearOne, r)
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.05);
  }
}

}  // namespace rk::bench
