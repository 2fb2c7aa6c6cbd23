#include "console/platform/qt/QtInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>

namespace rk::test {
namespace {

constexpr int kQuickDoubleClick = 60;

// A timer measures the double-click time, so waits leave it a wide margin.
void WaitOutDoubleClick() { QTest::qWait(2 * QApplication::doubleClickInterval()); }

}  // namespace

QuickDoubleClick::QuickDoubleClick() : before_(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(kQuickDoubleClick);
}

QuickDoubleClick::~QuickDoubleClick() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(before_); }

bool PickWithMouse(QComboBox& combo, int index) {
  // A click too soon after the last one would make a double click of both.
  WaitOutDoubleClick();
  QTest::mouseClick(&combo, Qt::LeftButton);
  QAbstractItemView* view = combo.view();
  if (!view->isVisible()) return false;
  const QModelIndex entry = view->model()->index(index, combo.modelColumn());
  view->scrollTo(entry);
  const QPoint at(view->viewport()->width() / 2, view->visualRect(entry).center().y());
  // The pointer moves onto the entry, which the popup then marks.
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  // The popup ignores a release that follows its opening too closely.
  WaitOutDoubleClick();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  if (!view->isVisible()) return true;
  combo.hidePopup();
  return false;
}

bool DoubleClickWithMouse(QListWidget& list, int line) {
  QListWidgetItem* item = list.item(line);
  if (!item) return false;
  // The player scrolls to a line the list does not show.
  list.scrollToItem(item);
  // A double click arrives as press, release, double click, release.
  const QPoint at = list.visualItemRect(item).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
  return true;
}

void TypeWithKeys(QLineEdit& edit, const QString& keys) {
  QTest::mouseClick(&edit, Qt::LeftButton);
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClicks(&edit, keys);
}

}  // namespace rk::test
