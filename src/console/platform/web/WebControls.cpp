#include "console/platform/web/WebControls.h"

#include <algorithm>
#include <cstdlib>

#include "console/platform/web/ListWindow.h"
#include "console/platform/web/WebColour.h"

namespace rk::web {
namespace {

constexpr Colour kButtonFace = 0x8000000F;  // system colour 15

// Calls `send` with the UTF-8 bytes of `text`.
template <typename Send>
void WithUtf8(const Text& text, Send send) {
  const std::string utf8 = ToUtf8(text);
  send(utf8.data(), static_cast<int>(utf8.size()));
}

}  // namespace

void WebElement::OnDomEvent(int, int) {}

template <typename Base>
WebControl<Base>::WebControl(Handle handle, const ControlSpec& spec, Colour defaultBack,
                             Colour defaultFore)
    : enabled_(spec.enabled),
      back_(spec.backColour.value_or(defaultBack)),
      fore_(defaultFore),
      backGiven_(spec.backColour.has_value()) {
  SetHandle(handle);
  if (!spec.accessibleName.empty()) {
    WithUtf8(spec.accessibleName, [&](const char* s, int n) { rk_dom_set_label(handle, s, n); });
  }
  if (!enabled_) rk_dom_set_enabled(handle, 0);
  if (backGiven_) PaintColours();
}

template <typename Base>
void WebControl<Base>::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  rk_dom_set_visible(ElementHandle(), visible ? 1 : 0);
}

template <typename Base>
void WebControl<Base>::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  rk_dom_set_enabled(ElementHandle(), enabled ? 1 : 0);
}

template <typename Base>
void WebControl<Base>::SetBackColor(Colour colour) {
  back_ = colour;
  backGiven_ = true;
  PaintColours();
}

template <typename Base>
void WebControl<Base>::SetForeColor(Colour colour) {
  fore_ = colour;
  foreGiven_ = true;
  PaintColours();
}

template <typename Base>
void WebControl<Base>::SetDescription(const Text& description) {
  if (description == description_) return;
  description_ = description;
  WithUtf8(description, [&](const char* s, int n) { rk_dom_set_description(ElementHandle(), s, n); });
}

template <typename Base>
void WebControl<Base>::PaintColours() {
  // Only colours the program gave are painted; the rest stay the browser's.
  const std::string back = backGiven_ ? CssColour(back_) : std::string();
  const std::string fore = foreGiven_ ? CssColour(fore_) : std::string();
  rk_dom_set_colours(ElementHandle(), back.data(), static_cast<int>(back.size()), fore.data(),
                     static_cast<int>(fore.size()));
}

WebDropDownList::WebDropDownList(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, colours::kWindowBackground, colours::kWindowText) {}

void WebDropDownList::Clear() {
  items_.clear();
  index_ = -1;
  filled_ = false;
  Show();
}

void WebDropDownList::AddItem(const Text& item) { AddItems({item}); }

void WebDropDownList::AddItems(const std::vector<Text>& items) {
  if (items.empty()) return;
  items_.insert(items_.end(), items.begin(), items.end());
  filled_ = false;
  Show();
}

void WebDropDownList::SetListIndex(int index) {
  if (index < -1 || index >= ListCount() || index == index_) return;
  index_ = index;
  if (filled_ && Whole()) {
    rk_dom_select_index(ElementHandle(), index_);
  } else {
    Show();
  }
  RaiseClick();
}

Text WebDropDownList::ItemText(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

bool WebDropDownList::Whole() const { return shown_.size() == items_.size(); }

// A closed list shows its selected entry only; the entries come when the
// player takes it. Every option costs the browser style and layout each
// time the sheet is built or cleared, a few milliseconds for a roster mech's
// tracks, and a select of 32768 takes seconds.
void WebDropDownList::Show() {
  if (engaged_) {
    Fill();
    return;
  }
  shown_.clear();
  if (index_ >= 0) shown_.push_back(index_);
  WithUtf8(SelectedText(), [&](const char* s, int n) { rk_dom_select_show(ElementHandle(), s, n, index_); });
}

void WebDropDownList::Fill() {
  shown_ = ShownEntries(ListCount(), index_);
  std::string texts;
  std::vector<std::uint32_t> offsets;
  offsets.reserve(shown_.size() + 1);
  for (const int entry : shown_) {
    offsets.push_back(static_cast<std::uint32_t>(texts.size()));
    texts += ToUtf8(items_[static_cast<std::size_t>(entry)]);
  }
  offsets.push_back(static_cast<std::uint32_t>(texts.size()));
  const auto at = std::lower_bound(shown_.begin(), shown_.end(), index_);
  const int option = at != shown_.end() && *at == index_ ? static_cast<int>(at - shown_.begin()) : -1;
  rk_dom_select_fill(ElementHandle(), texts.data(), offsets.data(), static_cast<int>(shown_.size()), option);
  filled_ = true;
}

void WebDropDownList::OnDomEvent(int event, int arg) {
  switch (event) {
    case kEventEngage:
      engaged_ = true;
      if (!filled_) Fill();
      break;
    case kEventRelease:
      engaged_ = false;
      filled_ = false;
      Show();
      break;
    case kEventPick:
      // A pick raises Click even when the entry was already selected.
      if (!Reachable() || arg < 0 || arg >= static_cast<int>(shown_.size())) return;
      index_ = shown_[static_cast<std::size_t>(arg)];
      // A window moves with the pick, so the entries beside it are at hand.
      if (filled_ && !Whole()) Fill();
      RaiseClick();
      break;
    default:
      break;
  }
}

WebListBox::WebListBox(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, colours::kWindowBackground, colours::kWindowText) {}

void WebListBox::Clear() {
  lines_.clear();
  index_ = -1;
  rk_dom_list_clear(ElementHandle());
}

void WebListBox::AddItem(const Text& line) {
  lines_.push_back(line);
  WithUtf8(line, [&](const char* s, int n) { rk_dom_list_add(ElementHandle(), s, n); });
}

Text WebListBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return lines_[static_cast<std::size_t>(index)];
}

void WebListBox::SetList(int index, const Text& line) {
  if (index < 0 || index >= ListCount()) return;
  lines_[static_cast<std::size_t>(index)] = line;
  WithUtf8(line, [&](const char* s, int n) { rk_dom_list_set(ElementHandle(), index, s, n); });
}

void WebListBox::OnDomEvent(int event, int arg) {
  if ((event != kEventSelect && event != kEventActivate) || !Reachable()) return;
  if (arg < 0 || arg >= ListCount()) return;
  index_ = arg;
  rk_dom_list_select(ElementHandle(), index_);
  if (event == kEventActivate) RaiseDblClick();
}

WebTextField::WebTextField(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, colours::kWindowBackground, colours::kWindowText) {}

void WebTextField::SetText(const Text& text) {
  WithUtf8(text, [&](const char* s, int n) { rk_dom_set_text(ElementHandle(), s, n); });
}

Text WebTextField::GetText() const {
  int length = 0;
  char* utf8 = rk_dom_get_text(ElementHandle(), &length);
  Text text = FromUtf8(std::string_view(utf8, static_cast<std::size_t>(length)));
  std::free(utf8);
  return text;
}

WebLabel::WebLabel(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, kButtonFace, colours::kWindowText), caption_(spec.caption) {
  if (spec.spoken) rk_dom_set_spoken(handle);
}

void WebLabel::SetCaption(const Text& caption) {
  caption_ = caption;
  WithUtf8(caption, [&](const char* s, int n) { rk_dom_set_text(ElementHandle(), s, n); });
}

WebCheckBox::WebCheckBox(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, kButtonFace, colours::kWindowText) {}

void WebCheckBox::SetChecked(bool checked) { rk_dom_set_checked(ElementHandle(), checked ? 1 : 0); }

bool WebCheckBox::Checked() const { return rk_dom_checked(ElementHandle()) != 0; }

WebPushButton::WebPushButton(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, kButtonFace, colours::kButtonText), caption_(spec.caption) {}

void WebPushButton::SetCaption(const Text& caption) {
  caption_ = caption;
  WithUtf8(caption, [&](const char* s, int n) { rk_dom_set_text(ElementHandle(), s, n); });
}

void WebPushButton::OnDomEvent(int event, int) {
  if (event == kEventClick && Reachable()) RaiseClick();
}

WebFrame::WebFrame(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, kButtonFace, colours::kWindowText) {}

WebLine::WebLine(Handle handle, const ControlSpec& spec)
    : WebControl(handle, spec, kButtonFace, colours::kWindowText) {}

WebWindow::WebWindow(const WindowSpec& spec) : left_(spec.storedLeft), top_(spec.storedTop) {
  const std::string name = spec.name;
  const std::string caption = ToUtf8(spec.caption);
  SetHandle(rk_dom_window(name.data(), static_cast<int>(name.size()), caption.data(),
                          static_cast<int>(caption.size()), PixelsOfTwips(spec.clientWidth),
                          PixelsOfTwips(spec.clientHeight)));
}

void WebWindow::Show() {
  if (shown_ || unloaded_) return;
  RaiseLoad();
  if (unloaded_) return;
  shown_ = true;
  rk_dom_window_show(ElementHandle());
}

void WebWindow::Unload() {
  unloaded_ = true;
  shown_ = false;
  rk_dom_window_unload(ElementHandle());
}

}  // namespace rk::web
