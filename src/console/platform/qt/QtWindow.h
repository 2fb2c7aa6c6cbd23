#pragma once
// The program's only window: a top-level widget of fixed client size.

#include <QWidget>
#include <memory>

#include "console/platform/Platform.h"
#include "console/platform/qt/QtAccessibleChanges.h"

namespace rk {

class QtWindow final : public Window {
 public:
  QtWindow();
  ~QtWindow() override;

  void Apply(const WindowSpec& spec);

  void Move(int left, int top) override;
  int Left() const override;
  int Top() const override;
  // Shown, and still on the screen.
  bool Shown() const override;

  QWidget* Widget() const { return widget_; }
  // Whether `object` is the widget of a QtWindow.
  static bool IsWindowWidget(const QObject* object);

 protected:
  void ShowWindow() override;
  void CloseWindow() override;
  void UnloadedDuringLoad() override;

 private:
  class Surface;
  friend class Surface;

  QWidget* widget_;
  // From the first show on, a screen reader hears each action's changes once.
  std::unique_ptr<QtAccessibleChanges> changes_;
};

}  // namespace rk
