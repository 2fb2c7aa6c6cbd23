#include "mechdata/DataFileText.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace rk {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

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

  // Decodes one character at the start of `bytes` into `out`; returns the
  // bytes it took, or 0 when they do not start a valid character.
  std::size_t DecodeOne(std::string_view bytes, char32_t& out) {
    const std::size_t tryLength = bytes.size() < 2 ? bytes.size() : 2;
    for (std::size_t length = 1; length <= tryLength; ++length) {
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      char in[2] = {};
      for (std::size_t i = 0; i < length; ++i) in[i] = bytes[i];
      unsigned char utf32[8] = {};
      char* inPtr = in;
      std::size_t inLeft = length;
      char* outPtr = reinterpret_cast<char*>(utf32);
      std::size_t outLeft = sizeof utf32;
      const std::size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      if (result != static_cast<std::size_t>(-1) && inLeft == 0 && outLeft == sizeof utf32 - 4) {
        out = static_cast<char32_t>(utf32[0] | (utf32[1] << 8) | (utf32[2] << 16) |
                                    (static_cast<std::uint32_t>(utf32[3]) << 24));
        return length;
      }
      // EINVAL: a lead byte waiting for its trail byte; try with two.
      if (result == static_cast<std::size_t>(-1) && errno != EINVAL) return 0;
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

}  // namespace

Text DecodeCp932(std::string_view bytes) {
  Cp932Converter converter;
  Text out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[pos]);
    if (byte < 0x80) {  // ASCII is ASCII in code page 932, backslash and tilde included
      out += static_cast<char32_t>(byte);
      ++pos;
      continue;
    }
    char32_t c = kReplacement;
    const std::size_t length = converter.Usable() ? converter.DecodeOne(bytes.substr(pos), c) : 0;
    if (length == 0) {
      out += kReplacement;
      ++pos;
    } else {
      out += c;
      pos += length;
    }
  }
  return out;
}

Text DecodeDataFileBytes(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return FromUtf8(bytes.substr(kUtf8Mark.size()));
  if (IsValidUtf8(bytes)) return FromUtf8(bytes);
  return DecodeCp932(bytes);
}

std::vector<Text> SplitDataFileLines(TextView text) {
  std::vector<Text> lines;
  std::size_t start = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = text[pos];
    if (c == U'\r' || c == U'\n') {
      lines.emplace_back(text.substr(start, pos - start));
      pos += (c == U'\r' && pos + 1 < text.size() && text[pos + 1] == U'\n') ? 2 : 1;
      start = pos;
    } else {
      ++pos;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace rk
