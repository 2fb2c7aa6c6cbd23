#include "console/qt/QtListBox.h"

#include <QStyledItemDelegate>

namespace rk {
namespace {

// Every line is exactly one list line high, whatever the font asks for.
class FixedLineDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), QtListBox::kLineHeight);
  }
};

}  // namespace

QtListBox::QtListBox(QWidget* parent, const ControlSpec& spec)
    : QtControl(new QListWidget(parent), spec, colours::kWindowBackground, colours::kWindowText),
      list_(static_cast<QListWidget*>(Widget())) {
  list_->setFont(ListLineFont());
  list_->setItemDelegate(new FixedLineDelegate(list_));
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A frame of 2 pixels a side: the laid-out heights leave 4 pixels beside
  // the lines.
  list_->setFrameShape(QFrame::Box);
  list_->setFrameShadow(QFrame::Sunken);
  list_->setLineWidth(1);
  list_->setMidLineWidth(0);
  list_->setSpacing(0);
  // The line under the pointer is already selected by the press before the
  // double click arrives; select it anyway in case the press went elsewhere.
  QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this](QListWidgetItem* item) {
    list_->setCurrentItem(item);
    RaiseDblClick();
  });
}

void QtListBox::Clear() { list_->clear(); }

void QtListBox::AddItem(const Text& line) { list_->addItem(ToQString(line)); }

int QtListBox::ListCount() const { return list_->count(); }

Text QtListBox::List(int index) const {
  if (index < 0 || index >= list_->count()) return {};
  return FromQString(list_->item(index)->text());
}

void QtListBox::SetList(int index, const Text& line) {
  if (index < 0 || index >= list_->count()) return;
  list_->item(index)->setText(ToQString(line));
}

int QtListBox::ListIndex() const {
  // The focus alone can make a row current without selecting it.
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

}  // namespace rk
