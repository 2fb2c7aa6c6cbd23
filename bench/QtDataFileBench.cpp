// LoadMechData of a full table, 201 lines, into the window's selectors on Qt
// widgets offscreen.
#include <benchmark/benchmark.h>

#include "console/form/FrmMData.h"
#include "console/platform/qt/QtPlatform.h"
#include "support/DataFiles.h"
#include "support/LoadLoop.h"
#include "support/QtSettle.h"

namespace rk::bench {
namespace {

void QtLoadMechData(benchmark::State& state) {
  FullDataFile file(kMechTableSize);
  // A message box would wait for a player; make sure none comes up.
  if (!LoadsAsFullTable(file)) {
    state.SkipWithError("the generated file did not load as 201 good lines");
    return;
  }
  QtPlatform platform;
  FrmMData form(platform, file.Folder());
  ShowAndSettle(form);
  TimeLoadMechData(state, file, form, platform);
}
BENCHMARK(QtLoadMechData)->Name("Qt/LoadMechData/201")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
