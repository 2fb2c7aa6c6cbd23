/*
 * Checks a generated table by loading it into a throwaway form on in-memory controls, and times
 * repeated LoadMechData calls into the selectors and mech table of another form.
 */
#include "support/LoadLoop.h"

#include "console/platform/memory/MemoryPlatform.h"
#include "mechdata/LoadMechData.h"

namespace rk::bench {

bool LoadsAsFullTable(const FullDataFile& file) {
  MemoryPlatform memory;
  FrmMData check(memory, file.Folder());
  check.Show();
  return memory.Find<DropDownList>("cboCode")->ListCount() == kMechTableSize && memory.Messages().empty();
}

void TimeLoadMechData(benchmark::State& state, const FullDataFile& file, FrmMData& form, Platform& platform) {
  auto& cboCode = static_cast<DropDownList&>(*form.Find("cboCode"));
  auto& cboName = static_cast<DropDownList&>(*form.Find("cboName"));
  for (auto _ : state) {
    state.PauseTiming();
    cboCode.Clear();
    cboName.Clear();
    state.ResumeTiming();
    // The result is dropped here, so callers run LoadsAsFullTable on the file first.
    LoadMechData(file.Folder(), *form.Sheet().mBase, cboCode, cboName, platform);
  }
  state.counters["lines"] = kMechTableSize;
}

}  // namespace rk::bench
