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

#include "console/platform/qt/QtControl.h"

namespace rk {

class QtTextField final : public QtControl<TextField> {
 public:
  QtTextField(QWidget* parent, const ControlSpec& spec);
  void SetText(const Text& text) override;
  Text GetText() const override;
  // Disabled, the field turns read-only but keeps the keyboard focus, so that
  // a screen reader can still read its number.
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }

 protected:
  void PaintColours() override;

 private:
  QLineEdit* edit_;
  bool enabled_ = true;
};

// Shows its caption as plain text, never as markup, and keeps the caption as
// given so that it reads back with its CR LF.
class QtLabel final : public QtControl<Label> {
 public:
  QtLabel(QWidget* parent, const ControlSpec& spec);
  void SetCaption(const Text& caption) override;
  Text Caption() const override { return caption_; }

  // Adds a control that a screen reader names after this label.
  void Tie(QWidget* control);

 private:
  void SpeakCaption();

  QLabel* label_;
  Text caption_;
  std::vector<QPointer<QWidget>> tied_;
  bool spoken_;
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
  void SetCaption(const Text& caption) override;
  Text Caption() const override { return caption_; }

 protected:
  void PaintColours() override;

 private:
  QPushButton* button_;
  Text caption_;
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
