/*
 * Plays the player on real Qt widgets. An input action first brings the window to the screen, then
 * finds the widget behind the control and sends it mouse or key events; Settle runs work that was
 * queued meanwhile. What the player sees and hears is collected through two process-wide hooks,
 * the message box responder and the accessibility update handler, so only one driver may be alive
 * at a time.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "console/platform/contract/PlayerDriver.h"
#include "console/platform/qt/QtInput.h"
#include "console/platform/qt/QtMessageBox.h"
#include "console/platform/qt/QtPlatform.h"
#include "console/platform/qt/QtText.h"

namespace rk::test {
namespace {

// The announcements of the driver alive; a screen reader finds them as
// notifications shown, and speaks them where they show.
std::vector<Text>* g_announced = nullptr;

// Qt takes a plain function here, which cannot carry the driver along; hence the global pointer.
// Events of other types or roles are dropped, so ordinary widgets appearing are not taken for
// announcements.
void RecordAnnouncement(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  if (g_announced && source && event->type() == QAccessible::ObjectShow &&
      source->role() == QAccessible::Notification) {
    g_announced->push_back(FromQString(source->text(QAccessible::Name)));
  }
}

template <typename W>
W* WidgetAs(Control& control) {
  return qobject_cast<W*>(QtPlatform::WidgetOf(control));
}

class QtDriver final : public PlayerDriver {
 public:
  QtDriver() {
    QtMessageBox::SetResponder([this](QMessageBox& box) {
      // The text is taken before the click, which closes the box.
      seen_.push_back(FromQString(box.text()));
      QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    g_announced = &announced_;
    previousHandler_ = QAccessible::installUpdateHandler(&RecordAnnouncement);
  }
  // Both hooks reach into this object's members, so they are taken down here, before those members
  // are destroyed.
  ~QtDriver() override {
    QAccessible::installUpdateHandler(previousHandler_);
    g_announced = nullptr;
    QtMessageBox::SetResponder({});
  }

  Platform& GetPlatform() override { return platform_; }

  void Pick(DropDownList& list, int index) override {
    OnScreen();
    (void)PickWithMouse(*WidgetAs<QComboBox>(list), index);
  }

  void DoubleClick(ListBox& list, int index) override {
    OnScreen();
    (void)DoubleClickWithMouse(*WidgetAs<QListWidget>(list), index);
  }

  void PressReturn(ListBox& list, int index) override {
    OnScreen();
    auto* lines = WidgetAs<QListWidget>(list);
    lines->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lines, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(lines, Qt::Key_Down);
    QTest::keyClick(lines, Qt::Key_Return);
    Settle();
  }

  void Click(CheckBox& box) override {
    OnScreen();
    QTest::mouseClick(WidgetAs<QCheckBox>(box), Qt::LeftButton);
  }

  void Click(PushButton& button) override {
    OnScreen();
    QTest::mouseClick(WidgetAs<QPushButton>(button), Qt::LeftButton);
    Settle();
  }

  void Type(TextField& field, const std::string& keys) override {
    OnScreen();
    TypeWithKeys(*WidgetAs<QLineEdit>(field), QString::fromStdString(keys));
  }

  Text SpokenName(Control& control) override {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(QtPlatform::WidgetOf(control));
    return accessible ? FromQString(accessible->text(QAccessible::Name)) : Text{};
  }

  Text SpokenDescription(Control& control) override {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(QtPlatform::WidgetOf(control));
    return accessible ? FromQString(accessible->text(QAccessible::Description)) : Text{};
  }

  // Offscreen the toolkit never switches accessibility on; elsewhere it does
  // once the accessibility bus has answered.
  bool ScreenReaderListens() override {
    // Answering at once here spares offscreen runs the full wait of up to 20 seconds, which could
    // not succeed.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000);
  }

  std::vector<Text> Announced() override {
    Settle();  // announcements go out once an event is handled
    return announced_;
  }

  std::vector<Text> StopMessagesSeen() override { return seen_; }

 private:
  // What an action set off for later is done before the player's next one.
  static void Settle() { QCoreApplication::processEvents(); }

  // The player acts only on a window that is on the screen, and has the
  // keyboard there.
  void OnScreen() {
    QWidget* window = platform_.WindowWidget();
    // A test need not show the window itself; the first action does it here and later ones return
    // early. The results of the waits below are dropped, so an action goes ahead even if the
    // window never became active.
    if (window->isVisible() && window->isActiveWindow()) return;
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
  }

  // Declared before the platform, so it is in place first and outlives the widgets.
  QuickDoubleClick quick_;
  QtPlatform platform_;
  std::vector<Text> seen_;
  std::vector<Text> announced_;
  QAccessible::UpdateHandler previousHandler_ = nullptr;
};

}  // namespace

std::unique_ptr<PlayerDriver> MakeQtDriver() { return std::make_unique<QtDriver>(); }

}  // namespace rk::test
