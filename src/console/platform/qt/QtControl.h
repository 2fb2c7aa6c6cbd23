#pragma once
// What every control wrapper shares: the widget it stands for, visibility,
// enabled state and the stored colours.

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

// Names the widget, places it, gives it its font and enabled state.
inline void ApplySpec(QWidget& widget, const ControlSpec& spec) {
  widget.setObjectName(QString::fromStdString(spec.name));
  widget.setGeometry(PixelsOf(spec.place));
  // A control in the window's own font inherits it; setting it again would
  // lay the control's text out anew for nothing.
  const QFont font = FontFor(spec.font);
  if (!widget.parentWidget() || widget.parentWidget()->font() != font) widget.setFont(font);
  widget.setEnabled(spec.enabled);
  if (!spec.accessibleName.empty()) widget.setAccessibleName(ToQString(spec.accessibleName));
  // A control added after the window is shown would otherwise stay hidden.
  widget.setVisible(true);
}

template <typename Base>
class QtControl : public Base, public QtWidgetHolder {
 public:
  QtControl(QWidget* widget, const ControlSpec& spec, Colour defaultBack, Colour defaultFore)
      : widget_(widget),
        back_(spec.backColour.value_or(defaultBack)),
        fore_(defaultFore),
        backGiven_(spec.backColour.has_value()) {
    ApplySpec(*widget_, spec);
  }

  QWidget* Widget() const override { return widget_; }

  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  bool Visible() const override { return !widget_->isHidden(); }
  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
  // The control's own state, as set; a disabled container is not counted.
  bool Enabled() const override { return !widget_->testAttribute(Qt::WA_ForceDisabled); }

  void SetBackColor(Colour colour) override {
    back_ = colour;
    backGiven_ = true;
    PaintColours();
  }
  Colour BackColor() const override { return back_; }
  void SetForeColor(Colour colour) override {
    fore_ = colour;
    foreGiven_ = true;
    PaintColours();
  }
  Colour ForeColor() const override { return fore_; }

  void SetDescription(const Text& description) override {
    if (description == description_) return;
    description_ = description;
    widget_->setAccessibleDescription(ToQString(description));
  }
  Text Description() const override { return description_; }

 protected:
  // Shows the stored colours. By default through the palette, in every colour
  // group so that a disabled control keeps them; only colours the program
  // gave are painted, the rest stay the toolkit's own.
  virtual void PaintColours() {
    QPalette palette = widget_->palette();
    if (backGiven_) {
      const QColor back = ToQColor(back_);
      for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
      widget_->setAutoFillBackground(true);
    }
    if (foreGiven_) {
      const QColor fore = ToQColor(fore_);
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, fore);
    }
    widget_->setPalette(palette);
  }

  // Gives the widget a style sheet painting flat colours: the toolkit's own
  // styles shade some controls, which would not show the colour given.
  void PaintFlat(const char* widgetClass, const char* extraRules, const QString& moreSheet = {}) {
    widget_->setStyleSheet(QStringLiteral("%1 { background-color: %2; color: %3; %4 } %5")
                               .arg(QLatin1String(widgetClass), StyleSheetColour(back_),
                                    StyleSheetColour(fore_), QLatin1String(extraRules), moreSheet));
  }

  bool BackGiven() const { return backGiven_; }
  bool ForeGiven() const { return foreGiven_; }

 private:
  QWidget* widget_;
  Colour back_;
  Colour fore_;
  bool backGiven_;
  bool foreGiven_ = false;
  Text description_;
};

}  // namespace rk
