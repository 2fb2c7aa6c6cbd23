#include "console/platform/qt/QtListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>

#include "console/platform/Speech.h"
#include "console/platform/qt/QtText.h"
#include "console/platform/qt/QtTextLine.h"

namespace rk {
namespace {

// Every line is exactly one list line high, whatever the font asks for, and
// is drawn as one run of text on its background. The style's own item
// drawing lays each line out twice, for eliding and for drawing, which made
// repainting the slot lists most of the cost of "選択" and "再選択".
class FixedLineDelegate final : public QStyledItemDelegate {
 public:
  FixedLineDelegate(QObject* parent, int lineHeight) : QStyledItemDelegate(parent), lineHeight_(lineHeight) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), lineHeight_);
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

 private:
  int lineHeight_;
};

// A line tells a screen reader where it stands, which it would not say
// unless asked.
class CountedLine final : public QListWidgetItem {
 public:
  explicit CountedLine(const QString& text) : QListWidgetItem(text) {}
  QVariant data(int role) const override {
    if (role != Qt::AccessibleDescriptionRole || !listWidget()) return QListWidgetItem::data(role);
    return ToQString(LinePlace(listWidget()->count(), listWidget()->row(this) + 1));
  }
};

// Return and keypad Enter on the current line act as a double-click on it;
// on taking the focus, the current line is what a screen reader speaks.
class KeyedListWidget final : public QListWidget {
 public:
  KeyedListWidget(QWidget* parent, std::function<void(QListWidgetItem*)> onReturn)
      : QListWidget(parent), onReturn_(std::move(onReturn)) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Paint && FillFrame()) return true;
    return QListWidget::event(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier).toInt() != 0) {
      QListWidget::keyPressEvent(event);
      return;
    }
    if (QListWidgetItem* line = currentItem()) onReturn_(line);
    event->accept();
  }

  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    // The toolkit tells of the list before its current line, so a screen
    // reader stays on the list; tell of the line once the focus has settled.
    if (!QAccessible::isActive()) return;
    QPointer<QListWidget> self = this;
    QMetaObject::invokeMethod(
        this,
        [self] {
          if (!self || !self->hasFocus() || !self->currentIndex().isValid()) return;
          QAccessibleEvent focus(self, QAccessible::Focus);
          focus.setChild(self->currentRow());
          QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
  }

 private:
  // The sunken box of one line width, filled with the pixels the style
  // draws for it where a pixel is a device pixel: a rectangle in the dark
  // colour, and the light one's lines inside its top left and outside its
  // bottom right. The style draws them as lines, which the toolkit sets
  // pixel by pixel. At another scale, in another style, and where two
  // scroll bars may leave a corner to paint, the style draws the box.
  bool FillFrame() {
    if (frameShape() != QFrame::Box || frameShadow() != QFrame::Sunken || lineWidth() != 1 || midLineWidth() != 0 ||
        style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)) {
      return false;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect& box = option.rect;
    if (box.width() < 4 || box.height() < 4) return false;
    QPainter painter(this);
    if (painter.device()->devicePixelRatio() != 1) return false;
    const QColor dark = option.palette.dark().color();
    const QColor light = option.palette.light().color();
    const int left = box.left();
    const int top = box.top();
    const int right = box.right();
    const int bottom = box.bottom();
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), dark);
    painter.fillRect(QRect(QPoint(left, bottom - 1), QPoint(right - 1, bottom - 1)), dark);
    painter.fillRect(QRect(QPoint(left, top + 1), QPoint(left, bottom - 2)), dark);
    painter.fillRect(QRect(QPoint(right - 1, top + 1), QPoint(right - 1, bottom - 2)), dark);
    painter.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, top + 1)), light);
    painter.fillRect(QRect(QPoint(left + 1, top + 2), QPoint(left + 1, bottom - 2)), light);
    painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), light);
    painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom - 1)), light);
    return true;
  }

  std::function<void(QListWidgetItem*)> onReturn_;
};

}  // namespace

QtListBox::QtListBox(QWidget* parent, const ControlSpec& spec)
    : QtControl(new KeyedListWidget(parent, [this](QListWidgetItem* line) { ActOn(line); }), spec),
      list_(static_cast<QListWidget*>(Widget())) {
  list_->setFont(ListLineFont());
  // The view's own delegate goes first: replacing one that is still there
  // undoes its connections signal by signal, each looked up by its name.
  delete list_->itemDelegate();
  list_->setItemDelegate(new FixedLineDelegate(list_, PixelsOfTwips(spec.rows.height)));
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
  QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this](QListWidgetItem* item) { ActOn(item); });
}

void QtListBox::ActOn(QListWidgetItem* line) {
  list_->setCurrentItem(line);
  RaiseDblClick();
}

void QtListBox::Clear() { list_->clear(); }

void QtListBox::AddItem(const Text& line) { list_->addItem(new CountedLine(ToQString(line))); }

int QtListBox::ListCount() const { return list_->count(); }

Text QtListBox::LineText(int index) const { return FromQString(list_->item(index)->text()); }

void QtListBox::ShowLine(int index, const Text& line) { list_->item(index)->setText(ToQString(line)); }

int QtListBox::ListIndex() const {
  // The focus alone can make a row current without selecting it.
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

}  // namespace rk
