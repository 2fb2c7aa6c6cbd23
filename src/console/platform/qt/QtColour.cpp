#include "console/platform/qt/QtColour.h"

#include <QApplication>
#include <QPalette>
#include <array>

namespace rk {
namespace {

// The system colours by index, each with the palette role that plays its
// part on this desktop.
struct SystemColourRole {
  int index;
  QPalette::ColorRole role;
};

constexpr std::array kSystemColourRoles{
    SystemColourRole{0, QPalette::Mid},               // scroll bar
    SystemColourRole{1, QPalette::Dark},              // desktop
    SystemColourRole{2, QPalette::Highlight},         // active title bar
    SystemColourRole{3, QPalette::Mid},               // inactive title bar
    SystemColourRole{4, QPalette::Window},            // menu bar
    SystemColourRole{5, QPalette::Base},              // window background
    SystemColourRole{6, QPalette::Shadow},            // window frame
    SystemColourRole{7, QPalette::WindowText},        // menu text
    SystemColourRole{8, QPalette::WindowText},        // window text
    SystemColourRole{9, QPalette::HighlightedText},   // title bar text
    SystemColourRole{10, QPalette::Window},           // active border
    SystemColourRole{11, QPalette::Window},           // inactive border
    SystemColourRole{12, QPalette::Dark},             // application workspace
    SystemColourRole{13, QPalette::Highlight},        // highlight
    SystemColourRole{14, QPalette::HighlightedText},  // highlighted text
    SystemColourRole{15, QPalette::Button},           // button face
    SystemColourRole{16, QPalette::Dark},             // button shadow
    SystemColourRole{17, QPalette::PlaceholderText},  // grey text
    SystemColourRole{18, QPalette::ButtonText},       // button text
    SystemColourRole{19, QPalette::WindowText},       // inactive title bar text
    SystemColourRole{20, QPalette::Light},            // button highlight
    SystemColourRole{21, QPalette::Shadow},           // dark 3-D shadow
    SystemColourRole{22, QPalette::Midlight},         // light 3-D
    SystemColourRole{23, QPalette::ToolTipText},      // tool tip text
    SystemColourRole{24, QPalette::ToolTipBase},      // tool tip background
};

QPalette::ColorRole RoleOfSystemColour(int index) {
  for (const SystemColourRole& entry : kSystemColourRoles) {
    if (entry.index == index) return entry.role;
  }
  return QPalette::Window;  // an unknown index: the plain window face
}

}  // namespace

QColor ToQColor(Colour colour) {
  if (IsSystemColour(colour)) {
    // Always the active group: a disabled control shows the colour it is given.
    return QApplication::palette().color(QPalette::Active,
                                         RoleOfSystemColour(SystemColourIndex(colour)));
  }
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QString StyleSheetColour(Colour colour) { return ToQColor(colour).name(QColor::HexRgb); }

}  // namespace rk
