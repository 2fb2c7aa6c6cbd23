#pragma once
// One action of the player as the page reports it to the program: an event
// of one control, by the control's object name. What the program then does
// is its own; a page that plays the same actions on the same roster shows
// the same window.

#include <string>

#include "console/platform/web/DomEvent.h"

namespace rk::web {

struct PageAction {
  std::string control;  // object name, such as "cboMData(3)"
  DomEvent event = DomEvent::Click;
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
