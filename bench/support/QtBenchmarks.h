#pragma once
// Benchmarks whose list is known only once the roster has been read.

#include <vector>

#include "console/platform/Text.h"

namespace rk::bench {

// One select-and-reselect benchmark per mech of the roster, by code.
void RegisterPerMechBenchmarks(const std::vector<Text>& codes);

}  // namespace rk::bench
