// Any bytes as the content of KOVA.txt: any encoding, line ends, lengths.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "support/LoadInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken =
      rk::test::BrokenLoadInvariant(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "broken: %s\n", broken.c_str());
    __builtin_trap();
  }
  return 0;
}
