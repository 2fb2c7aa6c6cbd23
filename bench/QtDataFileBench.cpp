// LoadMechData of a full table, 201 lines, on Qt widgets offscreen.
#include <benchmark/benchmark.h>

#include "console/memory/MemoryPlatform.h"
#include "console/qt/QtPlatform.h"
#include "support/DataFiles.h"
#include "support/QtSettle.h"
#include "support/SheetOnPlatform.h"

namespace rk::bench {
namespace {

void QtLoadMechData(benchmark::State& state) {
  FullDataFile file(kMechTableSize);
  {
    // A message box would wait for a player; make sure none comes up.
    MemoryPlatform memory;
    SheetOnPlatform check(memory);
    if (check.LoadRoster(file.Folder()) != kMechTableSize || !memory.Messages().empty()) {
      state.SkipWithError("the generated file did not load as 201 good lines");
      return;
    }
  }
  QtPlatform platform;
  SheetOnPlatform sheet(platform);
  ShowAndSettle(sheet.Form());
  for (auto _ : state) {
    state.PauseTiming();
    sheet.Codes().Clear();
    sheet.Names().Clear();
    state.ResumeTiming();
    sheet.LoadRoster(file.Folder());
  }
  state.counters["lines"] = kMechTableSize;
}
BENCHMARK(QtLoadMechData)->Name("Qt/LoadMechData/201")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
