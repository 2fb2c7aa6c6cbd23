// The player's hands on the web page: each action is sent to the test's
// runner outside the browser, which plays it with real mouse and keyboard
// input in the engine it drives while the test waits.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "console/platform/contract/PlayerDriver.h"
#include "console/platform/web/DomCalls.h"
#include "console/platform/web/WebPlatform.h"

namespace rk::test {
namespace {

// Sends one request to the runner and waits for its answer, a text.
EM_ASYNC_JS(char*, rk_test_input, (const char* request), {
  var answer = await window.rkTestInput(UTF8ToString(request));
  return allocateUTF8(String(answer));
});

// What the program made goes on the page before the runner acts on it, as
// it does when the program returns to the page.
char* Request(const char* request) {
  web::dom::Flush();
  return rk_test_input(request);
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The element of the control, by its handle: a page of tests may hold two
// controls of one name.
std::string SelectorOf(const Control& control) {
  const auto& element = dynamic_cast<const web::WebElement&>(control);
  return "[data-rk-handle=\"" + std::to_string(element.ElementHandle()) + "\"]";
}

std::string Ask(const std::string& op, const Control& control, const std::string& more = {}) {
  const std::string request = "{\"op\":" + Quoted(op) + ",\"id\":" + Quoted(SelectorOf(control)) + more + "}";
  char* answer = Request(request.c_str());
  std::string text(answer);
  std::free(answer);
  return text;
}

class WebDriver final : public PlayerDriver {
 public:
  Platform& GetPlatform() override { return platform_; }

  void Pick(DropDownList& list, int index) override {
    Ask("pick", list, ",\"index\":" + std::to_string(index));
  }
  void DoubleClick(ListBox& list, int index) override {
    Ask("doubleClick", list, ",\"index\":" + std::to_string(index));
  }
  void PressReturn(ListBox& list, int index) override {
    Ask("pressReturn", list, ",\"index\":" + std::to_string(index));
  }
  void Click(CheckBox& box) override { Ask("click", box); }
  void Click(PushButton& button) override { Ask("click", button); }
  void Type(TextField& field, const std::string& keys) override {
    Ask("type", field, ",\"keys\":" + Quoted(keys));
  }
  // As far as the engine lets its runner read them, from the accessibility
  // tree; the rest from what the tree is computed from (tests/web/support).
  Text SpokenName(Control& control) override { return FromUtf8(Ask("name", control)); }
  Text SpokenDescription(Control& control) override { return FromUtf8(Ask("description", control)); }
  // The window's live region is always there for a screen reader.
  bool ScreenReaderListens() override { return true; }
  std::vector<Text> Announced() override {
    for (Text& text : Records("{\"op\":\"announced\"}")) announced_.push_back(std::move(text));
    return announced_;
  }

  // The runner reads each open box and closes it with OK.
  std::vector<Text> StopMessagesSeen() override {
    for (Text& message : Records("{\"op\":\"messages\"}")) seen_.push_back(std::move(message));
    return seen_;
  }

 private:
  // The runner's answer as texts, each ended by U+001E, which none holds.
  static std::vector<Text> Records(const char* request) {
    char* answer = Request(request);
    const Text all = FromUtf8(answer);
    std::free(answer);
    std::vector<Text> records;
    std::size_t start = 0;
    for (std::size_t end; (end = all.find(U'\u001E', start)) != Text::npos; start = end + 1) {
      records.push_back(all.substr(start, end - start));
    }
    return records;
  }

  web::WebPlatform platform_;
  std::vector<Text> seen_;
  std::vector<Text> announced_;
};

}  // namespace

std::unique_ptr<PlayerDriver> MakeWebDriver() { return std::make_unique<WebDriver>(); }

}  // namespace rk::test
