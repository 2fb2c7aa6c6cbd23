#pragma once
// Lets the widgets catch up as they would between two presses of the player:
// pending layout, polish and paint requests are handled before going on.

#include <QApplication>
#include <QPushButton>

#include "console/form/FrmMData.h"
#include "console/platform/qt/QtPlatform.h"

namespace rk::bench {

inline void Settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

inline void ShowAndSettle(FrmMData& form) {
  form.Show();
  for (int k = 0; k < 3; ++k) Settle();
}

// Presses the window's push button of that name, as a click does.
inline void Press(FrmMData& form, const char* name) {
  static_cast<QPushButton*>(QtPlatform::WidgetOf(*form.Find(name)))->click();
}

}  // namespace rk::bench
