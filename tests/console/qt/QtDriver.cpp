#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include "console/qt/PlayerDriver.h"
#include "console/qt/QtMessageBox.h"
#include "console/qt/QtPlatform.h"
#include "console/qt/QtText.h"

namespace rk::test {
namespace {

template <typename W>
W* WidgetAs(Control& control) {
  return qobject_cast<W*>(QtPlatform::WidgetOf(control));
}

class QtDriver final : public PlayerDriver {
 public:
  QtDriver() {
    // A quick player: the popup ignores a release that follows its opening
    // within the double-click time, which the driver then waits out.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(kQuickDoubleClick);
    QtMessageBox::SetResponder([this](QMessageBox& box) {
      seen_.push_back(FromQString(box.text()));
      QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
  }
  ~QtDriver() override {
    QtMessageBox::SetResponder({});
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(defaultDoubleClick_);
  }

  Platform& GetPlatform() override { return platform_; }

  void Pick(DropDownList& list, int index) override {
    auto* combo = WidgetAs<QComboBox>(list);
    OnScreen();
    // The player opens the popup with the mouse, then clicks the entry.
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    if (!view->isVisible()) return;
    const QModelIndex entry = view->model()->index(index, combo->modelColumn());
    view->scrollTo(entry);
    const QPoint at(view->viewport()->width() / 2, view->visualRect(entry).center().y());
    // The pointer moves onto the entry, which the popup then marks.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    // The popup ignores a release that follows its opening too closely; a
    // timer measures that time, so leave it a wide margin.
    QTest::qWait(2 * QApplication::doubleClickInterval());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (view->isVisible()) combo->hidePopup();
  }

  void DoubleClick(ListBox& list, int index) override {
    auto* widget = WidgetAs<QListWidget>(list);
    OnScreen();
    QListWidgetItem* line = widget->item(index);
    if (!line) return;
    // A double click arrives as press, release, double click, release.
    const QPoint at = widget->visualItemRect(line).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget->viewport(), Qt::LeftButton, {}, at);
  }

  void Click(CheckBox& box) override {
    OnScreen();
    QTest::mouseClick(WidgetAs<QCheckBox>(box), Qt::LeftButton);
  }

  void Click(PushButton& button) override {
    OnScreen();
    QTest::mouseClick(WidgetAs<QPushButton>(button), Qt::LeftButton);
  }

  void Type(TextField& field, const std::string& keys) override {
    auto* edit = WidgetAs<QLineEdit>(field);
    OnScreen();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QString::fromStdString(keys));
  }

  Text SpokenName(Control& control) override {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(QtPlatform::WidgetOf(control));
    return accessible ? FromQString(accessible->text(QAccessible::Name)) : Text{};
  }

  std::vector<Text> StopMessagesSeen() override { return seen_; }

 private:
  // The player acts only on a window that is on the screen.
  void OnScreen() {
    QWidget* window = platform_.WindowWidget();
    if (window->isVisible()) return;
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
  }

  static constexpr int kQuickDoubleClick = 60;
  const int defaultDoubleClick_ = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  QtPlatform platform_;
  std::vector<Text> seen_;
};

}  // namespace

std::unique_ptr<PlayerDriver> MakeQtDriver() { return std::make_unique<QtDriver>(); }

}  // namespace rk::test
