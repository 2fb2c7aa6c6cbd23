/*
 * Holds the behaviour every platform shares. Setters store the new value before calling a virtual
 * hook, so the hook can read the control's current state. Lists work the other way: the
 * implementation owns entries and position, and the code here checks the index before passing it
 * on. Captions and replaced list lines also pass through SpeakChange, which decides whether they
 * are heard.
 */
#include "console/platform/Controls.h"

#include "console/platform/Platform.h"
#include "console/platform/Speech.h"

namespace rk {

Control::Control(ControlKind kind, const ControlSpec& spec)
    : kind_(kind),
      spoken_(spec.spoken),
      enabled_(spec.enabled),
      back_(spec.backColour.value_or(RowOfKind(kind).back)),
      fore_(RowOfKind(kind).fore),
      backGiven_(spec.backColour.has_value()) {}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  ShowVisible(visible);
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  ShowReach(PlayerReach());
}

void Control::SetBackColor(Colour colour) {
  back_ = colour;
  // Set even when the colour equals the kind's own, so BackGiven() reports that the program chose
  // it.
  backGiven_ = true;
  PaintColours();
}

void Control::SetForeColor(Colour colour) {
  fore_ = colour;
  foreGiven_ = true;
  PaintColours();
}

void Control::SetDescription(const Text& description) {
  if (description == description_) return;
  description_ = description;
  ShowDescription(description);
}

void Control::SpeakChange(const Text& text) {
  // Null until Platform::TellTo has linked the control.
  if (!speech_) return;
  switch (WhenHeard(kind_, spoken_)) {
    case HeardWhile::Never:
      return;
    case HeardWhile::Focused:
      if (HasFocus()) speech_->Say(text);
      return;
    case HeardWhile::WindowShown:
      if (speech_->WindowShown()) speech_->Say(text);
      return;
  }
}

void DropDownList::SetListIndex(int index) {
  // With three entries and position 1, indexes -1, 0 and 2 go on and raise Click; 1, 3 and -2 do
  // nothing.
  if (index < -1 || index >= ListCount() || index == ListIndex()) return;
  ShowListIndex(index);
  RaiseClick();
}

Text DropDownList::ItemText(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return EntryText(index);
}

Text ListBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return LineText(index);
}

void ListBox::SetList(int index, const Text& line) {
  if (index < 0 || index >= ListCount()) return;
  ShowLine(index, line);
  // The line the player has selected is heard again as it changes.
  if (index == ListIndex()) SpeakChange(line);
}

CaptionedControl::CaptionedControl(ControlKind kind, const ControlSpec& spec)
    : Control(kind, spec), caption_(spec.caption) {}

void CaptionedControl::SetCaption(const Text& caption) {
  // No test for equality: setting the same caption again shows it and may speak it again.
  caption_ = caption;
  ShowCaption(caption);
  SpeakChange(caption);
}

void Window::Show() {
  if (loadRaised_ || unloaded_) return;
  // Set before the handler runs, so a Show() called from inside Load returns at once.
  loadRaised_ = true;
  if (load_) load_();
  if (unloaded_) {
    UnloadedDuringLoad();
    return;
  }
  shown_ = true;
  ShowWindow();
}

void Window::Unload() {
  unloaded_ = true;
  shown_ = false;
  CloseWindow();
}

}  // namespace rk
