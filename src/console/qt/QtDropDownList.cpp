#include "console/qt/QtDropDownList.h"

#include <QListView>
#include <QStringList>

namespace rk {

QtDropDownList::QtDropDownList(QWidget* parent, const ControlSpec& spec)
    : QtControl(new QComboBox(parent), spec, colours::kWindowBackground, colours::kWindowText),
      combo_(static_cast<QComboBox*>(Widget())) {
  combo_->setEditable(false);
  // The place is fixed; measuring thousands of entries for a size hint is waste.
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  if (auto* view = qobject_cast<QListView*>(combo_->view())) view->setUniformItemSizes(true);
  // `activated` comes only from the player, and also for the entry already
  // selected; the program's own changes raise Click in SetListIndex.
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) { RaiseClick(); });
  PaintColours();
}

void QtDropDownList::Clear() { combo_->clear(); }

void QtDropDownList::AddItem(const Text& item) { KeepPositionAround(QStringList{ToQString(item)}); }

void QtDropDownList::AddItems(const std::vector<Text>& items) {
  QStringList entries;
  entries.reserve(static_cast<qsizetype>(items.size()));
  for (const Text& item : items) entries.append(ToQString(item));
  KeepPositionAround(entries);
}

void QtDropDownList::KeepPositionAround(const QStringList& entries) {
  if (entries.isEmpty()) return;
  const int before = combo_->currentIndex();
  combo_->addItems(entries);
  if (combo_->currentIndex() != before) combo_->setCurrentIndex(before);
}

int QtDropDownList::ListCount() const { return combo_->count(); }

int QtDropDownList::ListIndex() const { return combo_->currentIndex(); }

void QtDropDownList::SetListIndex(int index) {
  if (index < -1 || index >= combo_->count() || index == combo_->currentIndex()) return;
  combo_->setCurrentIndex(index);
  RaiseClick();
}

Text QtDropDownList::SelectedText() const { return ItemText(combo_->currentIndex()); }

Text QtDropDownList::ItemText(int index) const {
  if (index < 0 || index >= combo_->count()) return {};
  return FromQString(combo_->itemText(index));
}

void QtDropDownList::PaintColours() {
  // Fusion shades a closed combo box like a button; a style sheet gives the
  // flat colour in every state, the locked grey included.
  PaintFlat("QComboBox",
            "border: 1px solid #7a7a7a; padding: 0px 0px 0px 2px;");
}

}  // namespace rk
