#pragma once
// Lets the widgets catch up as they would between two presses of the player:
// pending layout, polish and paint requests are handled before going on.

#include <QApplication>

#include "console/platform/Controls.h"

namespace rk::bench {

inline void Settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

inline void ShowAndSettle(Window& window) {
  window.Show();
  for (int k = 0; k < 3; ++k) Settle();
}

}  // namespace rk::bench
