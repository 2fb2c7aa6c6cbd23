#include <iconv.h>

#include <cerrno>
#include <cstdint>

#include "mechdata/Cp932Characters.h"

namespace rk {
namespace {

// glibc's "CP932" is Microsoft's table (0x8160 is U+FF5E, rows 13 and 89..92,
// 115..119 included), unlike its "SHIFT_JIS".
class Cp932Converter {
 public:
  Cp932Converter() : cd_(iconv_open("UTF-32LE", "CP932")) {}
  ~Cp932Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Cp932Converter(const Cp932Converter&) = delete;
  Cp932Converter& operator=(const Cp932Converter&) = delete;

  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<char32_t> Decode(std::string_view bytes) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {};
    for (std::size_t i = 0; i < bytes.size() && i < 2; ++i) in[i] = bytes[i];
    unsigned char utf32[8] = {};
    char* inPtr = in;
    std::size_t inLeft = bytes.size() < 2 ? bytes.size() : 2;
    char* outPtr = reinterpret_cast<char*>(utf32);
    std::size_t outLeft = sizeof utf32;
    const std::size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
    // EINVAL is a lead byte still waiting for its trail: no character yet.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 || outLeft != sizeof utf32 - 4) return {};
    return static_cast<char32_t>(utf32[0] | (utf32[1] << 8) | (utf32[2] << 16) |
                                 (static_cast<std::uint32_t>(utf32[3]) << 24));
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<char32_t> Cp932Character(std::string_view bytes) {
  // The program runs on one thread; one converter serves every file.
  static Cp932Converter converter;
  if (!converter.Usable() || bytes.empty() || bytes.size() > 2) return {};
  return converter.Decode(bytes);
}

// Each character is looked up on its own: the walk reads them all.
std::optional<Text> Cp932Characters(std::string_view) { return {}; }

}  // namespace rk
