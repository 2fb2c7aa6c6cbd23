#pragma once
// The window as a screen reader finds it: a frame, active while it has the
// keyboard focus, that can also speak short texts the player did not move to,
// such as a new button caption or the status after a hit.

#include <QPointer>
#include <QWidget>

#include "console/platform/Speech.h"

class QAccessibleInterface;

namespace rk {

// The accessible of the program's window widget.
QAccessibleInterface* MakeWindowAccessible(QWidget* window);

// The platform's speech on Qt: an action is the event being handled, and what
// it made heard is spoken through the window's notifications once it is.
class QtSpeech final : public Speech {
 public:
  explicit QtSpeech(QWidget* window) : window_(window) {}

 protected:
  bool Listening() const override;
  void Began() override;
  void Deliver(const Text& text) override;

 private:
  QPointer<QWidget> window_;
};

}  // namespace rk
