#pragma once
// A list box of text lines, 12 pixels to a line and never scrolled: its
// height is laid out to show every line.

#include <QListWidget>

#include "console/platform/qt/QtControl.h"

namespace rk {

class QtListBox final : public QtControl<ListBox> {
 public:
  static constexpr int kLineHeight = 12;

  QtListBox(QWidget* parent, const ControlSpec& spec);

  void Clear() override;
  void AddItem(const Text& line) override;
  int ListCount() const override;
  Text List(int index) const override;
  void SetList(int index, const Text& line) override;
  int ListIndex() const override;

 private:
  // What a double-click on the line, or Return on it, does.
  void ActOn(QListWidgetItem* line);

  QListWidget* list_;
};

}  // namespace rk
