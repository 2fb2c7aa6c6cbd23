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
// focus (the last one the player acted on), and what was spoken beyond it,
// one text for each of the player's actions that made anything heard.
class MemoryScreen final : public Speech {
 public:
  const MemoryAccessible* focused = nullptr;
  std::vector<Text> spoken;

 protected:
  void Deliver(const Text& text) override { spoken.push_back(text); }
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
  bool Focused() const { return screen_ && screen_->focused == this; }

 protected:
  void TakeFocus() {
    if (screen_) screen_->focused = this;
  }
  // Ends a player's action with `done` as its result.
  bool Acted(bool done) {
    if (screen_) screen_->EndOfAction();
    return done;
  }

 private:
  ControlSpec spec_;
  const Label* tiedLabel_ = nullptr;
  MemoryScreen* screen_ = nullptr;
};

// A memory control: its state is all the platform's shared one.
template <typename Base>
class MemoryControl : public Base, public MemoryAccessible {
 public:
  explicit MemoryControl(const ControlSpec& spec) : Base(spec), MemoryAccessible(spec) {}

 protected:
  bool HasFocus() const override { return Focused(); }
};

class MemoryDropDownList final : public MemoryControl<DropDownList> {
 public:
  using MemoryControl::MemoryControl;
  void Clear() override;
  void AddItem(const Text& item) override;
  void AddItems(const std::vector<Text>& items) override;
  int ListCount() const override;
  int ListIndex() const override { return index_; }

  const std::vector<Text>& Items() const { return items_; }
  // The player picks entry `index`; a pick raises Click even when the entry
  // was already selected. Returns false when the pick was not possible.
  bool PlayerPick(int index);

 protected:
  void ShowListIndex(int index) override { index_ = index; }
  Text EntryText(int index) const override { return items_[static_cast<std::size_t>(index)]; }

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
  int ListIndex() const override { return index_; }

  const std::vector<Text>& Lines() const { return lines_; }
  // The player double-clicks line `index`: it becomes the selected line and
  // DblClick is raised. Returns false when there is no such line to click.
  bool PlayerDoubleClick(int index);
  // The player moves to line `index` with the arrow keys and presses Return:
  // the same as a double-click on it.
  bool PlayerPressReturn(int index);

 protected:
  Text LineText(int index) const override { return lines_[static_cast<std::size_t>(index)]; }
  void ShowLine(int index, const Text& line) override { lines_[static_cast<std::size_t>(index)] = line; }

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
  using MemoryControl::MemoryControl;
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
  using MemoryControl::MemoryControl;
  bool PlayerClick();
};

class MemoryFrame final : public MemoryControl<Frame> {
 public:
  using MemoryControl::MemoryControl;
};

class MemoryLine final : public MemoryControl<Line> {
 public:
  explicit MemoryLine(const LineSpec& spec) : MemoryControl(SpecOfLine(spec)), line_(spec) {}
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
  const WindowSpec& Spec() const { return spec_; }

 protected:
  void ShowWindow() override {}
  void CloseWindow() override {}

 private:
  WindowSpec spec_;
  int left_;
  int top_;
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
