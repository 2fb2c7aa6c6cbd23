/*
 * Plays the console through real Qt widgets: each action makes sure the window is on the screen,
 * finds the widget behind the control and sends it mouse or key events. Stop messages arrive
 * through a responder that notes their text and presses OK, so a test can ask for them afterwards.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "console/contract/PlayerDriver.h"
#include "console/qt/QtInput.h"
#include "console/qt/QtMessageBox.h"
#include "console/qt/QtPlatform.h"
#include "console/qt/QtText.h"

namespace rk::test {
namespace {

// W must be the class of the control's widget; for another one qobject_cast gives null, and
// callers use the result unchecked.
template <typename W>
W* WidgetAs(Control& control) {
  return qobject_cast<W*>(QtPlatform::WidgetOf(control));
}

class QtDriver final : public PlayerDriver {
 public:
  QtDriver() {
    QtMessageBox::SetResponder([this](QMessageBox& box) {
      seen_.push_back(FromQString(box.text()));
      QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
  }
  // The responder captures this driver, so it is removed before the members go.
  ~QtDriver() override { QtMessageBox::SetResponder({}); }

  Platform& GetPlatform() override { return platform_; }

  void Pick(DropDownList& list, int index) override {
    OnScreen();
    (void)PickWithMouse(*WidgetAs<QComboBox>(list), index);
  }

  void DoubleClick(ListBox& list, int index) override {
    OnScreen();
    (void)DoubleClickWithMouse(*WidgetAs<QListWidget>(list), index);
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
    OnScreen();
    TypeWithKeys(*WidgetAs<QLineEdit>(field), QString::fromStdString(keys));
  }

  Text SpokenName(Control& control) override {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(QtPlatform::WidgetOf(control));
    // A widget without an accessible interface has an empty name.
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

  // Declared first, so the short double-click time holds before the platform is built and until it
  // is destroyed.
  QuickDoubleClick quick_;
  QtPlatform platform_;
  std::vector<Text> seen_;
};

}  // namespace

std::unique_ptr<PlayerDriver> MakeQtDriver() { return std::make_unique<QtDriver>(); }

}  // namespace rk::test
