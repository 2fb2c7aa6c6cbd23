#pragma once
// The window platform on the web page: the window is an element of the page,
// its controls are elements placed as laid out (form elements, and the
// page's own drop-down widget), and the stop message is a modal dialog. The
// player's DOM events come back through rk_dispatch, one at a time, each
// handled to its end; rk_dispatch_done ends the action.
// A listener may hear each action, and the program may play actions the
// page reported before, quietly (PageAction.h).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/platform/Platform.h"
#include "console/platform/web/PageAction.h"
#include "console/platform/web/WebControls.h"

namespace rk::web {

// The platform's speech on the page: an action is one DOM event with all that
// handling it sets off, and what is said outside one is told at once. The
// finished text is the window's live region's.
class WebSpeech final : public Speech {
 public:
  void Dispatching() { inAction_ = true; }
  void Dispatched();
  // While quiet, a screen reader is told nothing.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 protected:
  bool Listening() const override { return !quiet_; }
  void Began() override;
  void Deliver(const Text& text) override;

 private:
  bool inAction_ = false;
  bool quiet_ = false;
};

// One window of the page. A page may hold several, each of its own
// platform, with one handle space for all: the page's calls go to the
// platform that made the element (OwnerOf). Only the window on the page
// (Attach) is in the document; the others wait off it, whole.
class WebPlatform final : public Platform {
 public:
  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  Window& CreateWindow(const WindowSpec& spec) override;
  DropDownList& CreateDropDownList(const ControlSpec& spec) override;
  ListBox& CreateListBox(const ControlSpec& spec) override;
  TextField& CreateTextField(const ControlSpec& spec) override;
  Label& CreateLabel(const ControlSpec& spec) override;
  CheckBox& CreateCheckBox(const ControlSpec& spec) override;
  PushButton& CreatePushButton(const ControlSpec& spec) override;
  Frame& CreateFrame(const ControlSpec& spec) override;
  Line& CreateLine(const LineSpec& spec) override;
  void TieLabel(Label& label, Control& control) override;
  void SetTabOrder(const std::vector<Control*>& order) override;
  // The dialog is modal on the page, but a page cannot wait for it: this
  // returns at once, and further messages wait their turn behind it.
  void ShowStopMessage(const Text& text) override;

  // The drop-down list of that element, or nullptr.
  const WebDropDownList* DropDownListOf(Handle element) const;
  // Hands a DOM event, by its number, to the control of that element.
  void Dispatch(Handle element, int event, int arg);
  // The list box of that element, or nullptr.
  WebListBox* ListBoxOf(Handle element) const;
  // The page has handed over every event of the action.
  void Dispatched();

  // `listener` hears every action of the player from now on; nullptr for
  // none.
  void Listen(ActionListener* listener) { listener_ = listener; }
  // Whether the window has the control, and the page the event, that
  // `action` names.
  bool Knows(const PageAction& action) const;
  // Plays `action` as the page would report the player's, as one action;
  // the listener does not hear it. Nothing the window does not know.
  void Replay(const PageAction& action);
  // While quiet, no stop message opens and a screen reader is told nothing:
  // what the window does then, the player has already seen and heard.
  void SetQuiet(bool quiet);

  // Puts this platform's window on the page in place of the one there,
  // with its popups; the other waits off the page as it was.
  void Attach();
  // The window, once made; nullptr before.
  WebWindow* GetWebWindow() const { return window_.get(); }

 private:
  void Own(Handle handle);

  template <typename T>
  T& Keep(std::unique_ptr<T> control, const std::string& name);
  Handle Create(ControlKind kind, const ControlSpec& spec);

  WebElement* ElementOf(Handle element) const;
  Handle HandleNamed(const std::string& name) const;

  WebSpeech speech_;
  std::unique_ptr<WebWindow> window_;
  Text title_;
  std::vector<std::unique_ptr<Control>> controls_;
  // Element handle to control and to its object name; handles are small
  // and dense.
  std::vector<WebElement*> byHandle_;
  std::vector<std::string> names_;
  // Object name to handle; -1 for a name that two controls share.
  std::unordered_map<std::string, Handle> byName_;
  ActionListener* listener_ = nullptr;
  bool quiet_ = false;
};

// The platform that made the element of `handle`, or nullptr.
WebPlatform* OwnerOf(Handle handle);

}  // namespace rk::web
