// LoadMechData of a full table, 201 lines, on in-memory controls.
#include <benchmark/benchmark.h>

#include "console/memory/MemoryPlatform.h"
#include "support/DataFiles.h"
#include "support/SheetOnPlatform.h"

namespace rk::bench {
namespace {

void MemoryLoadMechData(benchmark::State& state) {
  FullDataFile file(kMechTableSize);
  MemoryPlatform platform;
  SheetOnPlatform sheet(platform);
  for (auto _ : state) {
    state.PauseTiming();
    sheet.Codes().Clear();
    sheet.Names().Clear();
    state.ResumeTiming();
    if (sheet.LoadRoster(file.Folder()) != kMechTableSize || !platform.Messages().empty()) {
      state.SkipWithError("the generated file did not load as 201 good lines");
      break;
    }
  }
  state.counters["lines"] = kMechTableSize;
}
BENCHMARK(MemoryLoadMechData)->Name("Memory/LoadMechData/201")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
