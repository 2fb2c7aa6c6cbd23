/*
 * Plays keys on whichever control focused_ points to and words what a screen reader would say
 * there. Start or a Tab has to find a control first, since the other known keys do nothing without
 * one. Press then tells the kind of control by dynamic_cast and calls the matching player action.
 * List boxes have their current line kept here in currentLine_, apart from their selection, and
 * the speech methods read the same line through CurrentLine.
 */
#include "support/MemoryKeyboard.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace rk::test {
namespace {

// Empty parts add no blank, so a control without a description gets no trailing space.
Text Joined(std::initializer_list<Text> parts) {
  Text out;
  for (const Text& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += U' ';
    out += part;
  }
  return out;
}

bool IsDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

bool MemoryKeyboard::TakesKeyboard(const Control& control) const {
  if (!control.Visible()) return false;
  return control.Enabled() || dynamic_cast<const MemoryTextField*>(&control) != nullptr;
}

// Leaves focused_ null when nothing takes the keyboard. Unlike a Tab, it calls no PlayerFocus and
// sets no current line.
void MemoryKeyboard::Start() {
  focused_ = nullptr;
  for (Control* control : platform_.TabOrder()) {
    if (control && TakesKeyboard(*control)) {
      focused_ = control;
      break;
    }
  }
}

void MemoryKeyboard::MoveAlongTabOrder(bool forward) {
  const std::vector<Control*>& order = platform_.TabOrder();
  if (order.empty()) return;
  const auto here = std::find(order.begin(), order.end(), focused_);
  const std::size_t count = order.size();
  // When focused_ is not in the order, the walk begins one step outside it: of five controls,
  // forward starts at 4 and first tries 0, backward starts at 0 and first tries 4.
  std::size_t i = here == order.end() ? (forward ? count - 1 : 0) : static_cast<std::size_t>(here - order.begin());
  // The last of the count steps comes back to the starting control, so one that is alone in taking
  // the keyboard is reached again. If none takes it, focused_ stays as it was.
  for (std::size_t step = 0; step < count; ++step) {
    i = forward ? (i + 1) % count : (i + count - 1) % count;
    if (order[i] && TakesKeyboard(*order[i])) {
      focused_ = order[i];
      if (auto* field = dynamic_cast<MemoryTextField*>(focused_)) field->PlayerFocus();
      // A list reached anew is on its selected line, or on its first.
      if (auto* lines = dynamic_cast<MemoryListBox*>(focused_)) currentLine_[lines] = std::max(lines->ListIndex(), 0);
      return;
    }
  }
}

int MemoryKeyboard::CurrentLine(const MemoryListBox& list) const {
  const auto it = currentLine_.find(&list);
  // A remembered line that lies past the end of a list that has since become shorter is passed
  // over for the selected line, or for 0 when nothing is selected.
  if (it != currentLine_.end() && it->second < list.ListCount()) return it->second;
  return std::max(list.ListIndex(), 0);
}

bool MemoryKeyboard::Press(const std::string& key) {
  static const std::set<std::string> kKnown = {"Tab", "shift+Tab", "Down", "Up", "Home", "End",
                                               "Return", "KP_Enter", "space"};
  // Checked before the focus, so a misspelt key throws even where a known key would only return
  // false.
  if (!kKnown.count(key) && !IsDigit(key)) throw std::invalid_argument("the memory keyboard has no key " + key);
  if (key == "Tab" || key == "shift+Tab") {
    MoveAlongTabOrder(key == "Tab");
    // True whenever some control has the keyboard afterwards, even if it did not move.
    return focused_ != nullptr;
  }
  if (!focused_) return false;
  const bool move = key == "Down" || key == "Up" || key == "Home" || key == "End";
  if (auto* list = dynamic_cast<MemoryDropDownList*>(focused_); list && move) {
    const int last = list->ListCount() - 1;
    const int index = key == "Home" ? 0
                      : key == "End" ? last
                      : key == "Down" ? std::min(list->ListIndex() + 1, last)
                                      : std::max(list->ListIndex() - 1, 0);
    // At the last of nine entries Down gives min(9, 8) = 8, the entry already shown, so PlayerPick
    // is not called and the key counts as no action.
    return index != list->ListIndex() && list->PlayerPick(index);
  }
  if (auto* lines = dynamic_cast<MemoryListBox*>(focused_)) {
    const int current = CurrentLine(*lines);
    const int last = lines->ListCount() - 1;
    if (move) {
      const int line = key == "Home" ? 0
                       : key == "End" ? last
                       : key == "Down" ? std::min(current + 1, last)
                                       : std::max(current - 1, 0);
      // Moving changes only the remembered line; the list's own selection is left alone until
      // Return.
      currentLine_[lines] = line;
      return line != current;
    }
    if (key == "Return" || key == "KP_Enter") {
      // Stored before the press because, with no line remembered, CurrentLine follows ListIndex,
      // which the press may change.
      currentLine_[lines] = current;
      return lines->PlayerPressReturn(current);
    }
    return false;
  }
  if (auto* button = dynamic_cast<MemoryPushButton*>(focused_); button && key == "space") return button->PlayerClick();
  // The field may be a disabled one, as Tab stops there too; PlayerType decides whether the digit
  // counts.
  if (auto* field = dynamic_cast<MemoryTextField*>(focused_); field && IsDigit(key)) return field->PlayerType(FromUtf8(key));
  return false;
}

// A null focused_ also casts to null, so "(none)" covers both no focus and a control that is not a
// MemoryAccessible.
std::string MemoryKeyboard::FocusedName() const {
  const auto* accessible = dynamic_cast<const MemoryAccessible*>(focused_);
  return accessible ? accessible->Spec().name : "(none)";
}

Text MemoryKeyboard::NameOf(const Control& control) const {
  if (const auto* button = dynamic_cast<const MemoryPushButton*>(&control)) {
    return Joined({button->AccessibleName(), button->Caption()});
  }
  const auto* accessible = dynamic_cast<const MemoryAccessible*>(&control);
  return accessible ? accessible->AccessibleName() : Text{};
}

Text MemoryKeyboard::ValueOf(const Control& control) const {
  if (const auto* list = dynamic_cast<const MemoryDropDownList*>(&control)) {
    return Joined({list->SelectedText(), list->Description()});
  }
  if (const auto* field = dynamic_cast<const MemoryTextField*>(&control)) {
    return Joined({field->GetText(), field->Description()});
  }
  if (const auto* lines = dynamic_cast<const MemoryListBox*>(&control)) {
    if (lines->ListCount() == 0) return lines->Description();
    // The line counts from 0 but is spoken from 1: index 2 of 14 lines is read as "14 行中 3 行目".
    // The empty list has returned by now, so there is a line to read.
    const int line = CurrentLine(*lines);
    return Joined({lines->List(line),
                   FromUtf8(std::to_string(lines->ListCount()) + " 行中 " + std::to_string(line + 1) + " 行目"),
                   lines->Description()});
  }
  return control.Description();
}

Text MemoryKeyboard::Presents(const Control& control) const { return Joined({NameOf(control), ValueOf(control)}); }

Text MemoryKeyboard::WhereAmI(const Control& control) const {
  if (dynamic_cast<const MemoryListBox*>(&control)) return ValueOf(control);
  // Without a selected entry there is no place to tell, so such a list falls through to Presents.
  if (const auto* list = dynamic_cast<const MemoryDropDownList*>(&control); list && list->ListIndex() >= 0) {
    const Text place =
        FromUtf8(std::to_string(list->ListIndex() + 1) + " of " + std::to_string(list->ListCount()));
    return Joined({NameOf(control), list->SelectedText(), place, list->Description()});
  }
  return Presents(control);
}

}  // namespace rk::test
