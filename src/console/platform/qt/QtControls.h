#pragma once
// The plain controls: label, text field, check box, push button, frame and
// line. Drop-down lists and list boxes have files of their own.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <vector>

class QAccessibleInterface;

#include "console/platform/qt/QtControl.h"

namespace rk {

// Disabled, the field is read-only but keeps the keyboard focus, as its
// kind's reach says (QtControl::ShowReach).
class QtTextField final : public QtControl<TextField> {
 public:
  QtTextField(QWidget* parent, const ControlSpec& spec);
  void SetText(const Text& text) override;
  Text GetText() const override;

  // The screen reader's view of a text field made here; nullptr for any other
  // object.
  static QAccessibleInterface* AccessibleFor(QObject* object);

 protected:
  void PaintColours() override;

 private:
  QLineEdit* edit_;
};

// Shows its caption as plain text, never as markup, each line on its row of
// the layout.
class QtLabel final : public QtControl<Label> {
 public:
  QtLabel(QWidget* parent, const ControlSpec& spec);

  // Adds a control that a screen reader names after this label.
  void Tie(QWidget* control);

 protected:
  void ShowCaption(const Text& caption) override;

 private:
  void NameTiedControls();

  QLabel* label_;
  std::vector<QPointer<QWidget>> tied_;
};

class QtCheckBox final : public QtControl<CheckBox> {
 public:
  QtCheckBox(QWidget* parent, const ControlSpec& spec);
  void SetChecked(bool checked) override;
  bool Checked() const override;

 private:
  QCheckBox* box_;
};

class QtPushButton final : public QtControl<PushButton> {
 public:
  QtPushButton(QWidget* parent, const ControlSpec& spec);

 protected:
  void ShowCaption(const Text& caption) override;
  void PaintColours() override;

 private:
  QPushButton* button_;
};

class QtFrame final : public QtControl<Frame> {
 public:
  QtFrame(QWidget* parent, const ControlSpec& spec);
};

class QtLine final : public QtControl<Line> {
 public:
  QtLine(QWidget* parent, const LineSpec& spec);
};

}  // namespace rk
