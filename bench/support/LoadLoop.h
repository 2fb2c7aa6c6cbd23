#pragma once
// The timed part of loading a full table into the window's selectors, the
// same on every platform.

#include <benchmark/benchmark.h>

#include "console/form/FrmMData.h"
#include "console/platform/Platform.h"
#include "support/DataFiles.h"

namespace rk::bench {

// Whether `file` loads as a full table of good lines. Checked on in-memory
// controls, where a message would not wait for a player.
bool LoadsAsFullTable(const FullDataFile& file);

// LoadMechData of `file` into the shown form's emptied selectors, once per
// iteration; emptying them is not timed.
void TimeLoadMechData(benchmark::State& state, const FullDataFile& file, FrmMData& form, Platform& platform);

}  // namespace rk::bench
