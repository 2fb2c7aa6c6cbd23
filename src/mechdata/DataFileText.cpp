#include "mechdata/DataFileText.h"

#include <utility>

#include "mechdata/Cp932Characters.h"

namespace rk {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

Text DecodeCp932(std::string_view bytes) {
  // A file of characters only reads the same walked or read in one go.
  if (std::optional<Text> whole = Cp932Characters(bytes)) return std::move(*whole);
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
    // The code page's table has no character at 0x80, whatever a decoder
    // that reads it as a control character says.
    std::optional<char32_t> c;
    std::size_t length = 1;
    if (byte != 0x80) {
      c = Cp932Character(bytes.substr(pos, 1));
      if (!c && pos + 1 < bytes.size()) {
        c = Cp932Character(bytes.substr(pos, 2));
        length = 2;
      }
    }
    if (c) {
      out += *c;
      pos += length;
    } else {
      out += kReplacement;
      ++pos;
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
