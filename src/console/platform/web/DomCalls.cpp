/*
 * Queues calls to the page as one run of numbers and one run of texts, and hands both over in a
 * single crossing. The functions below append to one shared batch, the call's number first and
 * then its arguments, and Flush sends it. Questions to the page flush first, as do Start and Stop,
 * so that the page has caught up by then. Handles are counted here without asking the page and
 * restart at 0 with Start, so elements are made after it. TextsAnswer packs its texts the same way
 * but bypasses the batch.
 */
#include "console/platform/web/DomCalls.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace rk::web::dom {
namespace {

// The calls a batch runs, each by the name of the bridge's function for it
// (WebDom.js); the page learns their numbers at start.
enum class Call : int {
  Name,
  SystemColour,
  PageText,
  Window,
  ShowWindow,
  UnloadWindow,
  AttachWindow,
  DropWindow,
  Create,
  Line,
  SetVisible,
  SetReach,
  SetColours,
  SetText,
  SetChecked,
  SetLabel,
  SetDescription,
  Tie,
  TabOrder,
  Announce,
  DropDownEntries,
  DropDownChoose,
  ListClear,
  ListChanged,
  ListSelect,
  StopMessage,
};

// A name's position is its call's number, so both lists keep the same order: "create" stands at
// index 8, as Call::Create does.
constexpr std::array kCallNames = {
    "name",      "systemColour", "pageText",       "window",          "showWindow",     "unloadWindow",
    "attachWindow", "dropWindow",
    "create",    "line",         "setVisible",     "setReach",        "setColours",     "setText",
    "setChecked", "setLabel",    "setDescription", "tie",             "tabOrder",       "announce",
    "dropDownEntries", "dropDownChoose", "listClear", "listChanged",  "listSelect",     "stopMessage",
};
// Compares only the counts, so StopMessage has to stay the last call, and a new call goes at the
// same place in both lists.
static_assert(kCallNames.size() == static_cast<std::size_t>(Call::StopMessage) + 1);

int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// The calls waiting for the page, and the number the page gives the next
// element it makes.
class Batch {
 public:
  Batch& Add(Call call) {
    words_.push_back(static_cast<int>(call));
    return *this;
  }
  Batch& Int(int value) {
    words_.push_back(value);
    return *this;
  }
  Batch& Flag(bool value) { return Int(value ? 1 : 0); }
  Batch& Ascii(std::string_view text) {
    texts_.Add(text);
    return *this;
  }
  Batch& Str(TextView text) {
    texts_.Add(text);
    return *this;
  }
  Batch& Place(const Box& box) { return Int(box.left).Int(box.top).Int(box.width).Int(box.height); }

  // Taking a number commits the caller to queue the call that makes the element; a number left
  // unused would put every later handle out of step with the page's own count.
  Handle NextElement() { return nextElement_++; }
  void Restart() { nextElement_ = 0; }

  // The batch goes over as it stands; what the page's run makes the program
  // do meanwhile waits in a new one.
  void Send() {
    if (words_.empty()) return;
    // Moved into locals because the page's run may queue new calls: those would otherwise grow or
    // replace the very buffers the page is reading.
    const std::vector<int> words = std::move(words_);
    const PackedTexts texts = std::move(texts_);
    words_.clear();
    // A fresh object and not just emptied buffers, since a move leaves the unit count as it was
    // and the next batch's ends must count from 0.
    texts_ = PackedTexts();
    rk_dom_run(words.data(), static_cast<int>(words.size()), texts.Utf8().data(), Size(texts.Utf8()),
               texts.Ends().data(), static_cast<int>(texts.Ends().size()));
  }

 private:
  std::vector<int> words_;
  PackedTexts texts_;
  Handle nextElement_ = 0;
};

Batch& Waiting() {
  static Batch batch;
  return batch;
}

Batch& Add(Call call) { return Waiting().Add(call); }

}  // namespace

void Start() {
  // Calls still waiting carry handles of the old numbering, so they go out before the count
  // restarts.
  Flush();
  Waiting().Restart();
  std::string calls;
  for (const char* name : kCallNames) {
    if (!calls.empty()) calls += ',';
    calls += name;
  }
  rk_dom_start(calls.data(), Size(calls));
}

void Stop() {
  Flush();
  rk_dom_stop();
}

void Flush() { Waiting().Send(); }

// Numbers and texts travel apart: in an empty batch, group "event", name "pick" and value 1 leave
// the words 0, 1 and the ends 5, 9.
void Name(std::string_view group, std::string_view name, int value) {
  Add(Call::Name).Ascii(group).Ascii(name).Int(value);
}

void SystemColour(std::string_view name, std::string_view css) { Add(Call::SystemColour).Ascii(name).Ascii(css); }

void PageText(std::string_view name, TextView text) { Add(Call::PageText).Ascii(name).Str(text); }

Handle CreateWindow(std::string_view name, TextView caption, int width, int height) {
  const Handle window = Waiting().NextElement();
  Add(Call::Window).Int(window).Ascii(name).Str(caption).Int(width).Int(height);
  return window;
}

void ShowWindow(Handle window) { Add(Call::ShowWindow).Int(window); }

void UnloadWindow(Handle window, TextView ended) { Add(Call::UnloadWindow).Int(window).Str(ended); }

void AttachWindow(Handle window) { Add(Call::AttachWindow).Int(window); }

void DropWindow(Handle window) { Add(Call::DropWindow).Int(window); }

Handle CreateControl(int kind, std::string_view name, Handle container, const Box& box, int font,
                     TextView caption, int rowHeight, int rowPitch) {
  const Handle control = Waiting().NextElement();
  Add(Call::Create).Int(control).Int(kind).Ascii(name).Int(container).Place(box).Int(font).Str(caption)
      .Int(rowHeight).Int(rowPitch);
  return control;
}

Handle CreateLine(std::string_view name, Handle container, const Box& box, int x1, int y1, int x2, int y2,
                  int pen) {
  const Handle line = Waiting().NextElement();
  Add(Call::Line).Int(line).Ascii(name).Int(container).Place(box).Int(x1).Int(y1).Int(x2).Int(y2).Int(pen);
  return line;
}

void SetVisible(Handle element, bool visible) { Add(Call::SetVisible).Int(element).Flag(visible); }

void SetReach(Handle element, bool enabled, bool readOnly) {
  Add(Call::SetReach).Int(element).Flag(enabled).Flag(readOnly);
}

bool HasFocus(Handle element) {
  // A waiting call may still move the focus or hide the element, so the page runs the batch before
  // it answers.
  Flush();
  return rk_dom_has_focus(element) != 0;
}

void SetColours(Handle element, std::string_view back, std::string_view fore) {
  Add(Call::SetColours).Int(element).Ascii(back).Ascii(fore);
}

void SetText(Handle element, TextView text) { Add(Call::SetText).Int(element).Str(text); }

Text GetText(Handle element) {
  Flush();
  int length = 0;
  char* utf8 = rk_dom_get_text(element, &length);
  Text text = FromUtf8(std::string_view(utf8, static_cast<std::size_t>(length)));
  // The buffer is the program's to free, and only once FromUtf8 has read it.
  std::free(utf8);
  return text;
}

void SetChecked(Handle element, bool checked) { Add(Call::SetChecked).Int(element).Flag(checked); }

bool Checked(Handle element) {
  Flush();
  return rk_dom_checked(element) != 0;
}

void SetLabel(Handle element, TextView label) { Add(Call::SetLabel).Int(element).Str(label); }

void SetDescription(Handle element, TextView description) {
  Add(Call::SetDescription).Int(element).Str(description);
}

void Tie(Handle label, Handle control) { Add(Call::Tie).Int(label).Int(control); }

void TabOrder(const std::vector<Handle>& elements) {
  // The count goes first because nothing else marks where the list ends: elements 4, 2, 7 become
  // the words 18, 3, 4, 2, 7.
  Batch& batch = Add(Call::TabOrder).Int(static_cast<int>(elements.size()));
  for (const Handle element : elements) batch.Int(element);
}

void Announce(TextView text) { Add(Call::Announce).Str(text); }

void DropDownEntries(Handle element, int count, int index, TextView shown) {
  Add(Call::DropDownEntries).Int(element).Int(count).Int(index).Str(shown);
}

void DropDownChoose(Handle element, int index, TextView shown) {
  Add(Call::DropDownChoose).Int(element).Int(index).Str(shown);
}

void ListClear(Handle element) { Add(Call::ListClear).Int(element); }

void ListChanged(Handle element) { Add(Call::ListChanged).Int(element); }

void ListSelect(Handle element, int index) { Add(Call::ListSelect).Int(element).Int(index); }

void StopMessage(TextView title, TextView text) { Add(Call::StopMessage).Str(title).Str(text); }

void PackedTexts::Add(std::string_view ascii) {
  utf8_ += ascii;
  // One byte is one UTF-16 unit only for ASCII; any other text here would shift its own end and
  // all later ones.
  units_ += static_cast<unsigned>(ascii.size());
  ends_.push_back(units_);
}

void PackedTexts::Add(TextView text) {
  utf8_ += ToUtf8(text);
  // The page's strings count UTF-16 units.
  for (const char32_t c : text) units_ += c > 0xFFFF ? 2 : 1;
  // An empty text repeats the previous end and so still counts as a text. After "a", U+1F600 adds
  // four bytes but two units, giving the ends 1, 3.
  ends_.push_back(units_);
}

// Crosses at once, even with no texts, as the page is waiting for the answer.
void TextsAnswer::Send() const {
  rk_dom_take_texts(texts_.Utf8().data(), Size(texts_.Utf8()), texts_.Ends().data(),
                    static_cast<int>(texts_.Ends().size()));
}

}  // namespace rk::web::dom

// The page, or a test's runner, is about to act on what the program made:
// the waiting batch goes first.
extern "C" void rk_dom_flush() { rk::web::dom::Flush(); }
