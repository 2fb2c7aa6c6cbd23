#pragma once
// The window platform as the rest of the program sees it: the controls of one
// window, their operations and their events. Three implementations stand
// behind it, plain memory for tests and tools, Qt widgets for the program and
// the web page's elements; all keep the same contract:
//  - a drop-down list raises Click when the player picks an entry, and when
//    the program sets a new selected position; then the handler runs at once,
//    nested inside SetListIndex, and has finished before it returns;
//  - setting the position a list already holds raises nothing; emptying a
//    list and appending entries raise nothing and select nothing;
//  - a list box raises DblClick for the line the pointer is on, which is then
//    the selected line;
//  - the player cannot change a disabled or hidden control; changes the
//    program makes to check boxes, text fields and labels raise nothing;
//  - Return on the current line of a list box (the one the arrow keys moved
//    to) selects it and raises DblClick, as a double-click on it would; no
//    other key changes a line.
// What a screen reader hears, the same on every implementation:
//  - every control offers its name, its value and its description;
//  - a disabled text field still takes the keyboard focus, read-only, so its
//    number can be heard; the player still cannot change it;
//  - a push button that has the keyboard focus speaks its new caption;
//  - a list box that has the keyboard focus speaks its selected line when
//    that line is replaced;
//  - a label laid out as spoken (ControlSpec::spoken) speaks every caption it
//    is given while the window is shown;
//  - what one action of the player makes heard is spoken as one text, in the
//    order it changed, line breaks read as spaces, so that nothing cuts off
//    what came before it (Speech.h says how exactly).
// Those rules are written here once, with the state the program reads back
// as it set it; an implementation shows each change through the hooks below
// and reports only what it alone knows: the keyboard focus, and whether the
// window is on the screen.

#include <functional>
#include <vector>

#include "console/platform/Colour.h"
#include "console/platform/ControlKind.h"
#include "console/platform/Text.h"

namespace rk {

struct ControlSpec;
class Platform;
class Speech;

using Handler = std::function<void()>;

// What every control offers. Kinds without colours or an enabled state in the
// program keep these as plain properties.
class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  void SetVisible(bool visible);
  bool Visible() const { return visible_; }
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  void SetBackColor(Colour colour);
  Colour BackColor() const { return back_; }
  void SetForeColor(Colour colour);
  Colour ForeColor() const { return fore_; }
  // What a screen reader says of the control after its name and value; the
  // sheet sets it from the same rule as the colour it stands for. Empty for
  // none.
  void SetDescription(const Text& description);
  Text Description() const { return description_; }

 protected:
  // Fresh, a control has its kind's colours (ControlKinds) unless the layout
  // gives a back colour, and the layout's enabled state.
  Control(ControlKind kind, const ControlSpec& spec);

  // How the implementation shows a change, once it is stored; a change that
  // alters nothing shows nothing.
  virtual void ShowVisible(bool /*visible*/) {}
  virtual void ShowReach(Reach /*reach*/) {}
  // Both colours as stored; BackGiven and ForeGiven tell which the program
  // gave, the others being the kind's own.
  virtual void PaintColours() {}
  virtual void ShowDescription(const Text& /*description*/) {}
  // Whether the control has the keyboard focus now.
  virtual bool HasFocus() const { return false; }

  // How far the player reaches the control, from its kind and enabled state.
  Reach PlayerReach() const { return ReachOf(kind_, enabled_); }
  // The player acts only on controls that are enabled and shown.
  bool Reachable() const { return enabled_ && visible_; }
  bool BackGiven() const { return backGiven_; }
  bool ForeGiven() const { return foreGiven_; }
  // `text`, the program's change to the control, told to a screen reader
  // where its kind (or its being laid out as spoken) says it is heard now.
  void SpeakChange(const Text& text);

 private:
  friend class Platform;  // which tells the control its speech

  ControlKind kind_;
  bool spoken_;
  bool visible_ = true;
  bool enabled_;
  Colour back_;
  Colour fore_;
  bool backGiven_;
  bool foreGiven_ = false;
  Text description_;
  Speech* speech_ = nullptr;
};

// A drop-down list without typing.
class DropDownList : public Control {
 public:
  virtual void Clear() = 0;
  virtual void AddItem(const Text& item) = 0;
  // Appends many entries in one batch; same contract as AddItem.
  virtual void AddItems(const std::vector<Text>& items) = 0;
  virtual int ListCount() const = 0;
  // 0-based selected position, -1 for none.
  virtual int ListIndex() const = 0;
  // Raises Click, nested, when `index` differs from the current position;
  // an index below -1 or past the last entry changes nothing.
  void SetListIndex(int index);
  // Text of the selected entry; empty when nothing is selected.
  Text SelectedText() const { return ItemText(ListIndex()); }
  // Text of the entry at `index`; empty outside 0..ListCount()-1.
  Text ItemText(int index) const;

  void OnClick(Handler handler) { click_ = std::move(handler); }

 protected:
  explicit DropDownList(const ControlSpec& spec) : Control(ControlKind::DropDownList, spec) {}
  // Moves the selected position to `index`, a new one, raising nothing.
  virtual void ShowListIndex(int index) = 0;
  // The entry at `index`, which is within 0..ListCount()-1.
  virtual Text EntryText(int index) const = 0;

  void RaiseClick() {
    if (click_) click_();
  }

 private:
  Handler click_;
};

class ListBox : public Control {
 public:
  virtual void Clear() = 0;
  virtual void AddItem(const Text& line) = 0;
  virtual int ListCount() const = 0;
  // Text of the line at `index`; empty outside 0..ListCount()-1.
  Text List(int index) const;
  // Replaces the line in place; ignored outside 0..ListCount()-1.
  void SetList(int index, const Text& line);
  // 0-based selected line, -1 for none.
  virtual int ListIndex() const = 0;

  void OnDblClick(Handler handler) { dblClick_ = std::move(handler); }

 protected:
  explicit ListBox(const ControlSpec& spec) : Control(ControlKind::ListBox, spec) {}
  // The line at `index`, which is within 0..ListCount()-1.
  virtual Text LineText(int index) const = 0;
  virtual void ShowLine(int index, const Text& line) = 0;

  void RaiseDblClick() {
    if (dblClick_) dblClick_();
  }

 private:
  Handler dblClick_;
};

class TextField : public Control {
 public:
  virtual void SetText(const Text& text) = 0;
  virtual Text GetText() const = 0;

 protected:
  explicit TextField(const ControlSpec& spec) : Control(ControlKind::TextField, spec) {}
};

// A control with a caption of its own, which reads back exactly as set.
class CaptionedControl : public Control {
 public:
  void SetCaption(const Text& caption);
  Text Caption() const { return caption_; }

 protected:
  CaptionedControl(ControlKind kind, const ControlSpec& spec);
  virtual void ShowCaption(const Text& /*caption*/) {}

 private:
  Text caption_;
};

// A multi-line label: CR LF in a caption starts a new line. Captions are
// plain text, never markup.
class Label : public CaptionedControl {
 protected:
  explicit Label(const ControlSpec& spec) : CaptionedControl(ControlKind::Label, spec) {}
};

class CheckBox : public Control {
 public:
  virtual void SetChecked(bool checked) = 0;
  virtual bool Checked() const = 0;

 protected:
  explicit CheckBox(const ControlSpec& spec) : Control(ControlKind::CheckBox, spec) {}
};

class PushButton : public CaptionedControl {
 public:
  void OnClick(Handler handler) { click_ = std::move(handler); }

 protected:
  explicit PushButton(const ControlSpec& spec) : CaptionedControl(ControlKind::PushButton, spec) {}

  void RaiseClick() {
    if (click_) click_();
  }

 private:
  Handler click_;
};

// A captioned group box holding other controls, and a straight line: both are
// drawn as laid out and take no operations.
class Frame : public Control {
 protected:
  explicit Frame(const ControlSpec& spec) : Control(ControlKind::Frame, spec) {}
};
class Line : public Control {
 protected:
  explicit Line(const ControlSpec& spec) : Control(ControlKind::Line, spec) {}
};

// The program's only window.
class Window {
 public:
  virtual ~Window() = default;
  // Position on the screen, in twips.
  virtual void Move(int left, int top) = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  // Raises Load, once, then shows the window: it is not shown while Load
  // runs, and a window that Load unloaded is never shown.
  void Show();
  virtual bool Shown() const { return shown_ && !unloaded_; }
  // Closes the window; as the only window, that ends the program.
  void Unload();
  bool Unloaded() const { return unloaded_; }

  void OnLoad(Handler handler) { load_ = std::move(handler); }

 protected:
  // Puts the window on the screen, after Load.
  virtual void ShowWindow() = 0;
  // Takes the window away for good.
  virtual void CloseWindow() = 0;
  // Load unloaded the window before it was ever shown.
  virtual void UnloadedDuringLoad() {}
  // The player closed the window by its title bar.
  void MarkUnloaded() {
    unloaded_ = true;
    shown_ = false;
  }

 private:
  Handler load_;
  bool loadRaised_ = false;
  bool shown_ = false;
  bool unloaded_ = false;
};

}  // namespace rk
