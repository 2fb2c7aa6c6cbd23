// LoadMechData of a full table, 201 lines, into the window's selectors on
// in-memory controls.
#include <benchmark/benchmark.h>

#include "console/form/FrmMData.h"
#include "console/platform/memory/MemoryPlatform.h"
#include "support/DataFiles.h"
#include "support/LoadLoop.h"

namespace rk::bench {
namespace {

void MemoryLoadMechData(benchmark::State& state) {
  FullDataFile file(kMechTableSize);
  if (!LoadsAsFullTable(file)) {
    state.SkipWithError("the generated file did not load as 201 good lines");
    return;
  }
  MemoryPlatform platform;
  FrmMData form(platform, file.Folder());
  form.Show();
  TimeLoadMechData(state, file, form, platform);
}
BENCHMARK(MemoryLoadMechData)->Name("Memory/LoadMechData/201")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
