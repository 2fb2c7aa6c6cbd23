#pragma once
// A list box of text lines, one row of the layout to a line and never
// scrolled: its height is laid out to show every line.

#include <QListWidget>

#include "console/platform/qt/QtControl.h"

namespace rk {

class QtListBox final : public QtControl<ListBox> {
 public:
  QtListBox(QWidget* parent, const ControlSpec& spec);

  void Clear() override;
  void AddItem(const Text& line) override;
  int ListCount() const override;
  int ListIndex() const override;

 protected:
  Text LineText(int index) const override;
  void ShowLine(int index, const Text& line) override;

 private:
  // What a double-click on the line, or Return on it, does.
  void ActOn(QListWidgetItem* line);

  QListWidget* list_;
};

}  // namespace rk
