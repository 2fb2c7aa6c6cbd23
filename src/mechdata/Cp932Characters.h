#pragma once
// The characters of code page 932 as the system under the program knows
// them: the C library's table on the desktop, the browser's own decoder on
// the web page. DecodeCp932 walks the bytes; this only names characters.

#include <optional>
#include <string_view>

#include "console/platform/Text.h"

namespace rk {

// The character that `bytes` (one byte, or a lead and a trail byte) stand
// for as a whole; nothing when they are no character, or only its start.
std::optional<char32_t> Cp932Character(std::string_view bytes);

// The characters of `bytes` in one go, where the system's decoder reads
// them so and finds every byte part of a character: then they are the
// characters that DecodeCp932's walk finds one by one. Nothing where a byte
// is not, or where the system reads no more than one character at a time.
std::optional<Text> Cp932Characters(std::string_view bytes);

}  // namespace rk
