/*
 * Shows the form and works its controls through mouse input, looking each one up by object name
 * under window_. SetUp fills window_ once the form is shown, so the actions and ShownColour work
 * only after it. Colours are read from a grab of the whole window.
 */
#include "app/desktop/WindowFixture.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>

#include "console/platform/qt/MostCommonColour.h"
#include "support/WorkedExample.h"

namespace rk::test {
namespace {

// Two mechs in code page 932; the second has ammunition in the right torso.
const std::string kRoster =
    std::string(kWorkedExampleLine) +
    "\"HM-1,\x83\x6E\x83\x93\x83\x7D\x81\x5B,65,4,6,0,10,3,21,15,15,10,10,15,15,"
    "9,30,10,20,8,20,8,20,20,25,25,4,1,4,21,2,3,30,1,2\"\r\n";

}  // namespace

RosterFolder::RosterFolder() { WriteKova(kRoster); }

void WindowFixture::SetUp() {
  form_.Show();
  window_ = platform_.WindowWidget();
  // A fatal failure here makes GoogleTest skip the test body.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
}

void WindowFixture::Pick(const std::string& name, int index) {
  QComboBox* combo = Widget<QComboBox>(name);
  // This leaves only the helper; the calling test carries on with the failure recorded.
  ASSERT_TRUE(combo);
  EXPECT_TRUE(PickWithMouse(*combo, index)) << name << " entry " << index;
}

void WindowFixture::DoubleClick(const std::string& name, int line) {
  QListWidget* list = Widget<QListWidget>(name);
  ASSERT_TRUE(list);
  EXPECT_TRUE(DoubleClickWithMouse(*list, line)) << name << " line " << line;
}

void WindowFixture::Press(const std::string& name) {
  QPushButton* button = Widget<QPushButton>(name);
  ASSERT_TRUE(button);
  QTest::mouseClick(button, Qt::LeftButton);
}

QColor WindowFixture::ShownColour(const std::string& name) {
  QWidget* widget = Widget<QWidget>(name);
  // Widget has already recorded the failure; the caller gets an invalid colour.
  if (!widget) return {};
  const QImage image = window_->grab().toImage();
  // On a scaled screen the grab holds device pixels, not logical ones.
  const qreal scale = image.devicePixelRatio();
  const QRect logical(widget->mapTo(window_, QPoint(0, 0)), widget->size());
  // Position and size round separately: at scale 1.5, left 15 and width 101 become 23 and 152.
  const QRect area(QPoint(qRound(logical.left() * scale), qRound(logical.top() * scale)),
                   QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
  return MostCommonColour(image, area);
}

}  // namespace rk::test
