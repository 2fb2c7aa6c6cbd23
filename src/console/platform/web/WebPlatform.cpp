#include "console/platform/web/WebPlatform.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "console/platform/web/DomCalls.h"
#include "console/platform/web/WebColour.h"

namespace rk::web {
namespace {

// Element handle to the platform that made it: the page's one handle
// space, shared by every window of the page.
std::vector<WebPlatform*>& Owners() {
  static std::vector<WebPlatform*> owners;
  return owners;
}

// The platform whose action is being handed over, which hears its end.
WebPlatform* dispatching = nullptr;

struct FontName {
  const char* name;
  FontStyle font;
};

// The names the page's script knows the fonts by.
constexpr std::array kFontNames = {
    FontName{"Default", FontStyle::Default},
    FontName{"Bold9pt", FontStyle::Bold9pt},
    FontName{"Bold11_25pt", FontStyle::Bold11_25pt},
};

// The texts the page shows of its own, beside the window's: a finger's tap
// on a list or a button opens a panel of it, closed by this button.
struct PageText {
  const char* name;
  const char32_t* text;
};
constexpr std::array kPageTexts = {
    PageText{"close", U"閉じる"},
};

// The page's script knows no number of its own: the control kinds, the
// events and the fonts are the program's, by name; so is every colour and
// every text.
void NameConstants() {
  for (const ControlKindRow& kind : ControlKinds()) dom::Name("kind", kind.name, static_cast<int>(kind.kind));
  for (const DomEventRow& event : kDomEvents) dom::Name("event", event.name, static_cast<int>(event.event));
  for (const FontName& font : kFontNames) dom::Name("font", font.name, static_cast<int>(font.font));
  for (const SystemColourRow& colour : SystemColours()) dom::SystemColour(colour.name, CssColour(colour.rgb));
  for (const PageText& page : kPageTexts) dom::PageText(page.name, page.text);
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

void WebSpeech::Deliver(const Text& text) { dom::Announce(text); }

WebPlatform::WebPlatform() {
  // The page starts once, with its first window; every later window joins it.
  static bool pageStarted = false;
  if (pageStarted) return;
  pageStarted = true;
  dom::Start();
  NameConstants();
}

WebPlatform::~WebPlatform() {
  if (dispatching == this) dispatching = nullptr;
  for (WebPlatform*& owner : Owners()) {
    if (owner == this) owner = nullptr;
  }
  if (window_) dom::DropWindow(window_->ElementHandle());
}

WebPlatform* OwnerOf(Handle handle) {
  const std::vector<WebPlatform*>& owners = Owners();
  if (handle < 0 || handle >= static_cast<Handle>(owners.size())) return nullptr;
  return owners[static_cast<std::size_t>(handle)];
}

void WebPlatform::Own(Handle handle) {
  std::vector<WebPlatform*>& owners = Owners();
  if (handle >= static_cast<Handle>(owners.size())) owners.resize(static_cast<std::size_t>(handle) + 1);
  owners[static_cast<std::size_t>(handle)] = this;
}

void WebPlatform::Attach() {
  if (window_) dom::AttachWindow(window_->ElementHandle());
}

template <typename T>
T& WebPlatform::Keep(std::unique_ptr<T> control, const std::string& name) {
  T& kept = *control;
  TellTo(kept, speech_);
  const Handle handle = kept.ElementHandle();
  Own(handle);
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

namespace {

dom::Box BoxOf(const Rect& place) {
  return {PixelsOfTwips(place.left), PixelsOfTwips(place.top), PixelsOfTwips(place.width),
          PixelsOfTwips(place.height)};
}

}  // namespace

Handle WebPlatform::Create(ControlKind kind, const ControlSpec& spec) {
  const Handle container = spec.container ? HandleOf(*spec.container) : window_->ElementHandle();
  return dom::CreateControl(static_cast<int>(kind), spec.name, container, BoxOf(spec.place),
                            static_cast<int>(spec.font), LfLines(spec.caption), PixelsOfTwips(spec.rows.height),
                            PixelsOfTwips(spec.rows.pitch));
}

Window& WebPlatform::CreateWindow(const WindowSpec& spec) {
  window_ = std::make_unique<WebWindow>(spec);
  Own(window_->ElementHandle());
  speech_.SetWindow(window_.get());
  title_ = spec.caption;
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
  const Handle handle = dom::CreateLine(spec.name, window_->ElementHandle(), BoxOf(box),
                                        PixelsOfTwips(spec.x1 - box.left), PixelsOfTwips(spec.y1 - box.top),
                                        PixelsOfTwips(spec.x2 - box.left), PixelsOfTwips(spec.y2 - box.top),
                                        PixelsOfTwips(spec.pen));
  return Keep(std::make_unique<WebLine>(handle, asControl), spec.name);
}

void WebPlatform::TieLabel(Label& label, Control& control) { dom::Tie(HandleOf(label), HandleOf(control)); }

void WebPlatform::SetTabOrder(const std::vector<Control*>& order) {
  std::vector<Handle> handles;
  handles.reserve(order.size());
  for (const Control* control : order) handles.push_back(HandleOf(*control));
  dom::TabOrder(handles);
}

void WebPlatform::ShowStopMessage(const Text& text) {
  if (quiet_) return;
  // Titled with the application's title, which is the window's.
  dom::StopMessage(title_, text);
}

WebElement* WebPlatform::ElementOf(Handle element) const {
  if (element < 0 || element >= static_cast<Handle>(byHandle_.size())) return nullptr;
  return byHandle_[static_cast<std::size_t>(element)];
}

Handle WebPlatform::HandleNamed(const std::string& name) const {
  const auto named = byName_.find(name);
  return named == byName_.end() ? -1 : named->second;
}

const WebDropDownList* WebPlatform::DropDownListOf(Handle element) const {
  return dynamic_cast<const WebDropDownList*>(ElementOf(element));
}

void WebPlatform::Dispatch(Handle element, int event, int arg) {
  speech_.Dispatching();
  WebElement* target = ElementOf(element);
  const std::optional<DomEvent> known = DomEventNumbered(event);
  if (!target || !known) return;
  if (listener_) listener_->Heard({names_[static_cast<std::size_t>(element)], *known, arg});
  target->OnDomEvent(*known, arg);
}

void WebPlatform::Dispatched() {
  speech_.Dispatched();
  if (listener_) listener_->Answered();
}

bool WebPlatform::Knows(const PageAction& action) const { return ElementOf(HandleNamed(action.control)) != nullptr; }

void WebPlatform::Replay(const PageAction& action) {
  WebElement* target = ElementOf(HandleNamed(action.control));
  if (!target) return;
  speech_.Dispatching();
  target->OnReplay(action.event, action.arg);
  speech_.Dispatched();
}

void WebPlatform::SetQuiet(bool quiet) {
  quiet_ = quiet;
  speech_.SetQuiet(quiet);
}

WebListBox* WebPlatform::ListBoxOf(Handle element) const { return dynamic_cast<WebListBox*>(ElementOf(element)); }

}  // namespace rk::web

// Each of the page's ways into the program ends by sending the page what
// the program made meanwhile, in one batch.

// The page's one way into the program: every DOM event the window answers.
extern "C" void rk_dispatch(int element, int event, int arg) {
  if (rk::web::WebPlatform* platform = rk::web::OwnerOf(element)) {
    rk::web::dispatching = platform;
    platform->Dispatch(element, event, arg);
  }
  rk::web::dom::Flush();
}

// After the last event of one action: what it made heard is said.
extern "C" void rk_dispatch_done() {
  rk::web::WebPlatform* platform = rk::web::dispatching;
  rk::web::dispatching = nullptr;
  if (platform) platform->Dispatched();
  rk::web::dom::Flush();
}

// A drop-down list's widget asks for the texts of the rows it draws; the
// answer goes to the page at once (rk_dom_take_texts), none for no list.
extern "C" void rk_entry_texts(int element, int first, int count) {
  const rk::web::WebPlatform* platform = rk::web::OwnerOf(element);
  const rk::web::WebDropDownList* list = platform ? platform->DropDownListOf(element) : nullptr;
  if (list) list->AnswerEntries(first, count);
  rk::web::dom::Flush();
}

// A list box's count, as the page looks at its lines again; -1 for no list.
extern "C" int rk_list_sync(int element) {
  rk::web::WebPlatform* platform = rk::web::OwnerOf(element);
  rk::web::WebListBox* list = platform ? platform->ListBoxOf(element) : nullptr;
  const int count = list ? list->Sync() : -1;
  rk::web::dom::Flush();
  return count;
}

// The texts and places of the rows the page draws of a list box, given to
// the page at once; none for no list.
extern "C" void rk_list_lines(int element, int first, int count) {
  const rk::web::WebPlatform* platform = rk::web::OwnerOf(element);
  const rk::web::WebListBox* list = platform ? platform->ListBoxOf(element) : nullptr;
  if (list) list->AnswerLines(first, count);
  rk::web::dom::Flush();
}
