/*
 * Converts between the program's UTF-32 text and UTF-8 bytes. Decoding and validation share
 * DecodeOne and differ in how they take its 0: FromUtf8 writes a replacement character and goes
 * on, IsValidUtf8 stops with false.
 */
#include "console/platform/Text.h"

#include <cstdint>

namespace rk {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 when it is
// malformed (overlong forms, surrogates and values past U+10FFFF included).
std::size_t DecodeOne(std::string_view s, std::size_t pos, char32_t& out) {
  // Where char is signed, a byte from 0x80 up would be negative and pass for ASCII without this
  // cast.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t b0 = byte(pos);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t cp = 0;
  // The smallest value that needs this length. C0 80 decodes to 0, below 0x80, so it is refused as
  // overlong.
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2; cp = b0 & 0x1F; min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3; cp = b0 & 0x0F; min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4; cp = b0 & 0x07; min = 0x10000;
  } else {
    return 0;
  }
  // Checked before any later byte is read, so a sequence cut off at the end stays within the view.
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const std::uint8_t b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // These values have no valid UTF-8 form, so the output stays well-formed whatever the text
  // holds.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string ToUtf8(TextView text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

Text FromUtf8(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    const std::size_t len = DecodeOne(utf8, pos, cp);
    if (len == 0) {
      out += kReplacement;
      // Skips one byte only, so a good character after a broken start survives: E3 41 gives
      // U+FFFD, then A.
      ++pos;
    } else {
      out += cp;
      pos += len;
    }
  }
  return out;
}

Text LfLines(TextView text) {
  Text lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before LF is dropped; a lone CR stays.
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    lines += text[i];
  }
  return lines;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    char32_t cp = 0;
    const std::size_t len = DecodeOne(bytes, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

}  // namespace rk
