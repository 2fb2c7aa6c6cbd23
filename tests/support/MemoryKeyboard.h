#pragma once
// A player's keyboard on the memory platform, which has none of its own.
// Each key becomes the player's action it stands for on the control that
// has the keyboard:
// - Tab and Shift+Tab walk the platform's tab order, round at its ends, past
//   what cannot take the keyboard: a hidden control, a disabled one (but a
//   disabled number field, which is still reached to be read), a label;
// - on a drop-down list, Down, Up, Home and End pick the entry they move to,
//   and nothing when it is the one shown;
// - on a list box, Down, Up, Home and End move the current line, and
//   Return or keypad Enter presses it, as a double-click does; a list
//   reached anew is on its selected line, or on its first;
// - Space presses a push button; a digit types into a text field.

#include <map>
#include <string>

#include "console/platform/memory/MemoryPlatform.h"

namespace rk::test {

class MemoryKeyboard {
 public:
  explicit MemoryKeyboard(MemoryPlatform& platform) : platform_(platform) {}

  // Puts the keyboard on the first control of the tab order that takes it.
  void Start();
  // Presses one key, named as xdotool names it ("shift+Tab", "space",
  // "KP_Enter"). False when it is no action where the keyboard is; throws
  // std::invalid_argument for a key it does not know.
  bool Press(const std::string& key);

  Control* Focused() const { return focused_; }
  std::string FocusedName() const;
  // What a screen reader says of a control: its name (a label's caption, a
  // button's own), and after it the value: the entry or text with its
  // description, or a list's current line with its place.
  Text NameOf(const Control& control) const;
  Text ValueOf(const Control& control) const;
  // Name and value said together, as on reaching the control.
  Text Presents(const Control& control) const;
  // What "where am I" reads on the control: a list's current line with its
  // place; a drop-down list's name, entry, the entry's place among the
  // entries in a screen reader's own words ("7 of 9") and description;
  // else name and value.
  Text WhereAmI(const Control& control) const;

 private:
  bool TakesKeyboard(const Control& control) const;
  void MoveAlongTabOrder(bool forward);
  int CurrentLine(const MemoryListBox& list) const;

  MemoryPlatform& platform_;
  Control* focused_ = nullptr;
  std::map<const Control*, int> currentLine_;
};

}  // namespace rk::test
