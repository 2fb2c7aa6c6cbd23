#include "console/qt/QtWindowAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace rk {
namespace {

// Never drawn: each time it is shown, a screen reader speaks its text, the
// way it speaks a desktop notification. The toolkit has no announcement of
// its own, and a changed name or label text reaches the screen reader either
// not at all or without its words.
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
  QAccessible::State state() const override { return {}; }

  void SetText(const QString& text) { text_ = text; }

 private:
  QPointer<QWidget> window_;
  QString text_;
};

// A plain top-level widget would be offered as a filler, where a screen
// reader looks for a frame to know the active window.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window)
      : QAccessibleWidget(window, QAccessible::Window), announcement_(new Announcement(window)) {
    announcementId_ = QAccessible::registerAccessibleInterface(announcement_);
  }
  ~WindowAccessible() override { QAccessible::deleteAccessibleInterface(announcementId_); }

  // The announcement stands after the window's own controls.
  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleWidget::childCount();
    return index == own ? announcement_ : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == announcement_ ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
  }

  void Say(const QString& text) {
    const bool first = pending_.isEmpty();
    pending_.append(text);
    if (!first) return;
    QPointer<QWidget> window = widget();
    QMetaObject::invokeMethod(
        window,
        [window] {
          if (auto* self = window ? dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window))
                                  : nullptr) {
            self->Flush();
          }
        },
        Qt::QueuedConnection);
  }

 private:
  void Flush() {
    announcement_->SetText(pending_.join(QLatin1Char('\n')));
    pending_.clear();
    QAccessibleEvent shown(announcement_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

  Announcement* announcement_;
  QAccessible::Id announcementId_ = 0;
  QStringList pending_;
};

}  // namespace

QAccessibleInterface* MakeWindowAccessible(QWidget* window) { return new WindowAccessible(window); }

void Announce(QWidget* inWindow, const QString& text) {
  if (!inWindow || text.isEmpty() || !QAccessible::isActive()) return;
  QWidget* window = inWindow->window();
  if (!window->isVisible()) return;
  if (auto* accessible = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window))) {
    accessible->Say(text);
  }
}

}  // namespace rk
