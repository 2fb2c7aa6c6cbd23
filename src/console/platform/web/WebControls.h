#pragma once
// The window platform's controls on the page's elements. Each control keeps
// what the program reads back (entries, lines, captions, colours) in memory,
// and shows it through its element; the player's actions come back as DOM
// events through WebPlatform.

#include <functional>
#include <string>
#include <vector>

#include "console/platform/Platform.h"
#include "console/platform/web/DomEvent.h"
#include "console/platform/web/WebDom.h"

namespace rk::web {

// What every element-backed control answers to.
class WebElement {
 public:
  virtual ~WebElement() = default;
  Handle ElementHandle() const { return handle_; }
  virtual void OnDomEvent(DomEvent event, int arg);
  // The event as the page reported it for the player once, played again:
  // the element first shows what the player's hand showed there.
  virtual void OnReplay(DomEvent event, int arg) { OnDomEvent(event, arg); }

 protected:
  void SetHandle(Handle handle) { handle_ = handle; }

 private:
  Handle handle_ = -1;
};

template <typename Base>
class WebControl : public Base, public WebElement {
 public:
  WebControl(Handle handle, const ControlSpec& spec);

 protected:
  void ShowVisible(bool visible) override;
  void ShowReach(Reach reach) override;
  void PaintColours() override;
  void ShowDescription(const Text& description) override;
  bool HasFocus() const override;
};

// The entries stay here; the page's widget is told how many there are and
// which is chosen, and asks for each text it draws (EntryUtf8).
class WebDropDownList final : public WebControl<DropDownList> {
 public:
  using WebControl::WebControl;
  void Clear() override;
  void AddItem(const Text& item) override;
  void AddItems(const std::vector<Text>& items) override;
  int ListCount() const override { return static_cast<int>(ends_.size()); }
  int ListIndex() const override { return index_; }
  void OnDomEvent(DomEvent event, int arg) override;
  void OnReplay(DomEvent event, int arg) override;
  // Answers the page with the texts of entries first .. first + count - 1,
  // cut to the entries there are.
  void AnswerEntries(int first, int count) const;

 protected:
  void ShowListIndex(int index) override;
  Text EntryText(int index) const override;

 private:
  void ShowEntries();

  // Every entry's characters end to end, and where each entry ends: a track
  // of 65535 entries is two blocks of memory, not 65535 of them, to make
  // and to free again.
  Text chars_;
  std::vector<std::size_t> ends_;
  int index_ = -1;
};

// A list box keeps its lines here and tells the page only that they
// changed, once until the page has looked again; the page then asks for the
// count and for the texts of the rows it draws. Building a list of N lines
// costs N appends in C++ and a few calls to the page, whatever N is.
class WebListBox final : public WebControl<ListBox> {
 public:
  using WebControl::WebControl;
  void Clear() override;
  void AddItem(const Text& line) override;
  int ListCount() const override { return static_cast<int>(lines_.size()); }
  int ListIndex() const override { return index_; }
  void OnDomEvent(DomEvent event, int arg) override;

  // The page looks at the lines again: their count, and from now on a
  // change is told anew.
  int Sync();
  // Answers the page with lines first .. first + count - 1 (cut to the
  // lines there are), each with the place a screen reader says of it.
  void AnswerLines(int first, int count) const;

 protected:
  Text LineText(int index) const override { return lines_[static_cast<std::size_t>(index)]; }
  void ShowLine(int index, const Text& line) override;

 private:
  void Changed();

  std::vector<Text> lines_;
  int index_ = -1;
  // The page was told of a change it has not looked at yet.
  bool told_ = false;
};

class WebTextField final : public WebControl<TextField> {
 public:
  using WebControl::WebControl;
  void SetText(const Text& text) override;
  // The field's text as it stands, typing included.
  Text GetText() const override;
};

class WebLabel final : public WebControl<Label> {
 public:
  using WebControl::WebControl;

 protected:
  void ShowCaption(const Text& caption) override;
};

class WebCheckBox final : public WebControl<CheckBox> {
 public:
  using WebControl::WebControl;
  void SetChecked(bool checked) override;
  bool Checked() const override;
};

class WebPushButton final : public WebControl<PushButton> {
 public:
  using WebControl::WebControl;
  void OnDomEvent(DomEvent event, int arg) override;

 protected:
  void ShowCaption(const Text& caption) override;
};

class WebFrame final : public WebControl<Frame> {
 public:
  using WebControl::WebControl;
};

class WebLine final : public WebControl<Line> {
 public:
  using WebControl::WebControl;
};

class WebWindow final : public Window, public WebElement {
 public:
  explicit WebWindow(const WindowSpec& spec);
  // The page cannot move the browser's window; the place is kept as set.
  void Move(int left, int top) override { left_ = left; top_ = top; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  // Where the page holds other windows, the one ending leaves them in its
  // place: `leaving` is asked first, and takes the window off the page
  // itself when it answers true; else the page says that the program ended.
  void OnLeaving(std::function<bool()> leaving) { leaving_ = std::move(leaving); }

 protected:
  void ShowWindow() override;
  void CloseWindow() override;

 private:
  int left_;
  int top_;
  std::function<bool()> leaving_;
};

}  // namespace rk::web
