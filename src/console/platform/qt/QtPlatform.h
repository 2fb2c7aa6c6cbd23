#pragma once
// The window platform on Qt widgets. One QtPlatform owns the program's window
// and the wrappers of its controls; the form builds its controls through it,
// then shows the window and runs the application's event loop. The
// QApplication must exist first; the platform gives it the Fusion style.

#include <memory>
#include <vector>

#include "console/platform/Platform.h"

class QWidget;

namespace rk {

class QtSpeech;
class QtWindow;

class QtPlatform final : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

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
  // Titled with the window's title, else the application's display name.
  void ShowStopMessage(const Text& text) override;

  // The top-level window widget, and the widget behind a control made here.
  QWidget* WindowWidget() const;
  static QWidget* WidgetOf(const Control& control);

 private:
  template <typename T, typename S>
  T& Keep(const S& spec);
  QWidget* ContainerOf(const ControlSpec& spec) const;

  // Declared first so that it goes last: the window's widgets go with the
  // window, and no widget outlives the wrapper it calls back. The speech
  // outlives the window, whose going drops what it had still to say.
  std::vector<std::unique_ptr<Control>> controls_;
  std::unique_ptr<QtSpeech> speech_;
  std::unique_ptr<QtWindow> window_;
};

}  // namespace rk
