/*
 * Puts the program's controls on page elements: state goes out through the rk_dom calls, each
 * addressed by the element's handle, and the player's events come back through OnDomEvent. The two
 * lists keep their entries and chosen index in C++ and tell the page little more than that
 * something changed, while the text field and the check box are read back from their elements. An
 * event is checked against the control's reach, and for a list against its range, before the index
 * is stored and the program's handler raised. For a list box the page calls Sync first and then
 * LineTexts for the rows it needs.
 */
#include "console/platform/web/WebControls.h"

#include <cstdlib>

#include "console/platform/web/WebColour.h"

namespace rk::web {
namespace {

// What the page says once the program has ended, in place of the window.
constexpr char32_t kEndedText[] = U"終了しました。ページを読み込み直すと、もう一度始まります。";

// Calls `send` with the UTF-8 bytes of `text`.
template <typename Send>
void WithUtf8(const Text& text, Send send) {
  // The bytes live only until `send` returns, and their number is counted in bytes, not
  // characters.
  const std::string utf8 = ToUtf8(text);
  send(utf8.data(), static_cast<int>(utf8.size()));
}

}  // namespace

void WebElement::OnDomEvent(int, int) {}

template <typename Base>
WebControl<Base>::WebControl(Handle handle, const ControlSpec& spec) : Base(spec) {
  // Comes first: the calls below address the element by this handle, which is -1 until now.
  SetHandle(handle);
  if (!spec.accessibleName.empty()) {
    WithUtf8(spec.accessibleName, [&](const char* s, int n) { rk_dom_set_label(handle, s, n); });
  }
  if (!this->Enabled()) ShowReach(this->PlayerReach());
  if (this->BackGiven()) PaintColours();
}

template <typename Base>
void WebControl<Base>::ShowVisible(bool visible) {
  rk_dom_set_visible(ElementHandle(), visible ? 1 : 0);
}

template <typename Base>
void WebControl<Base>::ShowReach(Reach reach) {
  // None gives (0, 0), ReadOnly gives (1, 1) and any other reach gives (1, 0).
  rk_dom_set_reach(ElementHandle(), reach == Reach::None ? 0 : 1, reach == Reach::ReadOnly ? 1 : 0);
}

template <typename Base>
void WebControl<Base>::ShowDescription(const Text& description) {
  WithUtf8(description, [&](const char* s, int n) { rk_dom_set_description(ElementHandle(), s, n); });
}

template <typename Base>
bool WebControl<Base>::HasFocus() const {
  return rk_dom_has_focus(ElementHandle()) != 0;
}

template <typename Base>
void WebControl<Base>::PaintColours() {
  // Only colours the program gave are painted; the rest are the kind's own,
  // which the page's style sheet takes from the same palette (CssColour).
  const std::string back = this->BackGiven() ? CssColour(this->BackColor()) : std::string();
  const std::string fore = this->ForeGiven() ? CssColour(this->ForeColor()) : std::string();
  rk_dom_set_colours(ElementHandle(), back.data(), static_cast<int>(back.size()), fore.data(),
                     static_cast<int>(fore.size()));
}

void WebDropDownList::Clear() {
  items_.clear();
  index_ = -1;
  ShowEntries();
}

void WebDropDownList::AddItem(const Text& item) { AddItems({item}); }

// One call to the page for the whole batch, where AddItem in a loop would make one for each entry.
void WebDropDownList::AddItems(const std::vector<Text>& items) {
  if (items.empty()) return;
  items_.insert(items_.end(), items.begin(), items.end());
  ShowEntries();
}

void WebDropDownList::ShowEntries() {
  WithUtf8(SelectedText(), [&](const char* s, int n) {
    rk_dom_dropdown_entries(ElementHandle(), ListCount(), index_, s, n);
  });
}

void WebDropDownList::ShowListIndex(int index) {
  index_ = index;
  WithUtf8(SelectedText(), [&](const char* s, int n) { rk_dom_dropdown_choose(ElementHandle(), index_, s, n); });
}

void WebDropDownList::OnDomEvent(int event, int arg) {
  if (event != kEventPick) return;
  if (!Reachable() || arg < 0 || arg >= ListCount()) {
    // The widget shows what it was told; the program's choice stands.
    ShowListIndex(index_);
    return;
  }
  // A pick raises Click even when the entry was already chosen; the widget
  // shows it already.
  index_ = arg;
  // Raised after the index is stored, so a handler that asks ListIndex finds the new pick.
  RaiseClick();
}

void WebDropDownList::OnReplay(int event, int arg) {
  // The widget shows the player's pick before the program hears of it.
  if (event == kEventPick && arg >= 0 && arg < ListCount()) {
    // Shows `arg` without storing it: OnDomEvent may still refuse the pick, and then puts the
    // element back to `index_`.
    WithUtf8(ItemText(arg), [&](const char* s, int n) { rk_dom_dropdown_choose(ElementHandle(), arg, s, n); });
  }
  OnDomEvent(event, arg);
}

void WebListBox::Clear() {
  lines_.clear();
  index_ = -1;
  // Told every time: the page's current line goes with the lines.
  rk_dom_list_clear(ElementHandle());
  // Lines added after this send no further call until the page has called Sync: clearing and then
  // adding 1000 lines costs one call.
  told_ = true;
}

void WebListBox::AddItem(const Text& line) {
  lines_.push_back(line);
  Changed();
}

void WebListBox::ShowLine(int index, const Text& line) {
  lines_[static_cast<std::size_t>(index)] = line;
  Changed();
}

void WebListBox::Changed() {
  if (told_) return;
  // Set before the call, so that a Sync made from within it is not overwritten.
  told_ = true;
  rk_dom_list_changed(ElementHandle());
}

int WebListBox::Sync() {
  told_ = false;
  return ListCount();
}

namespace {

// How many UTF-16 code units the page's string of `text` has.
std::uint32_t Utf16Length(const Text& text) {
  std::uint32_t units = 0;
  // A character above U+FFFF is a surrogate pair in UTF-16 and counts twice.
  for (const char32_t c : text) units += c > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

const WebListBox::Texts& WebListBox::LineTexts(int first, int count) {
  const int from = std::clamp(first, 0, ListCount());
  const int to = std::clamp(from + std::max(count, 0), from, ListCount());
  texts_.clear();
  // The leading 0 is there even for an empty range. Lines "ab" and "c" are joined without a
  // separator as "abc", with offsets 0, 2, 3.
  offsets_.assign(1, 0);
  for (int k = from; k < to; ++k) {
    const Text& line = lines_[static_cast<std::size_t>(k)];
    texts_ += ToUtf8(line);
    offsets_.push_back(offsets_.back() + Utf16Length(line));
  }
  // The addresses are taken only now, since appending can move either buffer.
  answer_ = {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(texts_.data())),
             static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(to - from),
             static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(offsets_.data()))};
  return answer_;
}

void WebListBox::OnDomEvent(int event, int arg) {
  if ((event != kEventSelect && event != kEventActivate) || !Reachable()) return;
  if (arg < 0 || arg >= ListCount()) return;
  index_ = arg;
  rk_dom_list_select(ElementHandle(), index_);
  // A double-click also selects its line, and does so first, so the handler finds it in ListIndex.
  if (event == kEventActivate) RaiseDblClick();
}

void WebTextField::SetText(const Text& text) {
  WithUtf8(text, [&](const char* s, int n) { rk_dom_set_text(ElementHandle(), s, n); });
}

Text WebTextField::GetText() const {
  int length = 0;
  char* utf8 = rk_dom_get_text(ElementHandle(), &length);
  Text text = FromUtf8(std::string_view(utf8, static_cast<std::size_t>(length)));
  // The buffer belongs to the caller and is released once its text has been decoded.
  std::free(utf8);
  return text;
}

void WebLabel::ShowCaption(const Text& caption) {
  WithUtf8(LfLines(caption), [&](const char* s, int n) { rk_dom_set_text(ElementHandle(), s, n); });
}

void WebCheckBox::SetChecked(bool checked) { rk_dom_set_checked(ElementHandle(), checked ? 1 : 0); }

// The tick is held by the element alone, so a change by the player needs no event here.
bool WebCheckBox::Checked() const { return rk_dom_checked(ElementHandle()) != 0; }

void WebPushButton::ShowCaption(const Text& caption) {
  WithUtf8(LfLines(caption), [&](const char* s, int n) { rk_dom_set_text(ElementHandle(), s, n); });
}

void WebPushButton::OnDomEvent(int event, int) {
  if (event == kEventClick && Reachable()) RaiseClick();
}

WebWindow::WebWindow(const WindowSpec& spec) : left_(spec.storedLeft), top_(spec.storedTop) {
  const std::string name = spec.name;
  const std::string caption = ToUtf8(spec.caption);
  SetHandle(rk_dom_window(name.data(), static_cast<int>(name.size()), caption.data(),
                          static_cast<int>(caption.size()), PixelsOfTwips(spec.clientWidth),
                          PixelsOfTwips(spec.clientHeight)));
}

// Every control of the page is one of these; the platform makes them
// elsewhere.
template class WebControl<DropDownList>;
template class WebControl<ListBox>;
template class WebControl<TextField>;
template class WebControl<Label>;
template class WebControl<CheckBox>;
template class WebControl<PushButton>;
template class WebControl<Frame>;
// A new kind of control needs its own line here: the template's bodies are visible only in this
// file, and other files would fail to link without it.
template class WebControl<Line>;

void WebWindow::ShowWindow() { rk_dom_window_show(ElementHandle()); }

void WebWindow::CloseWindow() {
  WithUtf8(kEndedText, [&](const char* s, int n) { rk_dom_window_unload(ElementHandle(), s, n); });
}

}  // namespace rk::web
