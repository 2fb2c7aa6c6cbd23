#pragma once
// What every control wrapper shares: the widget it stands for, which shows
// the control's stored state.

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "console/platform/Platform.h"
#include "console/platform/qt/QtColour.h"
#include "console/platform/qt/QtFonts.h"
#include "console/platform/qt/QtText.h"

namespace rk {

// Lets the platform and tests reach the widget behind a control.
class QtWidgetHolder {
 public:
  virtual ~QtWidgetHolder() = default;
  virtual QWidget* Widget() const = 0;
};

// Places a widget by a layout row in twips: 15 twips to a logical pixel.
inline QRect PixelsOf(const Rect& place) {
  return QRect(PixelsOfTwips(place.left), PixelsOfTwips(place.top), PixelsOfTwips(place.width),
               PixelsOfTwips(place.height));
}

// Names the widget, places it and gives it its font.
inline void ApplySpec(QWidget& widget, const ControlSpec& spec) {
  widget.setObjectName(QString::fromStdString(spec.name));
  widget.setGeometry(PixelsOf(spec.place));
  // A control in the window's own font inherits it; setting it again would
  // lay the control's text out anew for nothing.
  const QFont font = FontFor(spec.font);
  if (!widget.parentWidget() || widget.parentWidget()->font() != font) widget.setFont(font);
  if (!spec.accessibleName.empty()) widget.setAccessibleName(ToQString(spec.accessibleName));
  // A control added after the window is shown would otherwise stay hidden.
  widget.setVisible(true);
}

template <typename Base>
class QtControl : public Base, public QtWidgetHolder {
 public:
  QtControl(QWidget* widget, const ControlSpec& spec) : Base(spec), widget_(widget) {
    ApplySpec(*widget_, spec);
    QtControl::ShowReach(this->PlayerReach());
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowVisible(bool visible) override { widget_->setVisible(visible); }
  void ShowReach(Reach reach) override {
    widget_->setEnabled(reach != Reach::None);
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) edit->setReadOnly(reach == Reach::ReadOnly);
  }
  void ShowDescription(const Text& description) override {
    widget_->setAccessibleDescription(ToQString(description));
  }
  bool HasFocus() const override { return widget_->hasFocus(); }

  // Shows the stored colours. By default through the palette, in every colour
  // group so that a disabled control keeps them; only colours the program
  // gave are painted, the rest stay the toolkit's own.
  void PaintColours() override {
    QPalette palette = widget_->palette();
    if (this->BackGiven()) {
      const QColor back = ToQColor(this->BackColor());
      for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
      widget_->setAutoFillBackground(true);
    }
    if (this->ForeGiven()) {
      const QColor fore = ToQColor(this->ForeColor());
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, fore);
    }
    widget_->setPalette(palette);
  }

  // Gives the widget a style sheet painting flat colours: the toolkit's own
  // styles shade some controls, which would not show the colour given.
  void PaintFlat(const char* widgetClass, const char* extraRules, const QString& moreSheet = {}) {
    widget_->setStyleSheet(QStringLiteral("%1 { background-color: %2; color: %3; %4 } %5")
                               .arg(QLatin1String(widgetClass), StyleSheetColour(this->BackColor()),
                                    StyleSheetColour(this->ForeColor()), QLatin1String(extraRules), moreSheet));
  }

 private:
  QWidget* widget_;
};

}  // namespace rk
