#pragma once
// The window as a screen reader finds it: a frame, active while it has the
// keyboard focus, that can also speak short texts the player did not move to,
// such as a new button caption or the status after a hit.

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace rk {

// The accessible of the program's window widget.
QAccessibleInterface* MakeWindowAccessible(QWidget* window);

// Speaks `text` through the screen reader once the current event is handled;
// texts said during one event are spoken together, in order, so that none
// cuts off another. `inWindow` is any widget of the window.
void Announce(QWidget* inWindow, const QString& text);

}  // namespace rk
