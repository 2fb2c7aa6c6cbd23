#pragma once
// The data file as text: its bytes decoded into characters and cut into
// lines. Rosters come from Japanese Windows editors (code page 932) and from
// modern editors (UTF-8, often with a byte-order mark); both are read.

#include <string_view>
#include <vector>

#include "console/platform/Text.h"

namespace rk {

// Code page 932 as Windows decodes it, NEC and IBM extensions included. A
// byte that is not part of a valid character becomes U+FFFD and decoding goes
// on with the next byte, so a stray byte never swallows a comma or line end.
Text DecodeCp932(std::string_view bytes);

// A file that starts with the UTF-8 byte-order mark, or that is well-formed
// UTF-8 throughout, is UTF-8 (the mark itself is dropped); any other file is
// code page 932. Plain ASCII reads the same either way.
Text DecodeDataFileBytes(std::string_view bytes);

// CR LF, a bare CR and a bare LF each end a line. A line end after the last
// line makes no extra line, so an empty text has no lines at all. The lines
// are views of `text`, which stays where it is while they are read.
std::vector<TextView> SplitDataFileLines(TextView text);

}  // namespace rk
