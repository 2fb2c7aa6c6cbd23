#include "console/qt/QtDropDownList.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPainter>
#include <QStringList>
#include <QStyleOption>

namespace rk {
namespace {

// A closed combo box painted flat in the stored colours. The toolkit's own
// styles shade it like a button, and a style sheet would have to be set
// again on every change of colour, which re-polishes the popup list with all
// its entries: tens of milliseconds on a full counter.
class FlatComboBox final : public QComboBox {
 public:
  using QComboBox::QComboBox;

  void SetColours(const QColor& back, const QColor& fore) {
    if (back == back_ && fore == fore_) return;
    back_ = back;
    fore_ = fore;
    update();
  }

 protected:
  // The popup list is made when first opened, not with every list of the
  // window; its entries are all one line high, which spares measuring each.
  void showPopup() override {
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
    QComboBox::showPopup();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.setPen(QColor(0x7a, 0x7a, 0x7a));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The drop-down arrow, a small triangle in the text colour.
    const int arrowWidth = qMin(16, width() / 3);
    const QPoint tip(width() - 1 - arrowWidth / 2, height() / 2 + 2);
    const QPoint arrow[] = {tip + QPoint(-4, -4), tip + QPoint(4, -4), tip};
    painter.setPen(Qt::NoPen);
    painter.setBrush(fore_);
    painter.drawPolygon(arrow, 3);

    // The selected entry, cut off at the arrow where it is too long.
    const QRect field = rect().adjusted(3, 1, -1 - arrowWidth, -1);
    const QFontMetrics metrics = fontMetrics();
    painter.setClipRect(field);
    painter.setPen(fore_);
    painter.drawText(QPoint(field.left(), field.top() + (field.height() - metrics.height()) / 2 + metrics.ascent()),
                     currentText());

    // Where the keyboard is, for a player who moves with Tab.
    if (hasFocus()) {
      painter.setClipping(false);
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect().adjusted(2, 2, -2 - arrowWidth, -2);
      focus.backgroundColor = back_;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }

 private:
  QColor back_ = Qt::white;
  QColor fore_ = Qt::black;
};

// The entries of a drop-down list as plain strings in one array. The
// toolkit's standard model keeps an item object with its own table of roles
// for every entry, which made filling a full counter half again as dear as
// inserting its entries; here a batch is one array append and one insertion.
class EntryModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Append(const QStringList& more) {
    if (more.isEmpty()) return;
    const auto first = static_cast<int>(entries_.size());
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    entries_ += more;
    endInsertRows();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= entries_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return entries_[index.row()];
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
  }

  bool removeRows(int row, int count, const QModelIndex& parent = {}) override {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > entries_.size()) return false;
    beginRemoveRows({}, row, row + count - 1);
    entries_.remove(row, count);
    endRemoveRows();
    return true;
  }

 private:
  QStringList entries_;
};

}  // namespace

QtDropDownList::QtDropDownList(QWidget* parent, const ControlSpec& spec)
    : QtControl(new FlatComboBox(parent), spec, colours::kWindowBackground, colours::kWindowText),
      combo_(static_cast<QComboBox*>(Widget())) {
  combo_->setEditable(false);
  // The size adjust policy stays the toolkit's own: the size hint is taken
  // once, at first show, when a list holds at most the roster; and any other
  // policy would make the popup list of every drop-down at start.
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
  // Most lists of the window stay empty until a mech is selected; swapping
  // the combo box's model costs it a round of signal wiring, so each list
  // takes its own model with its first entries.
  auto* model = dynamic_cast<EntryModel*>(combo_->model());
  if (!model) {
    model = new EntryModel(combo_);
    combo_->setModel(model);
  }
  const int before = combo_->currentIndex();
  model->Append(entries);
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
  // Flat in every state, the locked grey included. The open list is a
  // widget of its own and keeps the plain list colours.
  static_cast<FlatComboBox*>(combo_)->SetColours(ToQColor(BackColor()), ToQColor(ForeColor()));
}

}  // namespace rk
