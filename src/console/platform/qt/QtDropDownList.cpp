#include "console/platform/qt/QtDropDownList.h"

#include <QAbstractListModel>
#include <QAccessibleWidget>
#include <QHash>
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

  // Counts the fillings: an entry a screen reader was told of belongs to one
  // filling, and a refilled list offers new entries.
  void Emptied() { ++filling_; }
  int Filling() const { return filling_; }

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
  int filling_ = 0;
};

// One entry of a drop-down list as a screen reader finds it: a menu item of
// the list, as the desktop's own drop-down lists offer theirs, named by its
// text and, while it is the selected one, described as the list is. Its
// "where am I" then names the list it belongs to, which a list item's does
// not.
class EntryAccessible final : public QAccessibleInterface {
 public:
  EntryAccessible(FlatComboBox* combo, int row) : combo_(combo), row_(row), filling_(combo->Filling()) {}

  bool isValid() const override { return combo_ && combo_->Filling() == filling_ && row_ < combo_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return combo_ ? combo_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(combo_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return combo_->itemText(row_);
    if (t == QAccessible::Description && Current()) return combo_->accessibleDescription();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return combo_ ? QRect(combo_->mapToGlobal(QPoint(0, 0)), combo_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = Current();
    state.focused = Current() && combo_->hasFocus();
    state.invisible = !combo_ || !combo_->isVisible();
    return state;
  }

  int Row() const { return row_; }

 private:
  bool Current() const { return isValid() && combo_->currentIndex() == row_; }

  QPointer<FlatComboBox> combo_;
  int row_;
  int filling_;
};

// A drop-down list offers its selected entry as its text, so a screen reader
// reads it with the list's name, and its entries as children. The toolkit's
// own offers neither here: the screen reader would name the list by its
// entry and find no value.
class DropDownAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DropDownAccessible(FlatComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  // The list is already being destroyed here: only the entries are let go.
  ~DropDownAccessible() override { Forget(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Combo()->currentText();
    return QAccessibleWidget::text(t);
  }

  // The screen reader is on the chosen entry while the list has the
  // keyboard.
  QAccessibleInterface* focusChild() const override {
    QAccessibleInterface* entry = QtDropDownList::FocusedEntry(widget());
    return entry ? entry : QAccessibleWidget::focusChild();
  }

  int childCount() const override { return Combo()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Combo()->count()) return nullptr;
    if (entriesFilling_ != Combo()->Filling()) {
      Forget();
      entriesFilling_ = Combo()->Filling();
    }
    const auto known = entries_.constFind(index);
    if (known != entries_.cend()) return QAccessible::accessibleInterface(*known);
    auto* entry = new EntryAccessible(Combo(), index);
    entries_.insert(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* entry = dynamic_cast<const EntryAccessible*>(child);
    return entry && entry->isValid() && entry->parent() == this ? entry->Row() : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // The selected entry as plain text that cannot be edited.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return Combo()->currentText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Combo()->currentText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  FlatComboBox* Combo() const { return static_cast<FlatComboBox*>(widget()); }

  void Forget() const {
    for (const QAccessible::Id id : std::as_const(entries_)) QAccessible::deleteAccessibleInterface(id);
    entries_.clear();
  }

  mutable QHash<int, QAccessible::Id> entries_;
  mutable int entriesFilling_ = 0;
};

// The screen reader moves to the new entry of the list that has the focus
// and speaks it with its description. It asks for both only once this change
// is handled, so it finds the description the rule gives with the colour;
// and having moved, it takes the list's own change of description as none of
// its business.
void SpeakSelectedEntry(FlatComboBox* combo) {
  if (!QAccessible::isActive()) return;
  if (QAccessibleInterface* entry = QtDropDownList::FocusedEntry(combo)) {
    QAccessibleEvent focus(entry, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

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
    : QtControl(new FlatComboBox(parent), spec),
      combo_(static_cast<QComboBox*>(Widget())) {
  combo_->setEditable(false);
  // The size adjust policy stays the toolkit's own: the size hint is taken
  // once, at first show, when a list holds at most the roster; and any other
  // policy would make the popup list of every drop-down at start.
  // `activated` comes only from the player, and also for the entry already
  // selected; the program's own changes raise Click in SetListIndex.
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) { RaiseClick(); });
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_,
                   [this](int) { SpeakSelectedEntry(static_cast<FlatComboBox*>(combo_)); });
  PaintColours();
}

QAccessibleInterface* QtDropDownList::AccessibleFor(QObject* object) {
  auto* combo = dynamic_cast<FlatComboBox*>(object);
  return combo ? new DropDownAccessible(combo) : nullptr;
}

QAccessibleInterface* QtDropDownList::FocusedEntry(QObject* object) {
  auto* combo = dynamic_cast<FlatComboBox*>(object);
  if (!combo || !combo->hasFocus() || combo->currentIndex() < 0) return nullptr;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo);
  return list ? list->child(combo->currentIndex()) : nullptr;
}

void QtDropDownList::Clear() {
  combo_->clear();
  static_cast<FlatComboBox*>(combo_)->Emptied();
}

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

void QtDropDownList::ShowListIndex(int index) { combo_->setCurrentIndex(index); }

Text QtDropDownList::EntryText(int index) const { return FromQString(combo_->itemText(index)); }

void QtDropDownList::PaintColours() {
  // Flat in every state, the locked grey included. The open list is a
  // widget of its own and keeps the plain list colours.
  static_cast<FlatComboBox*>(combo_)->SetColours(ToQColor(BackColor()), ToQColor(ForeColor()));
}

}  // namespace rk
