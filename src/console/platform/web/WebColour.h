#pragma once
// Stored colours as the page's style sheet writes them.

#include <string>

#include "console/platform/Colour.h"

namespace rk::web {

// "rgb(r, g, b)" for a colour of its own; a system colour becomes the CSS
// system colour that plays its part in the browser.
std::string CssColour(Colour colour);

}  // namespace rk::web
