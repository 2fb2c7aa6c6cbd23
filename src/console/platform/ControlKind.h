#pragma once
// The kinds of control a window is made of, and what every control of a kind
// is before the program changes it: its colours, how it stands locked, and
// which of the program's changes to it a screen reader hears. One table, read
// by every implementation of the platform.

#include <span>

#include "console/platform/Colour.h"

namespace rk {

enum class ControlKind { DropDownList, ListBox, TextField, Label, CheckBox, PushButton, Frame, Line };

// How far the player reaches a control.
enum class Reach {
  Full,      // enabled: the player can take it and change it
  ReadOnly,  // takes the keyboard focus, so it can be read, but does not change
  None,      // neither: skipped by the keyboard, deaf to the mouse
};

// When a screen reader hears what the program writes into a control of the
// kind (its new caption, or its replaced selected line).
enum class HeardWhile {
  Never,        // the control's own name and value are all that is heard
  Focused,      // while the control has the keyboard focus
  WindowShown,  // while the window is shown: a label laid out as spoken
};

struct ControlKindRow {
  ControlKind kind;
  const char* name;       // as the page's script knows the kind
  Colour back;            // of a fresh control
  Colour fore;
  Reach disabledReach;    // how far a disabled one is reached
  HeardWhile heardWhile;  // for a control not laid out as spoken
};

// Every kind, one row each.
std::span<const ControlKindRow> ControlKinds();
const ControlKindRow& RowOfKind(ControlKind kind);

// How far the player reaches a control of `kind` that is `enabled` or not.
Reach ReachOf(ControlKind kind, bool enabled);

// When the program's changes to a control of `kind` are heard; `spoken`: the
// control is laid out as spoken (ControlSpec::spoken), which only a label is.
HeardWhile WhenHeard(ControlKind kind, bool spoken);

}  // namespace rk
