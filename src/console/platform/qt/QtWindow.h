#pragma once
// The program's only window: a top-level widget of fixed client size.

#include <QWidget>

#include "console/platform/Platform.h"

namespace rk {

class QtWindow final : public Window {
 public:
  QtWindow();
  ~QtWindow() override;

  void Apply(const WindowSpec& spec);

  void Move(int left, int top) override;
  int Left() const override;
  int Top() const override;
  void Show() override;
  bool Shown() const override;
  void Unload() override;
  bool Unloaded() const override { return unloaded_; }

  QWidget* Widget() const { return widget_; }
  // Whether `object` is the widget of a QtWindow.
  static bool IsWindowWidget(const QObject* object);

 private:
  class Surface;
  friend class Surface;

  QWidget* widget_;
  bool shown_ = false;
  bool unloaded_ = false;
};

}  // namespace rk
