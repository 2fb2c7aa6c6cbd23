// LoadMechData of a full table, 201 lines, into the window's selectors on
// in-memory controls.
#include <benchmark/benchmark.h>

#include "console/FrmMData.h"
#include "console/memory/MemoryPlatform.h"
#include "mechdata/LoadMechData.h"
#include "support/DataFiles.h"

namespace rk::bench {
namespace {

void MemoryLoadMechData(benchmark::State& state) {
  FullDataFile file(kMechTableSize);
  MemoryPlatform platform;
  FrmMData form(platform, file.Folder());
  form.Show();
  auto& cboCode = *platform.Find<DropDownList>("cboCode");
  auto& cboName = *platform.Find<DropDownList>("cboName");
  if (cboCode.ListCount() != kMechTableSize || !platform.Messages().empty()) {
    state.SkipWithError("the generated file did not load as 201 good lines");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    cboCode.Clear();
    cboName.Clear();
    state.ResumeTiming();
    LoadMechData(file.Folder(), *form.Sheet().mBase, cboCode, cboName, platform);
  }
  state.counters["lines"] = kMechTableSize;
}
BENCHMARK(MemoryLoadMechData)->Name("Memory/LoadMechData/201")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
