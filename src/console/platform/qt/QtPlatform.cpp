/*
 * Builds the window and its controls as Qt widgets and hands them out as toolkit-neutral
 * references. The constructor makes the one window and its speech, so controls can be created even
 * before the window's spec is applied. Each control is made inside its container, introduced to
 * the speech and then stored for the platform's lifetime. Calls that take a neutral control find
 * its widget again through a runtime cast.
 */
#include "console/platform/qt/QtPlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleFactory>

#include "console/platform/qt/QtControls.h"
#include "console/platform/qt/QtDropDownList.h"
#include "console/platform/qt/QtListBox.h"
#include "console/platform/qt/QtMessageBox.h"
#include "console/platform/qt/QtWindow.h"
#include "console/platform/qt/QtWindowAccessible.h"

namespace rk {
namespace {

// The screen reader's view of the program's own widgets; every other widget
// keeps the toolkit's.
QAccessibleInterface* AccessibleOf(const QString&, QObject* object) {
  if (QtWindow::IsWindowWidget(object)) return MakeWindowAccessible(static_cast<QWidget*>(object));
  if (QAccessibleInterface* list = QtDropDownList::AccessibleFor(object)) return list;
  return QtTextField::AccessibleFor(object);
}

}  // namespace

QtPlatform::QtPlatform() {
  // One style on every desktop, so that the window looks as laid out.
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  }
  // A static initialiser runs once per process, so a second platform does not install the factory
  // again.
  static const bool factoryInstalled = (QAccessible::installFactory(&AccessibleOf), true);
  (void)factoryInstalled;
  // The speech is built on the window's widget, so the window must exist first; the window itself
  // is handed over afterwards.
  window_ = std::make_unique<QtWindow>();
  speech_ = std::make_unique<QtSpeech>(window_->Widget());
  speech_->SetWindow(window_.get());
}

// Defined here because the header only forward-declares the types its unique pointers delete.
QtPlatform::~QtPlatform() = default;

// Makes no new window: a repeated call applies its spec to the same one and returns the same
// reference.
Window& QtPlatform::CreateWindow(const WindowSpec& spec) {
  window_->Apply(spec);
  return *window_;
}

QWidget* QtPlatform::ContainerOf(const ControlSpec& spec) const {
  // With no container, or one that has no widget behind it, the control lands directly on the
  // window.
  if (spec.container) {
    if (QWidget* frame = WidgetOf(*spec.container)) return frame;
  }
  return window_->Widget();
}

template <typename T, typename S>
T& QtPlatform::Keep(const S& spec) {
  auto control = std::make_unique<T>(ContainerOf(spec), spec);
  // The reference stays valid when the vector grows, since only the owning pointers move, not the
  // control.
  T& ref = *control;
  TellTo(ref, *speech_);
  controls_.push_back(std::move(control));
  return ref;
}

DropDownList& QtPlatform::CreateDropDownList(const ControlSpec& spec) {
  return Keep<QtDropDownList>(spec);
}
ListBox& QtPlatform::CreateListBox(const ControlSpec& spec) { return Keep<QtListBox>(spec); }
TextField& QtPlatform::CreateTextField(const ControlSpec& spec) { return Keep<QtTextField>(spec); }
Label& QtPlatform::CreateLabel(const ControlSpec& spec) { return Keep<QtLabel>(spec); }
CheckBox& QtPlatform::CreateCheckBox(const ControlSpec& spec) { return Keep<QtCheckBox>(spec); }
PushButton& QtPlatform::CreatePushButton(const ControlSpec& spec) {
  return Keep<QtPushButton>(spec);
}
Frame& QtPlatform::CreateFrame(const ControlSpec& spec) { return Keep<QtFrame>(spec); }

Line& QtPlatform::CreateLine(const LineSpec& spec) {
  auto line = std::make_unique<QtLine>(window_->Widget(), spec);
  QtLine& ref = *line;
  TellTo(ref, *speech_);
  controls_.push_back(std::move(line));
  return ref;
}

void QtPlatform::TieLabel(Label& label, Control& control) {
  auto* qtLabel = dynamic_cast<QtLabel*>(&label);
  QWidget* widget = WidgetOf(control);
  if (qtLabel && widget) qtLabel->Tie(widget);
}

void QtPlatform::SetTabOrder(const std::vector<Control*>& order) {
  QWidget* previous = nullptr;
  for (Control* control : order) {
    QWidget* widget = control ? WidgetOf(*control) : nullptr;
    // Skipped entries do not break the chain: for A, null, B, the null leaves previous at A, so A
    // is linked to B.
    if (!widget) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void QtPlatform::ShowStopMessage(const Text& text) {
  QString title = window_->Widget()->windowTitle();
  if (title.isEmpty()) title = QApplication::applicationDisplayName();
  QtMessageBox::ShowStop(window_->Widget(), title, text);
}

QWidget* QtPlatform::WindowWidget() const { return window_->Widget(); }

QWidget* QtPlatform::WidgetOf(const Control& control) {
  // Yields null for a control that is not widget-backed, which callers must check.
  const auto* holder = dynamic_cast<const QtWidgetHolder*>(&control);
  return holder ? holder->Widget() : nullptr;
}

}  // namespace rk
