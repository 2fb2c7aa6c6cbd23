#include "console/platform/ControlKind.h"

#include <array>
#include <stdexcept>

namespace rk {
namespace {

using colours::kButtonFace;
using colours::kButtonText;
using colours::kWindowBackground;
using colours::kWindowText;

// A disabled text field stays focusable, read-only, so that a screen reader
// can still read its number; a disabled list or button is out of reach. A
// button speaks its new caption and a list box its replaced selected line
// only where the player is; a label only when laid out as spoken.
// clang-format off
constexpr std::array kKinds = {
  ControlKindRow{ControlKind::DropDownList, "DropDownList", kWindowBackground, kWindowText, Reach::None,     HeardWhile::Never},
  ControlKindRow{ControlKind::ListBox,      "ListBox",      kWindowBackground, kWindowText, Reach::None,     HeardWhile::Focused},
  ControlKindRow{ControlKind::TextField,    "TextField",    kWindowBackground, kWindowText, Reach::ReadOnly, HeardWhile::Never},
  ControlKindRow{ControlKind::Label,        "Label",        kButtonFace,       kWindowText, Reach::None,     HeardWhile::Never},
  ControlKindRow{ControlKind::CheckBox,     "CheckBox",     kButtonFace,       kWindowText, Reach::None,     HeardWhile::Never},
  ControlKindRow{ControlKind::PushButton,   "PushButton",   kButtonFace,       kButtonText, Reach::None,     HeardWhile::Focused},
  ControlKindRow{ControlKind::Frame,        "Frame",        kButtonFace,       kWindowText, Reach::None,     HeardWhile::Never},
  ControlKindRow{ControlKind::Line,         "Line",         kButtonFace,       kWindowText, Reach::None,     HeardWhile::Never},
};
// clang-format on

}  // namespace

std::span<const ControlKindRow> ControlKinds() { return kKinds; }

const ControlKindRow& RowOfKind(ControlKind kind) {
  for (const ControlKindRow& row : kKinds) {
    if (row.kind == kind) return row;
  }
  throw std::logic_error("a control kind without its row");
}

Reach ReachOf(ControlKind kind, bool enabled) { return enabled ? Reach::Full : RowOfKind(kind).disabledReach; }

HeardWhile WhenHeard(ControlKind kind, bool spoken) {
  return spoken ? HeardWhile::WindowShown : RowOfKind(kind).heardWhile;
}

}  // namespace rk
