#include <iconv.h>

#include <cerrno>

#include "mechdata/Cp932Characters.h"

namespace rk {
namespace {

// glibc's "CP932" is Microsoft's table (0x8160 is U+FF5E, rows 13 and 89..92,
// 115..119 included), unlike its "SHIFT_JIS". Its characters come out as the
// C library's wide characters, the UCS-4 it converts through: one step from
// the code page, where a named four-byte form such as "UTF-32LE" adds a step,
// with a buffer of its own between the two, and may load one more module.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "glibc's wide characters are UCS-4");

class Cp932Converter {
 public:
  Cp932Converter() : cd_(iconv_open("WCHAR_T", "CP932")) {}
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
    wchar_t wide[2] = {};
    char* inPtr = in;
    std::size_t inLeft = bytes.size() < 2 ? bytes.size() : 2;
    char* outPtr = reinterpret_cast<char*>(wide);
    std::size_t outLeft = sizeof wide;
    const std::size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
    // EINVAL is a lead byte still waiting for its trail: no character yet.
    const bool oneCharacter =
        result != static_cast<std::size_t>(-1) && inLeft == 0 && outLeft == sizeof wide - sizeof(wchar_t);
    if (!oneCharacter) return {};
    return static_cast<char32_t>(wide[0]);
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
