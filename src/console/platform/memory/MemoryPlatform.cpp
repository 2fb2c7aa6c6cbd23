/*
 * Keeps controls as plain values and lets a caller act as the player. An action that can run a
 * handler takes the focus first, changes the state, raises the event and then ends through Acted,
 * so all that the handler makes heard arrives as one text. Keep builds every control and links it
 * to the single screen_ that holds focus and speech.
 */
#include "console/platform/memory/MemoryPlatform.h"

namespace rk {

void MemoryDropDownList::Clear() {
  items_.clear();
  // Without this the old position could point past the entries added next.
  index_ = -1;
}

void MemoryDropDownList::AddItem(const Text& item) { items_.push_back(item); }

void MemoryDropDownList::AddItems(const std::vector<Text>& items) {
  items_.insert(items_.end(), items.begin(), items.end());
}

int MemoryDropDownList::ListCount() const { return static_cast<int>(items_.size()); }

bool MemoryDropDownList::PlayerPick(int index) {
  if (!Reachable() || index < 0 || index >= ListCount()) return false;
  TakeFocus();
  // Set directly, since SetListIndex would ignore a pick of the entry already selected.
  index_ = index;
  RaiseClick();
  return Acted(true);
}

void MemoryListBox::Clear() {
  lines_.clear();
  index_ = -1;
}

void MemoryListBox::AddItem(const Text& line) { lines_.push_back(line); }

int MemoryListBox::ListCount() const { return static_cast<int>(lines_.size()); }

bool MemoryListBox::PlayerDoubleClick(int index) {
  if (!Reachable() || index < 0 || index >= ListCount()) return false;
  TakeFocus();
  // Selected before the event, so the handler reads this line from ListIndex().
  index_ = index;
  RaiseDblClick();
  return Acted(true);
}

bool MemoryListBox::PlayerPressReturn(int index) { return PlayerDoubleClick(index); }

bool MemoryTextField::PlayerType(const Text& text) {
  if (!Reachable()) return false;
  TakeFocus();
  // Typing adds to the end; no caret position is kept.
  SetText(GetText() + text);
  return Acted(true);
}

bool MemoryTextField::PlayerFocus() {
  // Asks PlayerReach() instead of Reachable(), which would turn away a disabled field.
  if (!Visible() || PlayerReach() == Reach::None) return false;
  TakeFocus();
  return true;
}

bool MemoryCheckBox::PlayerClick() {
  if (!Reachable()) return false;
  SetChecked(!Checked());
  return true;
}

bool MemoryPushButton::PlayerClick() {
  if (!Reachable()) return false;
  // Comes before the handler, so a new caption it gives this button finds the button focused.
  TakeFocus();
  RaiseClick();
  return Acted(true);
}

Window& MemoryPlatform::CreateWindow(const WindowSpec& spec) {
  window_ = std::make_unique<MemoryWindow>(spec);
  // The speech side keeps a plain pointer to the window and needs it to tell whether labels are
  // heard.
  screen_.SetWindow(window_.get());
  return *window_;
}

template <typename T, typename S>
T& MemoryPlatform::Keep(const S& spec) {
  auto control = std::make_unique<T>(spec);
  T& ref = *control;
  ref.SetScreen(&screen_);
  TellTo(ref, screen_);
  // With a repeated name, Find sees the latest control, while controls_ still owns the earlier
  // one.
  byName_[spec.name] = control.get();
  controls_.push_back(std::move(control));
  return ref;
}

DropDownList& MemoryPlatform::CreateDropDownList(const ControlSpec& spec) {
  return Keep<MemoryDropDownList>(spec);
}
ListBox& MemoryPlatform::CreateListBox(const ControlSpec& spec) { return Keep<MemoryListBox>(spec); }
TextField& MemoryPlatform::CreateTextField(const ControlSpec& spec) {
  return Keep<MemoryTextField>(spec);
}
Label& MemoryPlatform::CreateLabel(const ControlSpec& spec) { return Keep<MemoryLabel>(spec); }
CheckBox& MemoryPlatform::CreateCheckBox(const ControlSpec& spec) {
  return Keep<MemoryCheckBox>(spec);
}
PushButton& MemoryPlatform::CreatePushButton(const ControlSpec& spec) {
  return Keep<MemoryPushButton>(spec);
}
Frame& MemoryPlatform::CreateFrame(const ControlSpec& spec) { return Keep<MemoryFrame>(spec); }
Line& MemoryPlatform::CreateLine(const LineSpec& spec) { return Keep<MemoryLine>(spec); }

void MemoryPlatform::TieLabel(Label& label, Control& control) {
  // Control and MemoryAccessible are unrelated bases, so the cast crosses between them at run
  // time.
  if (auto* accessible = dynamic_cast<MemoryAccessible*>(&control)) accessible->SetTiedLabel(&label);
}

}  // namespace rk
