#include "console/platform/web/WebColour.h"

#include <array>

namespace rk::web {
namespace {

struct SystemColourKeyword {
  int index;
  const char* keyword;
};

// The system colours by index, each with the CSS system colour of the same
// role; the browser resolves them as its form controls are painted.
constexpr std::array kSystemColourKeywords{
    SystemColourKeyword{4, "Canvas"},             // menu bar
    SystemColourKeyword{5, "Field"},              // window background
    SystemColourKeyword{7, "CanvasText"},         // menu text
    SystemColourKeyword{8, "FieldText"},          // window text
    SystemColourKeyword{13, "Highlight"},         // highlight
    SystemColourKeyword{14, "HighlightText"},     // highlighted text
    SystemColourKeyword{15, "ButtonFace"},        // button face
    SystemColourKeyword{17, "GrayText"},          // grey text
    SystemColourKeyword{18, "ButtonText"},        // button text
    SystemColourKeyword{23, "InfoText"},          // tool tip text
    SystemColourKeyword{24, "InfoBackground"},    // tool tip background
};

}  // namespace

std::string CssColour(Colour colour) {
  if (IsSystemColour(colour)) {
    for (const SystemColourKeyword& entry : kSystemColourKeywords) {
      if (entry.index == SystemColourIndex(colour)) return entry.keyword;
    }
    return "Canvas";  // an unknown index: the plain page colour
  }
  return "rgb(" + std::to_string(RedOf(colour)) + ", " + std::to_string(GreenOf(colour)) + ", " +
         std::to_string(BlueOf(colour)) + ")";
}

}  // namespace rk::web
