/*
 * Pins the conversions between text and numbers: a strict whole-number reader that gives no value
 * on bad input, a lenient one that gives 0.0, rounding to 16 bits, decimal output and UTF-8. The
 * two readers run over tables, and a failing row prints its input through ToUtf8, which the last
 * test checks.
 */
#include "mechdata/NumberReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rk {
namespace {

TEST(WholeNumberReading, ReadsDecimalsRoundingHalvesToEven) {
  struct Case {
    const char32_t* text;
    std::optional<std::int16_t> expected;
  };
  // Range is judged after rounding: 32767.4 becomes 32767 and fits, while 32767.5 is a tie that
  // goes to the even 32768 and gives no value. Blanks may surround the number but not split it.
  const Case cases[] = {
      {U"20", 20},         {U" 7 ", 7},          {U"\t-3", -3},       {U"+4", 4},
      {U"7.5", 8},         {U"6.5", 6},          {U"2.5", 2},         {U"3.5", 4},
      {U"-2.5", -2},       {U"2.51", 3},         {U"2.4999", 2},      {U"0.5", 0},
      {U".5", 0},          {U"1.", 1},           {U"32767", 32767},   {U"-32768", -32768},
      {U"32767.4", 32767}, {U"32767.5", std::nullopt},               {U"32768", std::nullopt},
      {U"-32769", std::nullopt},                 {U"99999999999999999999", std::nullopt},
      {U"", std::nullopt}, {U"  ", std::nullopt}, {U"x", std::nullopt}, {U"1x", std::nullopt},
      {U"1 2", std::nullopt}, {U"-", std::nullopt}, {U".", std::nullopt}, {U"1e3", std::nullopt},
      {U"&H10", std::nullopt}, {U"１２", std::nullopt},
      // Plain digits, short and long, with leading zeros.
      {U"0", 0},           {U"007", 7},          {U"00032767", 32767}, {U"40000", std::nullopt},
      {U"99999", std::nullopt}, {U"000040001", std::nullopt}, {U"32768 ", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWholeNumber(c.text), c.expected) << ToUtf8(c.text);
  }
}

TEST(LeadingNumberReading, ReadsTheNumberAtTheStart) {
  struct Case {
    const char32_t* text;
    double expected;
  };
  // Reading stops at the first character that cannot continue the number, so "1.5.3" gives 1.5.
  const Case cases[] = {
      {U"7", 7.0},    {U"7x", 7.0},   {U"x7", 0.0},   {U"  0.5", 0.5}, {U"0.50", 0.5},
      {U"-1.25", -1.25}, {U"", 0.0},  {U"1.5.3", 1.5}, {U".25", 0.25}, {U"３", 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.expected) << ToUtf8(c.text);
  }
}

TEST(RoundToInt16, HalvesGoToEvenAndRangeIsChecked) {
  EXPECT_EQ(RoundToInt16(2.5), 2);
  EXPECT_EQ(RoundToInt16(3.5), 4);
  EXPECT_EQ(RoundToInt16(-2.5), -2);
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  EXPECT_EQ(RoundToInt16(32767.5), std::nullopt);
  // The tie lies between -32768 and -32769 and goes to the even -32768, so the lower end accepts a
  // half that the upper end refuses.
  EXPECT_EQ(RoundToInt16(-32768.5), -32768);
  EXPECT_EQ(RoundToInt16(std::nan("")), std::nullopt);
  EXPECT_EQ(RoundToInt16(1e300), std::nullopt);
}

TEST(DecimalText, IsPlainDigits) {
  EXPECT_EQ(DecimalText(0), U"0");
  EXPECT_EQ(DecimalText(100), U"100");
  EXPECT_EQ(DecimalText(-32768), U"-32768");
  EXPECT_EQ(DecimalText(32767), U"32767");
  EXPECT_EQ(DecimalText(std::numeric_limits<long long>::max()), U"9223372036854775807");
  // This value has no positive counterpart in long long, so code that negates it before taking
  // digits would overflow.
  EXPECT_EQ(DecimalText(std::numeric_limits<long long>::min()), U"-9223372036854775808");
}

TEST(Utf8, RoundTripsAndCountsCharacters) {
  const Text name = FromUtf8("ボルテン");
  EXPECT_EQ(name.size(), 4u);
  EXPECT_EQ(ToUtf8(name), "ボルテン");
  EXPECT_TRUE(IsValidUtf8("ボルテン"));
  EXPECT_FALSE(IsValidUtf8("\x83\x7B"));  // Shift_JIS bytes
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
  // The bad byte becomes one U+FFFD and reading resumes right after it.
  EXPECT_EQ(FromUtf8("a\xFFz"), U"a\uFFFDz");
}

}  // namespace
}  // namespace rk
