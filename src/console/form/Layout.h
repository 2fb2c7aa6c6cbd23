#pragma once
// The window frmMData as data: the window itself, every control with its
// place, caption, font and colour, the rows the lines of a text stand on, the
// six lines of the armour box with their pen, and the keyboard focus order.
// The form builds the window by walking these tables; nothing is placed or
// sized anywhere else.

#include <span>
#include <string_view>

#include "console/platform/Platform.h"

namespace rk {

// One control as laid out. Places are in twips from the corner of the
// container's client area: the window, or the frame named in `container`.
struct ControlRow {
  ControlKind kind;
  const char* name;          // object name, such as "cboMData(3)"
  Rect place;
  const char* container;     // "" for the window, else the frame's name
  const char32_t* caption;   // labels, buttons and the frame; U"" elsewhere
  FontStyle font;
  bool lightCyan;            // laid out with the light cyan background
  bool enabled;
  // Who names the control for a screen reader: the label whose current
  // caption is spoken, or, where no label stands beside it, a fixed name.
  const char* tiedLabel;           // "" for none
  const char32_t* accessibleName;  // U"" for none
};

const WindowSpec& WindowLayout();
std::span<const ControlRow> ControlLayout();
std::span<const LineSpec> LineLayout();
// Object names in keyboard focus order.
std::span<const char* const> TabOrderLayout();

// The rows the lines of a control of `kind` stand on; none for a kind that
// shows no lines of text.
TextRows TextRowsOf(ControlKind kind);

// The row of the control named `name`; nullptr when there is none.
const ControlRow* FindControlRow(std::string_view name);

// The ControlSpec the platform builds a row from, with the rows its text
// stands on; `container` is the frame the row stands in, nullptr for the
// window.
ControlSpec SpecOf(const ControlRow& row, Frame* container);

}  // namespace rk
