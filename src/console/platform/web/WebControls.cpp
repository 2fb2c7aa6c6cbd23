#include "console/platform/web/WebControls.h"

#include <algorithm>

#include "console/platform/Speech.h"
#include "console/platform/web/DomCalls.h"
#include "console/platform/web/WebColour.h"

namespace rk::web {
namespace {

// What the page says once the program has ended, in place of the window.
constexpr char32_t kEndedText[] = U"終了しました。ページを読み込み直すと、もう一度始まります。";

}  // namespace

void WebElement::OnDomEvent(DomEvent, int) {}

template <typename Base>
WebControl<Base>::WebControl(Handle handle, const ControlSpec& spec) : Base(spec) {
  SetHandle(handle);
  if (!spec.accessibleName.empty()) dom::SetLabel(handle, spec.accessibleName);
  if (!this->Enabled()) ShowReach(this->PlayerReach());
  if (this->BackGiven()) PaintColours();
}

template <typename Base>
void WebControl<Base>::ShowVisible(bool visible) {
  dom::SetVisible(ElementHandle(), visible);
}

template <typename Base>
void WebControl<Base>::ShowReach(Reach reach) {
  dom::SetReach(ElementHandle(), reach != Reach::None, reach == Reach::ReadOnly);
}

template <typename Base>
void WebControl<Base>::ShowDescription(const Text& description) {
  dom::SetDescription(ElementHandle(), description);
}

template <typename Base>
bool WebControl<Base>::HasFocus() const {
  return dom::HasFocus(ElementHandle());
}

template <typename Base>
void WebControl<Base>::PaintColours() {
  // Only colours the program gave are painted; the rest are the kind's own,
  // which the page's style sheet takes from the same palette (CssColour).
  const std::string back = this->BackGiven() ? CssColour(this->BackColor()) : std::string();
  const std::string fore = this->ForeGiven() ? CssColour(this->ForeColor()) : std::string();
  dom::SetColours(ElementHandle(), back, fore);
}

void WebDropDownList::Clear() {
  chars_.clear();
  ends_.clear();
  index_ = -1;
  ShowEntries();
}

void WebDropDownList::AddItem(const Text& item) { AddItems({item}); }

void WebDropDownList::AddItems(const std::vector<Text>& items) {
  if (items.empty()) return;
  // Grown at least twofold, so that entries added one at a time cost no
  // more than all at once.
  std::size_t length = chars_.size();
  for (const Text& item : items) length += item.size();
  if (length > chars_.capacity()) chars_.reserve(std::max(length, 2 * chars_.capacity()));
  const std::size_t count = ends_.size() + items.size();
  if (count > ends_.capacity()) ends_.reserve(std::max(count, 2 * ends_.capacity()));
  for (const Text& item : items) {
    chars_ += item;
    ends_.push_back(chars_.size());
  }
  ShowEntries();
}

Text WebDropDownList::EntryText(int index) const {
  const auto at = static_cast<std::size_t>(index);
  const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
  return chars_.substr(begin, ends_[at] - begin);
}

void WebDropDownList::ShowEntries() { dom::DropDownEntries(ElementHandle(), ListCount(), index_, SelectedText()); }

void WebDropDownList::ShowListIndex(int index) {
  index_ = index;
  dom::DropDownChoose(ElementHandle(), index_, SelectedText());
}

void WebDropDownList::AnswerEntries(int first, int count) const {
  const int from = std::clamp(first, 0, ListCount());
  const int to = std::clamp(from + std::max(count, 0), from, ListCount());
  dom::TextsAnswer answer;
  for (int k = from; k < to; ++k) answer.Add(ItemText(k));
  answer.Send();
}

void WebDropDownList::OnDomEvent(DomEvent event, int arg) {
  if (event != DomEvent::Pick) return;
  if (!Reachable() || arg < 0 || arg >= ListCount()) {
    // The widget shows what it was told; the program's choice stands.
    ShowListIndex(index_);
    return;
  }
  // A pick raises Click even when the entry was already chosen; the widget
  // shows it already.
  index_ = arg;
  RaiseClick();
}

void WebDropDownList::OnReplay(DomEvent event, int arg) {
  // The widget shows the player's pick before the program hears of it.
  if (event == DomEvent::Pick && arg >= 0 && arg < ListCount()) dom::DropDownChoose(ElementHandle(), arg, ItemText(arg));
  OnDomEvent(event, arg);
}

void WebListBox::Clear() {
  lines_.clear();
  index_ = -1;
  // Told every time: the page's current line goes with the lines.
  dom::ListClear(ElementHandle());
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
  told_ = true;
  dom::ListChanged(ElementHandle());
}

int WebListBox::Sync() {
  told_ = false;
  return ListCount();
}

void WebListBox::AnswerLines(int first, int count) const {
  const int from = std::clamp(first, 0, ListCount());
  const int to = std::clamp(from + std::max(count, 0), from, ListCount());
  dom::TextsAnswer answer;
  for (int k = from; k < to; ++k) {
    answer.Add(lines_[static_cast<std::size_t>(k)]);
    answer.Add(LinePlace(ListCount(), k + 1));
  }
  answer.Send();
}

void WebListBox::OnDomEvent(DomEvent event, int arg) {
  if ((event != DomEvent::Select && event != DomEvent::Activate) || !Reachable()) return;
  if (arg < 0 || arg >= ListCount()) return;
  index_ = arg;
  dom::ListSelect(ElementHandle(), index_);
  if (event == DomEvent::Activate) RaiseDblClick();
}

void WebTextField::SetText(const Text& text) { dom::SetText(ElementHandle(), text); }

Text WebTextField::GetText() const { return dom::GetText(ElementHandle()); }

void WebLabel::ShowCaption(const Text& caption) { dom::SetText(ElementHandle(), LfLines(caption)); }

void WebCheckBox::SetChecked(bool checked) { dom::SetChecked(ElementHandle(), checked); }

bool WebCheckBox::Checked() const { return dom::Checked(ElementHandle()); }

void WebPushButton::ShowCaption(const Text& caption) { dom::SetText(ElementHandle(), LfLines(caption)); }

void WebPushButton::OnDomEvent(DomEvent event, int) {
  if (event == DomEvent::Click && Reachable()) RaiseClick();
}

WebWindow::WebWindow(const WindowSpec& spec) : left_(spec.storedLeft), top_(spec.storedTop) {
  SetHandle(dom::CreateWindow(spec.name, spec.caption, PixelsOfTwips(spec.clientWidth),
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

void WebWindow::ShowWindow() { dom::ShowWindow(ElementHandle()); }

void WebWindow::CloseWindow() {
  if (leaving_ && leaving_()) return;
  dom::UnloadWindow(ElementHandle(), kEndedText);
}

}  // namespace rk::web
