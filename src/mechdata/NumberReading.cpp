#include "mechdata/NumberReading.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace rk {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The longest run at `pos` of the form [sign] digits [. digits], or of the
// form [sign] . digits; returns it as ASCII, or empty when none stands there.
std::string ScanDecimal(TextView text, std::size_t& pos) {
  std::string out;
  std::size_t p = pos;
  if (p < text.size() && (text[p] == U'+' || text[p] == U'-')) out += static_cast<char>(text[p++]);
  std::size_t digits = 0;
  while (p < text.size() && IsDigit(text[p])) {
    out += static_cast<char>(text[p++]);
    ++digits;
  }
  if (p < text.size() && text[p] == U'.') {
    std::size_t q = p + 1;
    std::string fraction;
    while (q < text.size() && IsDigit(text[q])) fraction += static_cast<char>(text[q++]);
    if (digits > 0 || !fraction.empty()) {
      out += '.';
      out += fraction;
      digits += fraction.size();
      p = q;
    }
  }
  if (digits == 0) return {};
  pos = p;
  return out;
}

}  // namespace

std::optional<std::int16_t> ReadWholeNumber(TextView text) {
  // Most fields are a few plain digits: a long equipment text reads two of
  // them an item, so they are read here without a working copy.
  if (!text.empty() && text.size() <= 5) {
    int value = 0;
    std::size_t k = 0;
    while (k < text.size() && IsDigit(text[k])) value = value * 10 + static_cast<int>(text[k++] - U'0');
    if (k == text.size()) {
      if (value > 32767) return std::nullopt;
      return static_cast<std::int16_t>(value);
    }
  }
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::string number = ScanDecimal(text, pos);
  if (number.empty()) return std::nullopt;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos != text.size()) return std::nullopt;

  // Round on the digits themselves, so that a half is exactly a half.
  const bool negative = number[0] == '-';
  const std::size_t start = (number[0] == '-' || number[0] == '+') ? 1 : 0;
  const std::size_t dot = number.find('.');
  const std::string whole = number.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
  const std::string fraction = dot == std::string::npos ? std::string() : number.substr(dot + 1);

  long long magnitude = 0;
  for (char d : whole) {
    magnitude = magnitude * 10 + (d - '0');
    if (magnitude > 40000) return std::nullopt;  // far outside 16 bits already
  }
  if (!fraction.empty()) {
    const char first = fraction[0];
    const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string::npos;
    if (first > '5' || (first == '5' && restNonZero) || (first == '5' && magnitude % 2 == 1)) {
      ++magnitude;
    }
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

double ReadLeadingNumber(TextView text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::string number = ScanDecimal(text, pos);
  if (number.empty()) return 0.0;
  return std::strtod(number.c_str(), nullptr);
}

std::optional<std::int16_t> RoundToInt16(double value) {
  if (std::isnan(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

Text DecimalText(long long value) {
  // Written straight into characters: tracks and counters ask for tens of
  // thousands of these at a time.
  char32_t digits[24];
  char32_t* const end = digits + 24;
  char32_t* first = end;
  // Negated in unsigned arithmetic, so that the smallest value has its digits.
  unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                      : static_cast<unsigned long long>(value);
  do {
    *--first = static_cast<char32_t>(U'0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0) *--first = U'-';
  return Text(first, end);
}

}  // namespace rk
