#include "console/platform/web/WebPlatform.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "console/platform/Speech.h"
#include "console/platform/web/WebColour.h"

namespace rk::web {
namespace {

WebPlatform* current = nullptr;

struct DomName {
  const char* name;
  int value;
};

// The names the page's script knows the events and the fonts by.
constexpr std::array kEventNames = {
    DomName{kPickEvent, kEventPick},
    DomName{kSelectEvent, kEventSelect},
    DomName{kActivateEvent, kEventActivate},
    DomName{kClickEvent, kEventClick},
};
constexpr std::array kFontNames = {
    DomName{"Default", static_cast<int>(FontStyle::Default)},
    DomName{"Bold9pt", static_cast<int>(FontStyle::Bold9pt)},
    DomName{"Bold11_25pt", static_cast<int>(FontStyle::Bold11_25pt)},
};

// The texts the page shows of its own, beside the window's: a finger's tap
// on a list or a button opens a panel of it, closed by this button; and a
// list's line tells a screen reader its place among the lines.
struct PageText {
  const char* name;
  const char32_t* text;
};
constexpr std::array kPageTexts = {
    PageText{"close", U"閉じる"},
    PageText{"linePlace", kLinePlacePattern},
};

void Name(std::string_view group, std::string_view name, int value) {
  rk_dom_name(group.data(), static_cast<int>(group.size()), name.data(), static_cast<int>(name.size()), value);
}

// The page's script knows no number of its own: the control kinds, the
// events and the fonts are the program's, by name; so is every colour and
// every text.
void NameConstants() {
  for (const ControlKindRow& kind : ControlKinds()) Name("kind", kind.name, static_cast<int>(kind.kind));
  for (const DomName& event : kEventNames) Name("event", event.name, event.value);
  for (const DomName& font : kFontNames) Name("font", font.name, font.value);
  for (const SystemColourRow& colour : SystemColours()) {
    const std::string_view name = colour.name;
    const std::string css = CssColour(colour.rgb);
    rk_dom_system_colour(name.data(), static_cast<int>(name.size()), css.data(), static_cast<int>(css.size()));
  }
  for (const PageText& page : kPageTexts) {
    const std::string_view name = page.name;
    const std::string text = ToUtf8(page.text);
    rk_dom_page_text(name.data(), static_cast<int>(name.size()), text.data(), static_cast<int>(text.size()));
  }
}

// The event's number by its name, or 0 for none.
int EventNumber(std::string_view name) {
  for (const DomName& event : kEventNames) {
    if (name == event.name) return event.value;
  }
  return 0;
}

const char* EventName(int number) {
  for (const DomName& event : kEventNames) {
    if (number == event.value) return event.name;
  }
  return "";
}

Handle HandleOf(const Control& control) {
  const auto* element = dynamic_cast<const WebElement*>(&control);
  if (!element) throw std::logic_error("a control of another platform");
  return element->ElementHandle();
}

}  // namespace

void WebSpeech::Dispatched() {
  inAction_ = false;
  EndOfAction();
}

void WebSpeech::Began() {
  if (!inAction_) EndOfAction();
}

void WebSpeech::Deliver(const Text& text) {
  const std::string utf8 = ToUtf8(text);
  rk_dom_announce(utf8.data(), static_cast<int>(utf8.size()));
}

WebPlatform::WebPlatform() {
  // One window per page: a new platform starts from an empty page.
  rk_dom_reset();
  NameConstants();
  current = this;
}

WebPlatform::~WebPlatform() {
  if (current == this) current = nullptr;
  rk_dom_reset();
}

WebPlatform* CurrentWebPlatform() { return current; }

template <typename T>
T& WebPlatform::Keep(std::unique_ptr<T> control, const std::string& name) {
  T& kept = *control;
  TellTo(kept, speech_);
  const Handle handle = kept.ElementHandle();
  if (handle >= static_cast<Handle>(byHandle_.size())) {
    byHandle_.resize(static_cast<std::size_t>(handle) + 1);
    names_.resize(byHandle_.size());
  }
  byHandle_[static_cast<std::size_t>(handle)] = &kept;
  names_[static_cast<std::size_t>(handle)] = name;
  const auto [named, first] = byName_.try_emplace(name, handle);
  if (!first) named->second = -1;
  controls_.push_back(std::move(control));
  return kept;
}

Handle WebPlatform::Create(ControlKind kind, const ControlSpec& spec) {
  const Handle container = spec.container ? HandleOf(*spec.container) : window_->ElementHandle();
  const std::string caption = ToUtf8(LfLines(spec.caption));
  return rk_dom_create(static_cast<int>(kind), spec.name.data(), static_cast<int>(spec.name.size()), container,
                       PixelsOfTwips(spec.place.left), PixelsOfTwips(spec.place.top), PixelsOfTwips(spec.place.width),
                       PixelsOfTwips(spec.place.height), static_cast<int>(spec.font), caption.data(),
                       static_cast<int>(caption.size()), PixelsOfTwips(spec.rows.height),
                       PixelsOfTwips(spec.rows.pitch));
}

Window& WebPlatform::CreateWindow(const WindowSpec& spec) {
  window_ = std::make_unique<WebWindow>(spec);
  speech_.SetWindow(window_.get());
  title_ = ToUtf8(spec.caption);
  return *window_;
}

DropDownList& WebPlatform::CreateDropDownList(const ControlSpec& spec) {
  return Keep(std::make_unique<WebDropDownList>(Create(ControlKind::DropDownList, spec), spec), spec.name);
}

ListBox& WebPlatform::CreateListBox(const ControlSpec& spec) {
  return Keep(std::make_unique<WebListBox>(Create(ControlKind::ListBox, spec), spec), spec.name);
}

TextField& WebPlatform::CreateTextField(const ControlSpec& spec) {
  return Keep(std::make_unique<WebTextField>(Create(ControlKind::TextField, spec), spec), spec.name);
}

Label& WebPlatform::CreateLabel(const ControlSpec& spec) {
  return Keep(std::make_unique<WebLabel>(Create(ControlKind::Label, spec), spec), spec.name);
}

CheckBox& WebPlatform::CreateCheckBox(const ControlSpec& spec) {
  return Keep(std::make_unique<WebCheckBox>(Create(ControlKind::CheckBox, spec), spec), spec.name);
}

PushButton& WebPlatform::CreatePushButton(const ControlSpec& spec) {
  return Keep(std::make_unique<WebPushButton>(Create(ControlKind::PushButton, spec), spec), spec.name);
}

Frame& WebPlatform::CreateFrame(const ControlSpec& spec) {
  return Keep(std::make_unique<WebFrame>(Create(ControlKind::Frame, spec), spec), spec.name);
}

Line& WebPlatform::CreateLine(const LineSpec& spec) {
  const ControlSpec asControl = SpecOfLine(spec);
  const Rect& box = asControl.place;
  const Handle handle = rk_dom_line(spec.name.data(), static_cast<int>(spec.name.size()), window_->ElementHandle(),
                                    PixelsOfTwips(box.left), PixelsOfTwips(box.top), PixelsOfTwips(box.width),
                                    PixelsOfTwips(box.height), PixelsOfTwips(spec.x1 - box.left),
                                    PixelsOfTwips(spec.y1 - box.top), PixelsOfTwips(spec.x2 - box.left),
                                    PixelsOfTwips(spec.y2 - box.top), PixelsOfTwips(spec.pen));
  return Keep(std::make_unique<WebLine>(handle, asControl), spec.name);
}

void WebPlatform::TieLabel(Label& label, Control& control) { rk_dom_tie(HandleOf(label), HandleOf(control)); }

void WebPlatform::SetTabOrder(const std::vector<Control*>& order) {
  std::vector<Handle> handles;
  handles.reserve(order.size());
  for (const Control* control : order) handles.push_back(HandleOf(*control));
  rk_dom_tab_order(handles.data(), static_cast<int>(handles.size()));
}

void WebPlatform::ShowStopMessage(const Text& text) {
  if (quiet_) return;
  // Titled with the application's title, which is the window's.
  const std::string utf8 = ToUtf8(text);
  rk_dom_stop_message(title_.data(), static_cast<int>(title_.size()), utf8.data(),
                      static_cast<int>(utf8.size()));
}

WebElement* WebPlatform::ElementOf(Handle element) const {
  if (element < 0 || element >= static_cast<Handle>(byHandle_.size())) return nullptr;
  return byHandle_[static_cast<std::size_t>(element)];
}

Handle WebPlatform::HandleNamed(const std::string& name) const {
  const auto named = byName_.find(name);
  return named == byName_.end() ? -1 : named->second;
}

std::string WebPlatform::EntryUtf8(Handle element, int index) const {
  const auto* list = dynamic_cast<const WebDropDownList*>(ElementOf(element));
  return list ? list->EntryUtf8(index) : std::string();
}

void WebPlatform::Dispatch(Handle element, int event, int arg) {
  speech_.Dispatching();
  WebElement* target = ElementOf(element);
  if (!target) return;
  const char* name = EventName(event);
  if (listener_ && *name != '\0') listener_->Heard({names_[static_cast<std::size_t>(element)], name, arg});
  target->OnDomEvent(event, arg);
}

void WebPlatform::Dispatched() {
  speech_.Dispatched();
  if (listener_) listener_->Answered();
}

bool WebPlatform::Knows(const PageAction& action) const {
  return ElementOf(HandleNamed(action.control)) && EventNumber(action.event) != 0;
}

void WebPlatform::Replay(const PageAction& action) {
  WebElement* target = ElementOf(HandleNamed(action.control));
  const int event = EventNumber(action.event);
  if (!target || event == 0) return;
  speech_.Dispatching();
  target->OnReplay(event, action.arg);
  speech_.Dispatched();
}

void WebPlatform::SetQuiet(bool quiet) {
  quiet_ = quiet;
  speech_.SetQuiet(quiet);
}

WebListBox* WebPlatform::ListBoxOf(Handle element) const { return dynamic_cast<WebListBox*>(ElementOf(element)); }

}  // namespace rk::web

// The page's one way into the program: every DOM event the window answers.
extern "C" EMSCRIPTEN_KEEPALIVE void rk_dispatch(int element, int event, int arg) {
  if (rk::web::WebPlatform* platform = rk::web::CurrentWebPlatform()) platform->Dispatch(element, event, arg);
}

// After the last event of one action: what it made heard is said.
extern "C" EMSCRIPTEN_KEEPALIVE void rk_dispatch_done() {
  if (rk::web::WebPlatform* platform = rk::web::CurrentWebPlatform()) platform->Dispatched();
}

// A drop-down list's widget asks for each entry's text as it draws it: the
// address and byte length of its UTF-8, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint32_t* rk_entry_text(int element, int index) {
  static std::string text;
  static std::uint32_t answer[2];
  const rk::web::WebPlatform* platform = rk::web::CurrentWebPlatform();
  text = platform ? platform->EntryUtf8(element, index) : std::string();
  answer[0] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(text.data()));
  answer[1] = static_cast<std::uint32_t>(text.size());
  return answer;
}

// A list box's count, as the page looks at its lines again; -1 for no list.
extern "C" EMSCRIPTEN_KEEPALIVE int rk_list_sync(int element) {
  rk::web::WebPlatform* platform = rk::web::CurrentWebPlatform();
  rk::web::WebListBox* list = platform ? platform->ListBoxOf(element) : nullptr;
  return list ? list->Sync() : -1;
}

// The texts of the rows the page draws of a list box; nullptr for no list.
extern "C" EMSCRIPTEN_KEEPALIVE const rk::web::WebListBox::Texts* rk_list_lines(int element, int first, int count) {
  rk::web::WebPlatform* platform = rk::web::CurrentWebPlatform();
  rk::web::WebListBox* list = platform ? platform->ListBoxOf(element) : nullptr;
  return list ? &list->LineTexts(first, count) : nullptr;
}
