// The player's hands on the web page: each action is sent to the test's
// runner outside the browser, which plays it with real mouse and keyboard
// input through the DevTools protocol while the test waits.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "console/contract/PlayerDriver.h"
#include "console/web/WebPlatform.h"

namespace rk::test {
namespace {

// Sends one request to the runner and waits for its answer, a text.
EM_ASYNC_JS(char*, rk_test_input, (const char* request), {
  var answer = await window.rkTestInput(UTF8ToString(request));
  return allocateUTF8(String(answer));
});

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string IdOf(const Control& control) {
  const auto& element = dynamic_cast<const web::WebElement&>(control);
  char* id = web::rk_dom_element_id(element.ElementHandle());
  std::string text(id);
  std::free(id);
  return text;
}

std::string Ask(const std::string& op, const Control& control, const std::string& more = {}) {
  const std::string request = "{\"op\":" + Quoted(op) + ",\"id\":" + Quoted(IdOf(control)) + more + "}";
  char* answer = rk_test_input(request.c_str());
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
  void Click(CheckBox& box) override { Ask("click", box); }
  void Click(PushButton& button) override { Ask("click", button); }
  void Type(TextField& field, const std::string& keys) override {
    Ask("type", field, ",\"keys\":" + Quoted(keys));
  }
  Text SpokenName(Control& control) override { return FromUtf8(Ask("name", control)); }

  std::vector<Text> StopMessagesSeen() override {
    // The runner reads each open box, closes it with OK, and answers with
    // their texts, each ended by U+001E, which no message holds.
    char* answer = rk_test_input("{\"op\":\"messages\"}");
    const Text all = FromUtf8(answer);
    std::free(answer);
    std::size_t start = 0;
    for (std::size_t end; (end = all.find(U'\u001E', start)) != Text::npos; start = end + 1) {
      seen_.push_back(all.substr(start, end - start));
    }
    return seen_;
  }

 private:
  web::WebPlatform platform_;
  std::vector<Text> seen_;
};

}  // namespace

std::unique_ptr<PlayerDriver> MakeWebDriver() { return std::make_unique<WebDriver>(); }

}  // namespace rk::test
