#include "console/platform/qt/QtAccessibleChanges.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "console/platform/qt/QtDropDownList.h"

namespace rk {
namespace {

// The innermost holder alive; the handler is the toolkit's one global hook.
QtAccessibleChanges* g_current = nullptr;

bool IsHeldKind(QAccessible::Event type) {
  switch (type) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      return true;
    default:
      return false;
  }
}

// A field's caret and selection are news only while the player types in it:
// a locked field takes no typing, and its text is read with it.
bool IsCaretNoise(QAccessible::Event type, QObject* object) {
  if (type != QAccessible::TextCaretMoved && type != QAccessible::TextSelectionChanged) return false;
  const auto* field = qobject_cast<QLineEdit*>(object);
  return field && (field->isReadOnly() || !field->hasFocus());
}

// On the accessibility bus a drop-down list's new value arrives as a rename
// to the same name and a selection change without a selected child: nothing
// a screen reader reads. It reads the value on reaching the list; the list
// with the keyboard speaks its new entry itself.
bool IsUnheardValue(QObject* object) {
  const auto* list = qobject_cast<QComboBox*>(object);
  return list && !list->hasFocus();
}

}  // namespace

QtAccessibleChanges::QtAccessibleChanges(QWidget* window) : window_(window), outer_(g_current) {
  previous_ = QAccessible::installUpdateHandler(&Handle);
  g_current = this;
  // A screen reader that comes later learns the window at its first change,
  // which it is then not told of; it reads the window whole on arrival.
  if (QAccessible::isActive()) Learn();
}

QtAccessibleChanges::~QtAccessibleChanges() {
  // Another handler installed since is left in place.
  const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(previous_);
  if (current != &Handle) QAccessible::installUpdateHandler(current);
  g_current = outer_;
}

void QtAccessibleChanges::Handle(QAccessibleEvent* event) {
  if (g_current && g_current->Hold(event)) return;
  if (g_current) g_current->Forward(event);
}

void QtAccessibleChanges::Forward(QAccessibleEvent* event) const {
  if (previous_) {
    previous_(event);
    return;
  }
  // Without a handler the toolkit hands the event to the screen reader's
  // bridge itself.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&Handle);
}

bool QtAccessibleChanges::Hold(QAccessibleEvent* event) {
  if (!window_ || !QAccessible::isActive()) return false;
  QObject* object = event->object();
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || (widget != window_ && !window_->isAncestorOf(widget))) return false;
  if (event->type() == QAccessible::Focus) return TellFocusOnEntry(object);
  if (IsCaretNoise(event->type(), object)) return true;
  if (!IsHeldKind(event->type())) return false;
  if (!learned_) Learn();
  for (const QPointer<QObject>& held : pending_) {
    if (held == object) return true;
  }
  if (pending_.empty()) QMetaObject::invokeMethod(&context_, [this] { Flush(); }, Qt::QueuedConnection);
  pending_.emplace_back(object);
  return true;
}

bool QtAccessibleChanges::TellFocusOnEntry(QObject* object) const {
  // A drop-down list that takes the keyboard puts the screen reader on its
  // chosen entry, as each change of entry does. There "where am I" counts
  // the entry's place among its siblings at once. On the list itself the
  // screen reader, offered no selection by the toolkit, searches the
  // entries for a menu of them, all over again for each entry: a second for
  // a track's few dozen, five for a counter's hundred, and no place found.
  QAccessibleInterface* entry = QtDropDownList::FocusedEntry(object);
  if (!entry) return false;
  QAccessibleEvent focus(entry, QAccessible::Focus);
  Forward(&focus);
  return true;
}

void QtAccessibleChanges::Learn() {
  // What the screen reader finds on meeting the window; a change is told
  // against it.
  learned_ = true;
  QList<QWidget*> widgets = window_->findChildren<QWidget*>();
  widgets.prepend(window_);
  for (QWidget* widget : widgets) Remember(widget, Read(widget));
}

void QtAccessibleChanges::Remember(QObject* object, const Told& told) {
  // A widget gone takes what it told along: another may come at its address.
  if (!told_.contains(object)) {
    QObject::connect(object, &QObject::destroyed, &context_, [this, object] { told_.remove(object); });
  }
  told_.insert(object, told);
}

QtAccessibleChanges::Told QtAccessibleChanges::Read(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (!accessible) return {};
  return {accessible->text(QAccessible::Name), accessible->text(QAccessible::Description),
          accessible->text(QAccessible::Value)};
}

void QtAccessibleChanges::Flush() {
  std::vector<QPointer<QObject>> held;
  held.swap(pending_);
  for (const QPointer<QObject>& object : held) {
    if (!object) continue;
    const Told now = Read(object);
    const auto known = told_.constFind(object.data());
    const Told was = known == told_.cend() ? Told{} : *known;
    if (now.name != was.name) {
      QAccessibleEvent named(object.data(), QAccessible::NameChanged);
      Forward(&named);
    }
    if (now.description != was.description) {
      QAccessibleEvent described(object.data(), QAccessible::DescriptionChanged);
      Forward(&described);
    }
    if (now.value != was.value) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object.data());
      if (accessible && accessible->role() == QAccessible::EditableText) {
        QAccessibleTextUpdateEvent text(object.data(), 0, was.value, now.value);
        Forward(&text);
      } else if (!IsUnheardValue(object.data())) {
        QAccessibleValueChangeEvent value(object.data(), now.value);
        Forward(&value);
      }
    }
    Remember(object.data(), now);
  }
}

}  // namespace rk
