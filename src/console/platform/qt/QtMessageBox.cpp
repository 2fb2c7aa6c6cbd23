#include "console/platform/qt/QtMessageBox.h"

#include <QTimer>

#include "console/platform/qt/QtFonts.h"
#include "console/platform/qt/QtText.h"

namespace rk {
namespace {

QtMessageBox::Responder& CurrentResponder() {
  static QtMessageBox::Responder responder;
  return responder;
}

}  // namespace

void QtMessageBox::ShowStop(QWidget* parent, const QString& title, const Text& text) {
  QMessageBox box(QMessageBox::Critical, title, ToDisplayLines(text), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  // A box is a window of its own and does not inherit the main window's font.
  box.setFont(WindowFont());
  box.setWindowModality(Qt::ApplicationModal);
  if (const Responder responder = CurrentResponder()) {
    QTimer::singleShot(0, &box, [&box, responder] {
      responder(box);
      // A responder that left the box open must not leave the run hanging.
      if (box.isVisible()) box.reject();
    });
  }
  box.exec();
}

void QtMessageBox::SetResponder(Responder responder) { CurrentResponder() = std::move(responder); }

}  // namespace rk
