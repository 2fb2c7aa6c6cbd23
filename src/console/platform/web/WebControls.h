#pragma once
// The window platform's controls on the page's elements. Each control keeps
// what the program reads back (entries, lines, captions, colours) in memory,
// and shows it through its element; the player's actions come back as DOM
// events through WebPlatform.

#include <string>
#include <vector>

#include "console/platform/Platform.h"
#include "console/platform/web/WebDom.h"

namespace rk::web {

// What every element-backed control answers to.
class WebElement {
 public:
  virtual ~WebElement() = default;
  Handle ElementHandle() const { return handle_; }
  virtual void OnDomEvent(int event, int arg);

 protected:
  void SetHandle(Handle handle) { handle_ = handle; }

 private:
  Handle handle_ = -1;
};

template <typename Base>
class WebControl : public Base, public WebElement {
 public:
  WebControl(Handle handle, const ControlSpec& spec, Colour defaultBack, Colour defaultFore);

  void SetVisible(bool visible) override;
  bool Visible() const override { return visible_; }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void SetBackColor(Colour colour) override;
  Colour BackColor() const override { return back_; }
  void SetForeColor(Colour colour) override;
  Colour ForeColor() const override { return fore_; }
  void SetDescription(const Text& description) override;
  Text Description() const override { return description_; }

 protected:
  // The player reaches only controls that are enabled and shown.
  bool Reachable() const { return enabled_ && visible_; }

 private:
  void PaintColours();

  bool visible_ = true;
  bool enabled_;
  Colour back_;
  Colour fore_;
  bool backGiven_;
  bool foreGiven_ = false;
  Text description_;
};

class WebDropDownList final : public WebControl<DropDownList> {
 public:
  WebDropDownList(Handle handle, const ControlSpec& spec);
  void Clear() override;
  void AddItem(const Text& item) override;
  void AddItems(const std::vector<Text>& items) override;
  int ListCount() const override { return static_cast<int>(items_.size()); }
  int ListIndex() const override { return index_; }
  void SetListIndex(int index) override;
  Text SelectedText() const override { return ItemText(index_); }
  Text ItemText(int index) const override;
  void OnDomEvent(int event, int arg) override;

 private:
  void Show();
  void Fill();
  bool Whole() const;

  std::vector<Text> items_;
  int index_ = -1;
  // The entry each of the element's options stands for. While the player
  // has the list, the element is filled with its shown entries
  // (ShownEntries); otherwise it holds the selected entry alone.
  std::vector<int> shown_;
  bool filled_ = false;
  bool engaged_ = false;
};

class WebListBox final : public WebControl<ListBox> {
 public:
  WebListBox(Handle handle, const ControlSpec& spec);
  void Clear() override;
  void AddItem(const Text& line) override;
  int ListCount() const override { return static_cast<int>(lines_.size()); }
  Text List(int index) const override;
  void SetList(int index, const Text& line) override;
  int ListIndex() const override { return index_; }
  void OnDomEvent(int event, int arg) override;

 private:
  std::vector<Text> lines_;
  int index_ = -1;
};

class WebTextField final : public WebControl<TextField> {
 public:
  WebTextField(Handle handle, const ControlSpec& spec);
  void SetText(const Text& text) override;
  // The field's text as it stands, typing included.
  Text GetText() const override;
};

class WebLabel final : public WebControl<Label> {
 public:
  WebLabel(Handle handle, const ControlSpec& spec);
  void SetCaption(const Text& caption) override;
  Text Caption() const override { return caption_; }

 private:
  Text caption_;
};

class WebCheckBox final : public WebControl<CheckBox> {
 public:
  WebCheckBox(Handle handle, const ControlSpec& spec);
  void SetChecked(bool checked) override;
  bool Checked() const override;
};

class WebPushButton final : public WebControl<PushButton> {
 public:
  WebPushButton(Handle handle, const ControlSpec& spec);
  void SetCaption(const Text& caption) override;
  Text Caption() const override { return caption_; }
  void OnDomEvent(int event, int arg) override;

 private:
  Text caption_;
};

class WebFrame final : public WebControl<Frame> {
 public:
  WebFrame(Handle handle, const ControlSpec& spec);
};

class WebLine final : public WebControl<Line> {
 public:
  WebLine(Handle handle, const ControlSpec& spec);
};

class WebWindow final : public Window, public WebElement {
 public:
  explicit WebWindow(const WindowSpec& spec);
  // The page cannot move the browser's window; the place is kept as set.
  void Move(int left, int top) override { left_ = left; top_ = top; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  void Show() override;
  bool Shown() const override { return shown_; }
  void Unload() override;
  bool Unloaded() const override { return unloaded_; }

 private:
  int left_;
  int top_;
  bool shown_ = false;
  bool unloaded_ = false;
};

}  // namespace rk::web
