#pragma once
// The two ways the program reads numbers out of text, and the one way it
// writes them.

#include <cstdint>
#include <optional>

#include "console/platform/Text.h"

namespace rk {

// Whole-number reading: a decimal number with optional blanks around it and
// an optional leading sign; a fraction rounds to the nearest integer, an exact
// half to the even neighbour. No value when the text is empty, is not such a
// number, or lands outside -32768..32767.
std::optional<std::int16_t> ReadWholeNumber(TextView text);

// Leading-number reading: the decimal number at the start of the text, after
// leading blanks, with "." as the decimal point; 0 when there is none.
double ReadLeadingNumber(TextView text);

// Rounds to the nearest integer, an exact half to the even neighbour; no value
// outside -32768..32767 (or for NaN).
std::optional<std::int16_t> RoundToInt16(double value);

// Plain decimal digits, no leading zeros or blanks, "-" only when negative.
Text DecimalText(long long value);

}  // namespace rk
