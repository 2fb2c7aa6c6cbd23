/*
 * Runs the contract tests on the in-memory and web platforms.
 */
#include "console/platform/contract/PlayerDriver.h"

namespace rk::test {

std::vector<NamedDriver> ContractDrivers() { return {{"Memory", &MakeMemoryDriver}, {"Web", &MakeWebDriver}}; }

}  // namespace rk::test
