#pragma once
// The modal stop message, with a seam for tests: a responder, when set, is
// handed the real box once it is up and modal, and answers it as a player
// would.

#include <QMessageBox>
#include <functional>

#include "console/platform/Text.h"

namespace rk {

class QtMessageBox {
 public:
  using Responder = std::function<void(QMessageBox&)>;

  // Shows `text` with the stop icon and one OK button; returns once closed.
  static void ShowStop(QWidget* parent, const QString& title, const Text& text);

  // Tests only: answers every box shown from now on; an empty responder
  // brings back the player's own answer.
  static void SetResponder(Responder responder);
};

}  // namespace rk
