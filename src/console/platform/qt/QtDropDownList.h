#pragma once
// A drop-down list without typing, on a non-editable combo box.

#include <QComboBox>

class QAccessibleInterface;

#include "console/platform/qt/QtControl.h"

namespace rk {

class QtDropDownList final : public QtControl<DropDownList> {
 public:
  QtDropDownList(QWidget* parent, const ControlSpec& spec);

  void Clear() override;
  void AddItem(const Text& item) override;
  void AddItems(const std::vector<Text>& items) override;
  int ListCount() const override;
  int ListIndex() const override;

  // The screen reader's view of a drop-down list made here; nullptr for any
  // other object.
  static QAccessibleInterface* AccessibleFor(QObject* object);
  // The chosen entry of a drop-down list made here, as the screen reader
  // finds it, while the list has the keyboard; else nullptr.
  static QAccessibleInterface* FocusedEntry(QObject* object);

 protected:
  void ShowListIndex(int index) override;
  Text EntryText(int index) const override;
  void PaintColours() override;

 private:
  // Appending keeps the position as it was: the combo box would select its
  // first entry on its own when entries arrive in an empty list.
  void KeepPositionAround(const QStringList& entries);

  QComboBox* combo_;
};

}  // namespace rk
