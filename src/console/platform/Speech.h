#pragma once
// What a screen reader is told beyond the control it is on, gathered the same
// way on every platform: all that one action of the player makes heard is one
// text, in the order it changed, so that nothing cuts off what came before.
// Each text is heard as one line: a run of line breaks (CR LF, CR or LF) reads
// as one space, breaks at either end are dropped, a text with nothing left
// adds nothing, and the texts of one action are joined by one space. The
// platform says where an action ends and delivers the finished text.

#include "console/platform/Text.h"

namespace rk {

class Window;

// `text` as it is heard, on one line.
Text HeardText(TextView text);

// A list line tells a screen reader where it stands among the list's lines,
// "12 行中 2 行目": the slot lines' own numbers count slots, not lines. The
// pattern has the count for %1 and the line, from 1, for %2, for a shell
// that fills it in as each line is read.
inline constexpr char32_t kLinePlacePattern[] = U"%1 行中 %2 行目";
Text LinePlace(int count, int line);

class Speech {
 public:
  virtual ~Speech() = default;

  // The window whose labels speak while it is shown.
  void SetWindow(const Window* window) { window_ = window; }
  bool WindowShown() const;

  // Adds `text` to what the current action makes heard.
  void Say(TextView text);
  // Ends the action: what it made heard, if anything, is delivered.
  void EndOfAction();

 protected:
  // Whether a screen reader listens; nothing is gathered while none does.
  virtual bool Listening() const { return true; }
  // The action's first text has arrived.
  virtual void Began() {}
  // The finished text of one action, never empty.
  virtual void Deliver(const Text& text) = 0;

 private:
  const Window* window_ = nullptr;
  Text pending_;
};

}  // namespace rk
