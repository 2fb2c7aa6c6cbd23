#include "console/platform/web/WebPlatform.h"

#include <emscripten.h>

#include <stdexcept>

namespace rk::web {
namespace {

WebPlatform* current = nullptr;

int FontOf(FontStyle font) {
  switch (font) {
    case FontStyle::Bold9pt: return kFontBold9;
    case FontStyle::Bold11_25pt: return kFontBold11;
    case FontStyle::Default: break;
  }
  return kFontDefault;
}

Handle HandleOf(const Control& control) {
  const auto* element = dynamic_cast<const WebElement*>(&control);
  if (!element) throw std::logic_error("a control of another platform");
  return element->ElementHandle();
}

}  // namespace

WebPlatform::WebPlatform() {
  // One window per page: a new platform starts from an empty page.
  rk_dom_reset();
  current = this;
}

WebPlatform::~WebPlatform() {
  if (current == this) current = nullptr;
  rk_dom_reset();
}

WebPlatform* CurrentWebPlatform() { return current; }

template <typename T>
T& WebPlatform::Keep(std::unique_ptr<T> control) {
  T& kept = *control;
  const Handle handle = kept.ElementHandle();
  if (handle >= static_cast<Handle>(byHandle_.size())) byHandle_.resize(static_cast<std::size_t>(handle) + 1);
  byHandle_[static_cast<std::size_t>(handle)] = &kept;
  controls_.push_back(std::move(control));
  return kept;
}

Handle WebPlatform::Create(int kind, const ControlSpec& spec) {
  const Handle container = spec.container ? HandleOf(*spec.container) : window_->ElementHandle();
  const std::string caption = ToUtf8(spec.caption);
  return rk_dom_create(kind, spec.name.data(), static_cast<int>(spec.name.size()), container,
                       PixelsOfTwips(spec.place.left), PixelsOfTwips(spec.place.top), PixelsOfTwips(spec.place.width),
                       PixelsOfTwips(spec.place.height), FontOf(spec.font), caption.data(),
                       static_cast<int>(caption.size()));
}

Window& WebPlatform::CreateWindow(const WindowSpec& spec) {
  window_ = std::make_unique<WebWindow>(spec);
  title_ = ToUtf8(spec.caption);
  return *window_;
}

DropDownList& WebPlatform::CreateDropDownList(const ControlSpec& spec) {
  return Keep(std::make_unique<WebDropDownList>(Create(kKindDropDown, spec), spec));
}

ListBox& WebPlatform::CreateListBox(const ControlSpec& spec) {
  return Keep(std::make_unique<WebListBox>(Create(kKindListBox, spec), spec));
}

TextField& WebPlatform::CreateTextField(const ControlSpec& spec) {
  return Keep(std::make_unique<WebTextField>(Create(kKindTextField, spec), spec));
}

Label& WebPlatform::CreateLabel(const ControlSpec& spec) {
  return Keep(std::make_unique<WebLabel>(Create(kKindLabel, spec), spec));
}

CheckBox& WebPlatform::CreateCheckBox(const ControlSpec& spec) {
  return Keep(std::make_unique<WebCheckBox>(Create(kKindCheckBox, spec), spec));
}

PushButton& WebPlatform::CreatePushButton(const ControlSpec& spec) {
  return Keep(std::make_unique<WebPushButton>(Create(kKindButton, spec), spec));
}

Frame& WebPlatform::CreateFrame(const ControlSpec& spec) {
  return Keep(std::make_unique<WebFrame>(Create(kKindFrame, spec), spec));
}

Line& WebPlatform::CreateLine(const LineSpec& spec) {
  ControlSpec asControl;
  asControl.name = spec.name;
  const Handle handle = rk_dom_line(spec.name.data(), static_cast<int>(spec.name.size()),
                                    window_->ElementHandle(), PixelsOfTwips(spec.x1), PixelsOfTwips(spec.y1),
                                    PixelsOfTwips(spec.x2), PixelsOfTwips(spec.y2));
  return Keep(std::make_unique<WebLine>(handle, asControl));
}

void WebPlatform::TieLabel(Label& label, Control& control) { rk_dom_tie(HandleOf(label), HandleOf(control)); }

void WebPlatform::SetTabOrder(const std::vector<Control*>& order) {
  std::vector<Handle> handles;
  handles.reserve(order.size());
  for (const Control* control : order) handles.push_back(HandleOf(*control));
  rk_dom_tab_order(handles.data(), static_cast<int>(handles.size()));
}

void WebPlatform::ShowStopMessage(const Text& text) {
  // Titled with the application's title, which is the window's.
  const std::string utf8 = ToUtf8(text);
  rk_dom_stop_message(title_.data(), static_cast<int>(title_.size()), utf8.data(),
                      static_cast<int>(utf8.size()));
}

void WebPlatform::Dispatch(Handle element, int event, int arg) {
  if (element < 0 || element >= static_cast<Handle>(byHandle_.size())) return;
  if (WebElement* target = byHandle_[static_cast<std::size_t>(element)]) target->OnDomEvent(event, arg);
}

}  // namespace rk::web

// The page's one way into the program: every DOM event the window answers.
extern "C" EMSCRIPTEN_KEEPALIVE void rk_dispatch(int element, int event, int arg) {
  if (rk::web::WebPlatform* platform = rk::web::CurrentWebPlatform()) platform->Dispatch(element, event, arg);
}
