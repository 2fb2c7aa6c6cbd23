// A data file of one to three mechs, then a game played on the window form:
// picks on tracks and counters, double-clicks on slot lines, Select and
// Reselect. The input layout is described in tests/support/SheetSession.h.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "support/ScratchFolder.h"
#include "support/SheetSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One program folder per fuzzing process; KOVA.txt is rewritten per input.
  static const rk::test::ScratchFolder folder;
  const std::string broken =
      rk::test::PlaySheetScript(std::string_view(reinterpret_cast<const char*>(data), size), folder);
  if (!broken.empty()) {
    std::fprintf(stderr, "broken: %s\n", broken.c_str());
    __builtin_trap();
  }
  return 0;
}
