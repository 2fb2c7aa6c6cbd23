#include "console/qt/QtListBox.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include "console/qt/QtTextLine.h"

namespace rk {
namespace {

// Every line is exactly one list line high, whatever the font asks for, and
// is drawn as one run of text on its background. The style's own item
// drawing lays each line out twice, for eliding and for drawing, which made
// repainting the slot lists most of the cost of "選択" and "再選択".
class FixedLineDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), QtListBox::kLineHeight);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    const bool selected = item.state & QStyle::State_Selected;
    if (selected) painter->fillRect(item.rect, item.palette.brush(group, QPalette::Highlight));
    const QWidget* view = item.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    if (item.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(item);
      focus.backgroundColor = item.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    DrawTextLine(*painter, QRectF(item.rect).adjusted(margin, 0, -margin, 0), item.text);
    painter->restore();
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
