// The three status lines beside the hit boxes, as the grabbed window shows
// them: each one whole, and each centred on its row of boxes (engine, gyro,
// sensors), in whatever face the run is held to and at any scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <string>
#include <vector>

#include "console/platform/qt/Ink.h"
#include "console/platform/qt/MostCommonColour.h"
#include "app/desktop/WindowFixture.h"

namespace rk::test {
namespace {

class WindowStatusLines : public WindowFixture {
 protected:
  void ExpectEachLineWholeOnItsRow() {
    QLabel* status = Widget<QLabel>("lblStatus");
    ASSERT_TRUE(status);
    const QImage window = window_->grab().toImage();
    const qreal scale = window.devicePixelRatio();
    const QRect area(status->mapTo(window_, QPoint(0, 0)) * scale, status->size() * scale);
    const std::vector<InkBand> bands = InkBands(window, area);
    const QStringList lines = status->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    ASSERT_EQ(bands.size(), 3u) << "the status shows " << bands.size() << " separate lines";
    const char* const rows[] = {"chkEngine(0)", "chkJyro(0)", "chkCenser(0)"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(lines[i].toStdString());
      QWidget* box = Widget<QWidget>(rows[i]);
      ASSERT_TRUE(box);
      const double rowMiddle = (box->mapTo(window_, QPoint(0, 0)).y() + box->height() / 2.0) * scale;
      EXPECT_NEAR(bands[i].Middle(), rowMiddle, scale) << "off the row of " << rows[i];
      const QRect free = FreeInk(status->font(), lines[i], MostCommonColour(window, area),
                                 status->palette().color(QPalette::WindowText), scale);
      EXPECT_EQ(bands[i].Height(), free.height()) << "cut at the top or bottom";
      EXPECT_EQ(bands[i].Width(), free.width()) << "cut at a side";
    }
  }
};

TEST_F(WindowStatusLines, StandWholeOnTheRowsOfHitBoxes) {
  {
    SCOPED_TRACE("all normal");
    ExpectEachLineWholeOnItsRow();
  }
  // The second mech: its engine once, gyro and sensors twice, for the
  // longest line of each.
  Pick("cboName", 1);
  Press("cmdSelect");
  for (int line : {0, 3, 4}) DoubleClick("lstBody(1)", line);
  for (int line : {1, 4}) DoubleClick("lstBody(0)", line);
  ASSERT_EQ(form_.Sheet().lblStatus->Caption(), U"熱＋5点\r\nジャイロ破壊\u3000操縦ロール不可\r\n武器使用不可");
  {
    SCOPED_TRACE("HM-1 hit in engine, gyro and sensors");
    ExpectEachLineWholeOnItsRow();
  }
}

}  // namespace
}  // namespace rk::test
