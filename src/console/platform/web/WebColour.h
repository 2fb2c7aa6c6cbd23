#pragma once
// Stored colours as the page's style sheet writes them, and the page's own
// palette for the system colours.

#include <span>
#include <string>

#include "console/platform/Colour.h"

namespace rk::web {

// One system colour as the page paints it, in every browser alike: the
// engines' CSS system colours differ (one's button face is mid grey), so
// the page keeps its own. `name` is the custom property the page's style
// sheet reads it from, "--rk-" and the name.
struct SystemColourRow {
  int index;
  const char* name;
  Colour rgb;
};

std::span<const SystemColourRow> SystemColours();

// "rgb(r, g, b)"; a system colour is the page's own for that index.
std::string CssColour(Colour colour);

}  // namespace rk::web
