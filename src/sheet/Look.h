#pragma once
// What a control shows of a state: its colour, and the same state in words
// for a screen reader. The rules set both from one row, so that the words
// never part from the colour.

#include "console/platform/Controls.h"

namespace rk {

struct Look {
  Colour colour;
  const char32_t* description;
};

inline void ShowLook(Control& control, const Look& look) {
  control.SetBackColor(look.colour);
  control.SetDescription(look.description);
}

}  // namespace rk
