#pragma once
// One action of the player as the page reports it to the program: an event
// of one control, by the control's object name and the event's name. What
// the program then does is its own; a page that plays the same actions on
// the same roster shows the same window.

#include <string>

namespace rk::web {

// The events' names, as the page's script knows them (rk_dom_name, group
// "event").
inline constexpr char kPickEvent[] = "pick";          // a drop-down list: entry `arg` picked
inline constexpr char kSelectEvent[] = "select";      // a list box: line `arg` selected
inline constexpr char kActivateEvent[] = "activate";  // a list box: line `arg` double-clicked
inline constexpr char kClickEvent[] = "click";        // a push button pressed; `arg` is 0

struct PageAction {
  std::string control;  // object name, such as "cboMData(3)"
  std::string event;    // one of the names above
  int arg = 0;

  bool operator==(const PageAction&) const = default;
};

// Hears each action the page reports, before the program answers it, and
// then that the action has been answered, with all it set off. An action
// the program plays itself (WebPlatform::Replay) is not heard.
class ActionListener {
 public:
  virtual ~ActionListener() = default;
  virtual void Heard(const PageAction& action) = 0;
  virtual void Answered() = 0;
};

}  // namespace rk::web
