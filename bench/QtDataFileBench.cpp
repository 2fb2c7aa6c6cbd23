// LoadMechData of a full table, 201 lines, into the window's selectors on Qt
// widgets offscreen.
#include <benchmark/benchmark.h>

#include "console/FrmMData.h"
#include "console/memory/MemoryPlatform.h"
#include "console/qt/QtPlatform.h"
#include "mechdata/LoadMechData.h"
#include "support/DataFiles.h"
#include "support/QtSettle.h"

namespace rk::bench {
namespace {

void QtLoadMechData(benchmark::State& state) {
  FullDataFile file(kMechTableSize);
  {
    // A message box would wait for a player; make sure none comes up.
    MemoryPlatform memory;
    FrmMData check(memory, file.Folder());
    check.Show();
    if (memory.Find<DropDownList>("cboCode")->ListCount() != kMechTableSize || !memory.Messages().empty()) {
      state.SkipWithError("the generated file did not load as 201 good lines");
      return;
    }
  }
  QtPlatform platform;
  FrmMData form(platform, file.Folder());
  ShowAndSettle(form);
  auto& cboCode = static_cast<DropDownList&>(*form.Find("cboCode"));
  auto& cboName = static_cast<DropDownList&>(*form.Find("cboName"));
  for (auto _ : state) {
    state.PauseTiming();
    cboCode.Clear();
    cboName.Clear();
    state.ResumeTiming();
    LoadMechData(file.Folder(), *form.Sheet().mBase, cboCode, cboName, platform);
  }
  state.counters["lines"] = kMechTableSize;
}
BENCHMARK(QtLoadMechData)->Name("Qt/LoadMechData/201")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
