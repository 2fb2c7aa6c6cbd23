#pragma once
// The window platform in plain memory: every control keeps its state as
// values, and the player's actions are methods. The record sheet and the form
// run on it without a window, in tests and in tools.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/platform/Platform.h"

namespace rk {

class MemoryAccessible;
class MemoryWindow;

// The screen reader's side of the platform: which control has the keyboard
// focus (the last one the player acted on) and what was spoken, in order:
// all a player's action made heard as one text, its line breaks as spaces.
struct MemoryScreen {
  const MemoryAccessible* focused = nullptr;
  const MemoryWindow* window = nullptr;
  std::vector<Text> spoken;
  Text pending;

  void Say(const Text& text);
  void EndOfAction();
};

// What a screen reader finds on a memory control.
class MemoryAccessible {
 public:
  explicit MemoryAccessible(const ControlSpec& spec) : spec_(spec) {}
  virtual ~MemoryAccessible() = default;
  const ControlSpec& Spec() const { return spec_; }
  // The tied label's current caption, else the name the layout gave it.
  Text AccessibleName() const { return tiedLabel_ ? tiedLabel_->Caption() : spec_.accessibleName; }
  void SetTiedLabel(const Label* label) { tiedLabel_ = label; }
  void SetScreen(MemoryScreen* screen) { screen_ = screen; }
  bool HasFocus() const { return screen_ && screen_->focused == this; }

 protected:
  void TakeFocus() {
    if (screen_) screen_->focused = this;
  }
  void Speak(const Text& text) {
    if (screen_) screen_->Say(text);
  }
  // Ends a player's action with `done` as its result.
  bool Acted(bool done) {
    if (screen_) screen_->EndOfAction();
    return done;
  }
  bool WindowShown() const;

 private:
  ControlSpec spec_;
  const Label* tiedLabel_ = nullptr;
  MemoryScreen* screen_ = nullptr;
};

// State every memory control shares.
template <typename Base>
class MemoryControl : public Base, public MemoryAccessible {
 public:
  explicit MemoryControl(const ControlSpec& spec)
      : MemoryAccessible(spec), enabled_(spec.enabled),
        back_(spec.backColour.value_or(colours::kWindowBackground)) {}

  void SetVisible(bool visible) override { visible_ = visible; }
  bool Visible() const override { return visible_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetBackColor(Colour colour) override { back_ = colour; }
  Colour BackColor() const override { return back_; }
  void SetForeColor(Colour colour) override { fore_ = colour; }
  Colour ForeColor() const override { return fore_; }
  void SetDescription(const Text& description) override { description_ = description; }
  Text Description() const override { return description_; }

 protected:
  // The player reaches only controls that are enabled and shown.
  bool Reachable() const { return enabled_ && visible_; }

 private:
  bool visible_ = true;
  bool enabled_;
  Colour back_;
  Colour fore_ = colours::kWindowText;
  Text description_;
};

class MemoryDropDownList final : public MemoryControl<DropDownList> {
 public:
  using MemoryControl::MemoryControl;
  void Clear() override;
  void AddItem(const Text& item) override;
  void AddItems(const std::vector<Text>& items) override;
  int ListCount() const override;
  int ListIndex() const override { return index_; }
  void SetListIndex(int index) override;
  Text SelectedText() const override;
  Text ItemText(int index) const override;

  const std::vector<Text>& Items() const { return items_; }
  // The player picks entry `index`; a pick raises Click even when the entry
  // was already selected. Returns false when the pick was not possible.
  bool PlayerPick(int index);

 private:
  std::vector<Text> items_;
  int index_ = -1;
};

class MemoryListBox final : public MemoryControl<ListBox> {
 public:
  using MemoryControl::MemoryControl;
  void Clear() override;
  void AddItem(const Text& line) override;
  int ListCount() const override;
  Text List(int index) const override;
  void SetList(int index, const Text& line) override;
  int ListIndex() const override { return index_; }

  const std::vector<Text>& Lines() const { return lines_; }
  // The player double-clicks line `index`: it becomes the selected line and
  // DblClick is raised. Returns false when there is no such line to click.
  bool PlayerDoubleClick(int index);
  // The player moves to line `index` with the arrow keys and presses Return:
  // the same as a double-click on it.
  bool PlayerPressReturn(int index);

 private:
  std::vector<Text> lines_;
  int index_ = -1;
};

class MemoryTextField final : public MemoryControl<TextField> {
 public:
  using MemoryControl::MemoryControl;
  void SetText(const Text& text) override { text_ = text; }
  Text GetText() const override { return text_; }
  bool PlayerType(const Text& text);
  // The player tabs to the field; a disabled one takes the focus too, to be
  // read. False when it is hidden.
  bool PlayerFocus();

 private:
  Text text_;
};

class MemoryLabel final : public MemoryControl<Label> {
 public:
  explicit MemoryLabel(const ControlSpec& spec) : MemoryControl(spec), caption_(spec.caption) {}
  void SetCaption(const Text& caption) override;
  Text Caption() const override { return caption_; }

 private:
  Text caption_;
};

class MemoryCheckBox final : public MemoryControl<CheckBox> {
 public:
  using MemoryControl::MemoryControl;
  void SetChecked(bool checked) override { checked_ = checked; }
  bool Checked() const override { return checked_; }
  // The player clicks the box; a disabled box does not change.
  bool PlayerClick();

 private:
  bool checked_ = false;
};

class MemoryPushButton final : public MemoryControl<PushButton> {
 public:
  explicit MemoryPushButton(const ControlSpec& spec) : MemoryControl(spec), caption_(spec.caption) {}
  void SetCaption(const Text& caption) override;
  Text Caption() const override { return caption_; }
  bool PlayerClick();

 private:
  Text caption_;
};

class MemoryFrame final : public MemoryControl<Frame> {
 public:
  using MemoryControl::MemoryControl;
};

class MemoryLine final : public MemoryControl<Line> {
 public:
  explicit MemoryLine(const LineSpec& spec) : MemoryControl(ControlSpec{spec.name, {}, nullptr, {}, {}, {}, true, {}}), line_(spec) {}
  const LineSpec& Ends() const { return line_; }

 private:
  LineSpec line_;
};

class MemoryWindow final : public Window {
 public:
  explicit MemoryWindow(const WindowSpec& spec)
      : spec_(spec), left_(spec.storedLeft), top_(spec.storedTop) {}
  void Move(int left, int top) override { left_ = left; top_ = top; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  void Show() override;
  bool Shown() const override { return shown_; }
  void Unload() override { unloaded_ = true; shown_ = false; }
  bool Unloaded() const override { return unloaded_; }
  const WindowSpec& Spec() const { return spec_; }

 private:
  WindowSpec spec_;
  int left_;
  int top_;
  bool shown_ = false;
  bool unloaded_ = false;
};

class MemoryPlatform final : public Platform {
 public:
  Window& CreateWindow(const WindowSpec& spec) override;
  DropDownList& CreateDropDownList(const ControlSpec& spec) override;
  ListBox& CreateListBox(const ControlSpec& spec) override;
  TextField& CreateTextField(const ControlSpec& spec) override;
  Label& CreateLabel(const ControlSpec& spec) override;
  CheckBox& CreateCheckBox(const ControlSpec& spec) override;
  PushButton& CreatePushButton(const ControlSpec& spec) override;
  Frame& CreateFrame(const ControlSpec& spec) override;
  Line& CreateLine(const LineSpec& spec) override;
  void TieLabel(Label& label, Control& control) override;
  void SetTabOrder(const std::vector<Control*>& order) override { tabOrder_ = order; }
  void ShowStopMessage(const Text& text) override { messages_.push_back(text); }

  // Test access: controls by object name, such as "cboMData(3)"; nullptr when
  // there is none of that name and kind.
  template <typename T>
  T* Find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : dynamic_cast<T*>(it->second);
  }
  MemoryWindow* GetWindow() const { return window_.get(); }
  const std::vector<Text>& Messages() const { return messages_; }
  // What a screen reader has spoken beyond the focused control, in order.
  const std::vector<Text>& Spoken() const { return screen_.spoken; }
  const MemoryAccessible* Focused() const { return screen_.focused; }
  const std::vector<Control*>& TabOrder() const { return tabOrder_; }

 private:
  template <typename T, typename S>
  T& Keep(const S& spec);

  std::unique_ptr<MemoryWindow> window_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::string, Control*> byName_;
  std::vector<Control*> tabOrder_;
  std::vector<Text> messages_;
  MemoryScreen screen_;
};

}  // namespace rk
