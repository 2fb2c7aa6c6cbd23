#pragma once
// Colours as the window stores them: &H00BBGGRR names red, green and blue
// (blue in the high byte); a value with the top bit set, &H800000nn, names
// the system colour with index nn instead.

#include <cstdint>

namespace rk {

using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) |
         (static_cast<Colour>(blue) << 16);
}
constexpr bool IsSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
constexpr int SystemColourIndex(Colour c) { return static_cast<int>(c & 0xFFu); }
constexpr std::uint8_t RedOf(Colour c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }

namespace colours {
constexpr Colour kLightCyan = 0x00FFFFC0;    // editable selectors; armour range
constexpr Colour kLightYellow = 0x00C0FFFF;  // structure range
constexpr Colour kRed = 0x000000FF;          // destroyed track; empty counter
constexpr Colour kLightGrey = 0x00E0E0E0;    // locked selectors and fields
constexpr Colour kWindowBackground = 0x80000005;  // system colour 5
constexpr Colour kButtonFace = 0x8000000F;        // system colour 15
constexpr Colour kButtonText = 0x80000012;        // system colour 18
constexpr Colour kWindowText = 0x80000008;        // system colour 8
}  // namespace colours

}  // namespace rk
