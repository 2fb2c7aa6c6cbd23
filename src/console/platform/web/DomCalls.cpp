#include "console/platform/web/DomCalls.h"

#include <cstdlib>
#include <string>

namespace rk::web::dom {
namespace {

int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

}  // namespace

void Start() { rk_dom_start(); }

void Stop() { rk_dom_stop(); }

void Name(std::string_view group, std::string_view name, int value) {
  rk_dom_name(group.data(), Size(group), name.data(), Size(name), value);
}

void SystemColour(std::string_view name, std::string_view css) {
  rk_dom_system_colour(name.data(), Size(name), css.data(), Size(css));
}

void PageText(std::string_view name, TextView text) {
  const std::string utf8 = ToUtf8(text);
  rk_dom_page_text(name.data(), Size(name), utf8.data(), Size(utf8));
}

Handle CreateWindow(std::string_view name, TextView caption, int width, int height) {
  const std::string utf8 = ToUtf8(caption);
  return rk_dom_window(name.data(), Size(name), utf8.data(), Size(utf8), width, height);
}

void ShowWindow(Handle window) { rk_dom_window_show(window); }

void UnloadWindow(Handle window, TextView ended) {
  const std::string utf8 = ToUtf8(ended);
  rk_dom_window_unload(window, utf8.data(), Size(utf8));
}

void AttachWindow(Handle window) { rk_dom_window_attach(window); }

void DropWindow(Handle window) { rk_dom_window_drop(window); }

Handle CreateControl(int kind, std::string_view name, Handle container, const Box& box, int font,
                     TextView caption, int rowHeight, int rowPitch) {
  const std::string utf8 = ToUtf8(caption);
  return rk_dom_create(kind, name.data(), Size(name), container, box.left, box.top, box.width, box.height, font,
                       utf8.data(), Size(utf8), rowHeight, rowPitch);
}

Handle CreateLine(std::string_view name, Handle container, const Box& box, int x1, int y1, int x2, int y2,
                  int pen) {
  return rk_dom_line(name.data(), Size(name), container, box.left, box.top, box.width, box.height, x1, y1, x2, y2,
                     pen);
}

void SetVisible(Handle element, bool visible) { rk_dom_set_visible(element, visible ? 1 : 0); }

void SetReach(Handle element, bool enabled, bool readOnly) {
  rk_dom_set_reach(element, enabled ? 1 : 0, readOnly ? 1 : 0);
}

bool HasFocus(Handle element) { return rk_dom_has_focus(element) != 0; }

void SetColours(Handle element, std::string_view back, std::string_view fore) {
  rk_dom_set_colours(element, back.data(), Size(back), fore.data(), Size(fore));
}

void SetText(Handle element, TextView text) {
  const std::string utf8 = ToUtf8(text);
  rk_dom_set_text(element, utf8.data(), Size(utf8));
}

Text GetText(Handle element) {
  int length = 0;
  char* utf8 = rk_dom_get_text(element, &length);
  Text text = FromUtf8(std::string_view(utf8, static_cast<std::size_t>(length)));
  std::free(utf8);
  return text;
}

void SetChecked(Handle element, bool checked) { rk_dom_set_checked(element, checked ? 1 : 0); }

bool Checked(Handle element) { return rk_dom_checked(element) != 0; }

void SetLabel(Handle element, TextView label) {
  const std::string utf8 = ToUtf8(label);
  rk_dom_set_label(element, utf8.data(), Size(utf8));
}

void SetDescription(Handle element, TextView description) {
  const std::string utf8 = ToUtf8(description);
  rk_dom_set_description(element, utf8.data(), Size(utf8));
}

void Tie(Handle label, Handle control) { rk_dom_tie(label, control); }

void TabOrder(const std::vector<Handle>& elements) {
  rk_dom_tab_order(elements.data(), static_cast<int>(elements.size()));
}

void Announce(TextView text) {
  const std::string utf8 = ToUtf8(text);
  rk_dom_announce(utf8.data(), Size(utf8));
}

void DropDownEntries(Handle element, int count, int index, TextView shown) {
  const std::string utf8 = ToUtf8(shown);
  rk_dom_dropdown_entries(element, count, index, utf8.data(), Size(utf8));
}

void DropDownChoose(Handle element, int index, TextView shown) {
  const std::string utf8 = ToUtf8(shown);
  rk_dom_dropdown_choose(element, index, utf8.data(), Size(utf8));
}

void ListClear(Handle element) { rk_dom_list_clear(element); }

void ListChanged(Handle element) { rk_dom_list_changed(element); }

void ListSelect(Handle element, int index) { rk_dom_list_select(element, index); }

void StopMessage(TextView title, TextView text) {
  const std::string titleUtf8 = ToUtf8(title);
  const std::string textUtf8 = ToUtf8(text);
  rk_dom_stop_message(titleUtf8.data(), Size(titleUtf8), textUtf8.data(), Size(textUtf8));
}

void TextsAnswer::Add(TextView text) {
  utf8_ += ToUtf8(text);
  // The page's strings count UTF-16 units.
  for (const char32_t c : text) units_ += c > 0xFFFF ? 2 : 1;
  ends_.push_back(units_);
}

void TextsAnswer::Send() const {
  rk_dom_take_texts(utf8_.data(), Size(utf8_), ends_.data(), static_cast<int>(ends_.size()));
}

}  // namespace rk::web::dom
