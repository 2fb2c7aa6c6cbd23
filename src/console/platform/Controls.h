#pragma once
// The window platform as the rest of the program sees it: the controls of one
// window, their operations and their events. Two implementations stand behind
// it, Qt widgets for the program and plain memory for tests and tools; both
// keep the same contract:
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
//    what came before it.

#include <functional>
#include <vector>

#include "console/platform/Colour.h"
#include "console/platform/Text.h"

namespace rk {

using Handler = std::function<void()>;

// What every control offers. Kinds without colours or an enabled state in the
// program keep these as plain properties.
class Control {
 public:
  virtual ~Control() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetBackColor(Colour colour) = 0;
  virtual Colour BackColor() const = 0;
  virtual void SetForeColor(Colour colour) = 0;
  virtual Colour ForeColor() const = 0;
  // What a screen reader says of the control after its name and value; the
  // sheet sets it from the same rule as the colour it stands for. Empty for
  // none.
  virtual void SetDescription(const Text& description) = 0;
  virtual Text Description() const = 0;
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
  // Raises Click, nested, when `index` differs from the current position.
  virtual void SetListIndex(int index) = 0;
  // Text of the selected entry; empty when nothing is selected.
  virtual Text SelectedText() const = 0;
  // Text of the entry at `index`; empty outside 0..ListCount()-1.
  virtual Text ItemText(int index) const = 0;

  void OnClick(Handler handler) { click_ = std::move(handler); }

 protected:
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
  virtual Text List(int index) const = 0;
  // Replaces the line in place; ignored outside 0..ListCount()-1.
  virtual void SetList(int index, const Text& line) = 0;
  // 0-based selected line, -1 for none.
  virtual int ListIndex() const = 0;

  void OnDblClick(Handler handler) { dblClick_ = std::move(handler); }

 protected:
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
};

// A multi-line label: CR LF in a caption starts a new line. The caption reads
// back exactly as set. Captions are plain text, never markup.
class Label : public Control {
 public:
  virtual void SetCaption(const Text& caption) = 0;
  virtual Text Caption() const = 0;
};

class CheckBox : public Control {
 public:
  virtual void SetChecked(bool checked) = 0;
  virtual bool Checked() const = 0;
};

class PushButton : public Control {
 public:
  virtual void SetCaption(const Text& caption) = 0;
  virtual Text Caption() const = 0;

  void OnClick(Handler handler) { click_ = std::move(handler); }

 protected:
  void RaiseClick() {
    if (click_) click_();
  }

 private:
  Handler click_;
};

// A captioned group box holding other controls, and a straight line: both are
// drawn as laid out and take no operations.
class Frame : public Control {};
class Line : public Control {};

// The program's only window.
class Window {
 public:
  virtual ~Window() = default;
  // Position on the screen, in twips.
  virtual void Move(int left, int top) = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  // Raises Load, then shows the window.
  virtual void Show() = 0;
  virtual bool Shown() const = 0;
  // Closes the window; as the only window, that ends the program.
  virtual void Unload() = 0;
  virtual bool Unloaded() const = 0;

  void OnLoad(Handler handler) { load_ = std::move(handler); }

 protected:
  void RaiseLoad() {
    if (load_) load_();
  }

 private:
  Handler load_;
};

}  // namespace rk
