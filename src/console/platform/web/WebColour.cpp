#include "console/platform/web/WebColour.h"

#include <array>

namespace rk::web {
namespace {

// The system colours by index, each as Chromium paints its CSS system colour
// of the same role on a light page: the look most players of the page know,
// now the same in Firefox and WebKit too. Chromium's highlight is a
// translucent blue; this is the colour it shows over white.
// clang-format off
constexpr std::array kSystemColours{
    SystemColourRow{4,  "menu-bar",          Rgb(255, 255, 255)},
    SystemColourRow{5,  "window-background", Rgb(255, 255, 255)},
    SystemColourRow{7,  "menu-text",         Rgb(0, 0, 0)},
    SystemColourRow{8,  "window-text",       Rgb(0, 0, 0)},
    SystemColourRow{13, "highlight",         Rgb(51, 103, 209)},
    SystemColourRow{14, "highlight-text",    Rgb(255, 255, 255)},
    SystemColourRow{15, "button-face",       Rgb(239, 239, 239)},
    SystemColourRow{17, "grey-text",         Rgb(128, 128, 128)},
    SystemColourRow{18, "button-text",       Rgb(0, 0, 0)},
    SystemColourRow{23, "info-text",         Rgb(0, 0, 0)},
    SystemColourRow{24, "info-background",   Rgb(255, 255, 255)},
};
// clang-format on

std::string RgbText(Colour colour) {
  return "rgb(" + std::to_string(RedOf(colour)) + ", " + std::to_string(GreenOf(colour)) + ", " +
         std::to_string(BlueOf(colour)) + ")";
}

}  // namespace

std::span<const SystemColourRow> SystemColours() { return kSystemColours; }

std::string CssColour(Colour colour) {
  if (!IsSystemColour(colour)) return RgbText(colour);
  for (const SystemColourRow& row : kSystemColours) {
    if (row.index == SystemColourIndex(colour)) return RgbText(row.rgb);
  }
  return RgbText(Rgb(255, 255, 255));  // an unknown index: the plain page colour
}

}  // namespace rk::web
