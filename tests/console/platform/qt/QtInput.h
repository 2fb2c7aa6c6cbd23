#pragma once
// The player's real mouse and keyboard on Qt widgets, shared by the player
// driver and the window test so that both press, wait and release alike.

#include <QString>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace rk::test {

// While it lives, double clicks must come quickly: the popup of a drop-down
// list ignores a release within the double-click time of its opening, and a
// short time keeps the player quick.
class QuickDoubleClick {
 public:
  QuickDoubleClick();
  ~QuickDoubleClick();
  QuickDoubleClick(const QuickDoubleClick&) = delete;
  QuickDoubleClick& operator=(const QuickDoubleClick&) = delete;

 private:
  int before_;
};

// Opens the popup with a click and clicks the entry. False when the popup
// did not open (a disabled list) or the click left it open; it is closed then.
bool PickWithMouse(QComboBox& combo, int index);

// Double-clicks the line; false when the list has no such line.
bool DoubleClickWithMouse(QListWidget& list, int line);

// Clicks into the field, goes to the end of its text and types the keys.
void TypeWithKeys(QLineEdit& edit, const QString& keys);

}  // namespace rk::test
