#pragma once
// Text as the program handles it: a run of characters, never bytes. Every
// length, cut and position in the program counts characters, so a Japanese
// character is one unit, exactly like an ASCII one.

#include <string>
#include <string_view>

namespace rk {

using Text = std::u32string;
using TextView = std::u32string_view;

// UTF-8 is the program's exchange encoding with the outside (the toolkit,
// test output, the terminal). Invalid sequences decode to U+FFFD.
std::string ToUtf8(TextView text);
Text FromUtf8(std::string_view utf8);

// A caption's lines as a toolkit or a page breaks them: CR LF becomes LF.
Text LfLines(TextView text);

// True when every byte sequence of `bytes` is well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

}  // namespace rk
