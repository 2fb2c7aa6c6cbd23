#include "console/platform/qt/QtWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "console/platform/qt/QtFonts.h"
#include "console/platform/qt/QtText.h"

namespace rk {

// Notices when the player closes the window by its title bar.
class QtWindow::Surface final : public QWidget {
 public:
  explicit Surface(QtWindow& owner)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowCloseButtonHint),
        owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    owner_.MarkUnloaded();
    event->accept();
  }

 private:
  QtWindow& owner_;
};

QtWindow::QtWindow() : widget_(new Surface(*this)) { widget_->setFont(WindowFont()); }

bool QtWindow::IsWindowWidget(const QObject* object) { return dynamic_cast<const Surface*>(object) != nullptr; }

QtWindow::~QtWindow() {
  changes_.reset();
  delete widget_;
}

void QtWindow::Apply(const WindowSpec& spec) {
  widget_->setObjectName(QString::fromStdString(spec.name));
  widget_->setWindowTitle(ToQString(spec.caption));
  // Fixed size: the window can be neither resized nor maximised.
  widget_->setFixedSize(PixelsOfTwips(spec.clientWidth), PixelsOfTwips(spec.clientHeight));
  Move(spec.storedLeft, spec.storedTop);
}

void QtWindow::Move(int left, int top) { widget_->move(PixelsOfTwips(left), PixelsOfTwips(top)); }

int QtWindow::Left() const { return widget_->x() * kTwipsPerPixel; }

int QtWindow::Top() const { return widget_->y() * kTwipsPerPixel; }

void QtWindow::ShowWindow() {
  if (!changes_) changes_ = std::make_unique<QtAccessibleChanges>(widget_);
  widget_->show();
}

void QtWindow::UnloadedDuringLoad() {
  // Unloaded before it was ever shown: no window will close to end the event
  // loop, so end it as soon as it runs.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool QtWindow::Shown() const { return Window::Shown() && widget_->isVisible(); }

void QtWindow::CloseWindow() {
  // As the only window, closing it ends the event loop and the program.
  widget_->close();
}

}  // namespace rk
