#include "console/platform/qt/QtWindowAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "console/platform/qt/QtText.h"

namespace rk {
namespace {

// Never drawn: a notification that shows for a moment, so that its text is
// spoken. The toolkit has no announcement of its own; a changed name or label
// text reaches the screen reader either not at all or without its words. A
// notification is spoken where it shows and leaves the screen reader where the
// player is, so that the next key and "where am I" go on from there.
class Announcement final : public QAccessibleInterface {
 public:
  explicit Announcement(QWidget* window) : window_(window) {}

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !current_;
    return state;
  }

  void Show(const QString& text) {
    text_ = text;
    current_ = true;
  }
  void Hide() { current_ = false; }

 private:
  QPointer<QWidget> window_;
  QString text_;
  bool current_ = false;
};

// A plain top-level widget would be offered as a filler, where a screen
// reader looks for a frame to know the active window.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {
    for (Announcement*& announcement : announcements_) {
      announcement = new Announcement(window);
      ids_.append(QAccessible::registerAccessibleInterface(announcement));
    }
  }
  ~WindowAccessible() override {
    for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
  }

  // The announcements stand after the window's own controls.
  int childCount() const override { return QAccessibleWidget::childCount() + 2; }
  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleWidget::childCount();
    return index >= own && index < own + 2 ? announcements_[index - own] : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < 2; ++i) {
      if (child == announcements_[i]) return QAccessibleWidget::childCount() + i;
    }
    return QAccessibleWidget::indexOfChild(child);
  }

  // Two notifications take turns, each shown anew for its text.
  void Announce(const QString& text) {
    announcements_[next_]->Hide();
    next_ = 1 - next_;
    announcements_[next_]->Show(text);
    QAccessibleEvent shown(announcements_[next_], QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

 private:
  Announcement* announcements_[2] = {};
  QList<QAccessible::Id> ids_;
  int next_ = 0;
};

}  // namespace

QAccessibleInterface* MakeWindowAccessible(QWidget* window) { return new WindowAccessible(window); }

bool QtSpeech::Listening() const { return QAccessible::isActive(); }

void QtSpeech::Began() {
  // Texts said while this event is handled join the first; the window's
  // going takes the call with it.
  if (!window_) {
    EndOfAction();
    return;
  }
  QMetaObject::invokeMethod(window_, [this] { EndOfAction(); }, Qt::QueuedConnection);
}

void QtSpeech::Deliver(const Text& text) {
  if (!window_) return;
  if (auto* accessible = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window_))) {
    accessible->Announce(ToQString(text));
  }
}

}  // namespace rk
