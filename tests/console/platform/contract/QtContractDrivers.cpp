/*
 * Runs the contract tests on the in-memory and Qt platforms.
 */
#include "console/platform/contract/PlayerDriver.h"

namespace rk::test {

std::vector<NamedDriver> ContractDrivers() { return {{"Memory", &MakeMemoryDriver}, {"Qt", &MakeQtDriver}}; }

}  // namespace rk::test
