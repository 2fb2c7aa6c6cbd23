// What only the Qt widgets show: real pixels, sizes, fonts, the window's life
// and the stop message as the player sees it.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

#include "console/form/Layout.h"
#include "console/platform/qt/Ink.h"
#include "console/platform/qt/JapaneseFace.h"
#include "console/platform/qt/MostCommonColour.h"
#include "console/platform/qt/QtMessageBox.h"
#include "console/platform/qt/QtPlatform.h"
#include "console/platform/qt/QtText.h"
#include "support/PlacedControl.h"

namespace rk::test {
namespace {

// Alpha is left out on both sides, since fromRgb makes the pixel opaque and rgb() drops the
// colour's own. The match is exact: a pixel one level off through smoothing does not count, so the
// texts looked for need solid areas.
bool HasPixel(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (QColor::fromRgb(image.pixel(x, y)).rgb() == colour.rgb()) return true;
    }
  }
  return false;
}

// grab() paints the widget into a pixmap without needing it on screen, so tests that show no
// window can use it too. The one fixed format lets two pictures be compared with ==.
QImage Picture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The number of separate lines of ink, and the width from the leftmost to the
// rightmost inked column.
struct Ink {
  // Lines are counted as runs of inked rows, so a glyph with a gap between its parts, such as a
  // dotted letter, can count as more than one.
  int bands = 0;
  int width = 0;
};

// A picture without ink gives 0 bands and width 0. Bands spanning columns 3 to 10 and 5 to 20 give
// a width of 20 - 3 + 1 = 18, which neither band has alone.
Ink InkOf(const QImage& image) {
  const std::vector<InkBand> bands = InkBands(image);
  Ink ink;
  ink.bands = static_cast<int>(bands.size());
  if (!bands.empty()) {
    // Both start outside the picture, left past the last column and right before the first, so the
    // first band replaces them.
    int left = image.width();
    int right = -1;
    for (const InkBand& band : bands) {
      left = std::min(left, band.left);
      right = std::max(right, band.right);
    }
    ink.width = right - left + 1;
  }
  return ink;
}

class QtWidgets : public ::testing::Test {
 protected:
  // Each test gets a fresh platform with its one window already made but not shown. Sizes are in
  // twips, 15 to a pixel: 9630 by 9510 is the client area of 642 by 634 pixels that the window
  // test expects.
  QtWidgets() {
    window_ = &platform_.CreateWindow(
        WindowSpec{"frmMData", FromUtf8("Stompfield Rivetkeeper Ver.1.04"), 9630, 9510, 2700, 2610});
  }

  // Waits until the window system has exposed the window, so that geometry and painting read
  // afterwards are those of a window on screen. A failed wait marks the test as failed and leaves
  // this helper.
  void ShowWindow() {
    platform_.WindowWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform_.WindowWidget()));
  }

  QtPlatform platform_;
  Window* window_ = nullptr;
};

// System colours resolve through the application palette; a palette of
// distinct colours shows which role each one takes.
class ScopedPalette {
 public:
  // The palette belongs to the whole application, so the one before is kept and put back when the
  // scope ends; otherwise later tests in the same run would paint in these colours.
  ScopedPalette() : saved_(QApplication::palette()) {
    QPalette palette = saved_;
    // Base, ButtonText and WindowText get three colours unlike each other, so a control that takes
    // the wrong role shows a wrong colour instead of one that happens to agree.
    palette.setColor(QPalette::Base, QColor(250, 250, 235));
    palette.setColor(QPalette::ButtonText, QColor(20, 30, 140));
    palette.setColor(QPalette::WindowText, QColor(90, 10, 10));
    QApplication::setPalette(palette);
  }
  ~ScopedPalette() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

enum class Kind { DropDown, TextField, Label };

// One control to build, the colours the program gives it, and the colours its pixels must then
// have.
struct ColourCase {
  const char* what;
  Kind kind;
  std::optional<Colour> back;  // unset: the default
  // Red is in the lowest byte of a plain number: 0x000000FF must show as (255, 0, 0) and
  // 0x00FF0000 as (0, 0, 255).
  std::optional<Colour> fore;
  bool enabled;
  QColor shownBack;
  QColor shownText;
};

// Builds one control per case, colours it through the platform and reads the result from its
// painted pixels. Disabled cases expect the same exact colours as enabled ones, so any greying by
// the style fails here.
TEST_F(QtWidgets, StoredColoursShowExactlyOnScreenEnabledOrDisabled) {
  ScopedPalette palette;
  // These repeat the colours ScopedPalette sets; change both together.
  const QColor base(250, 250, 235), buttonText(20, 30, 140), windowText(90, 10, 10);
  const ColourCase cases[] = {
      {"light cyan selector", Kind::DropDown, colours::kLightCyan, {}, true, QColor(192, 255, 255), windowText},
      {"selector by default", Kind::DropDown, {}, {}, true, base, windowText},
      {"locked selector", Kind::DropDown, colours::kLightGrey, colours::kButtonText, false, QColor(224, 224, 224),
       buttonText},
      {"destroyed track", Kind::DropDown, colours::kRed, {}, true, QColor(255, 0, 0), windowText},
      {"counter with rounds, locked", Kind::DropDown, colours::kWindowBackground, {}, false, base, windowText},
      {"structure range, red text", Kind::DropDown, colours::kLightYellow, 0x000000FFu, true,
       QColor(255, 255, 192), QColor(255, 0, 0)},
      {"number field", Kind::TextField, colours::kLightCyan, {}, true, QColor(192, 255, 255), windowText},
      {"locked number field", Kind::TextField, colours::kLightGrey, colours::kButtonText, false,
       QColor(224, 224, 224), buttonText},
      {"disabled label", Kind::Label, colours::kLightYellow, 0x00FF0000u, false, QColor(255, 255, 192),
       QColor(0, 0, 255)},
  };
  // Full blocks leave whole areas in the pure text colour. Thin strokes may be smoothed all over
  // and leave no pixel that HasPixel accepts.
  const Text solid = FromUtf8("■■■■");
  int row = 0;
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same place but names of their own, ctl0, ctl1 and so on; each control is
    // hidden at the end of its round to clear the place for the next.
    ControlSpec spec = Place("ctl" + std::to_string(row++), 240, 240, 1815, 300);
    spec.enabled = c.enabled;
    Control* control = nullptr;
    switch (c.kind) {
      case Kind::DropDown: {
        DropDownList& list = platform_.CreateDropDownList(spec);
        list.AddItem(solid);
        // A drop-down list shows the text of its selected entry, so without a selection there
        // would be no text pixel to find.
        list.SetListIndex(0);
        control = &list;
        break;
      }
      case Kind::TextField: {
        TextField& field = platform_.CreateTextField(spec);
        field.SetText(solid);
        control = &field;
        break;
      }
      case Kind::Label: {
        spec.caption = solid;
        spec.rows = TextRowsOf(ControlKind::Label);
        control = &platform_.CreateLabel(spec);
        break;
      }
    }
    if (c.back) control->SetBackColor(*c.back);
    if (c.fore) control->SetForeColor(*c.fore);
    // The getter gives back the colour as the program stored it, a system colour unresolved: with
    // nothing set it is kWindowBackground, while the pixels show what the palette makes of it,
    // here Base.
    EXPECT_EQ(control->BackColor(), c.back.value_or(colours::kWindowBackground));
    const QImage picture = Picture(QtPlatform::WidgetOf(*control));
    // name() has the form #rrggbb, so alpha does not count and a failure prints readable colours.
    EXPECT_EQ(MostCommonColour(picture).name(), c.shownBack.name());
    EXPECT_TRUE(HasPixel(picture, c.shownText)) << "no text pixel of " << c.shownText.name().toStdString();
    QtPlatform::WidgetOf(*control)->hide();
  }
}

// Guards the cost of a large refill: the model must report one insertion for the whole batch, and
// adding, selecting and painting together must stay under two seconds.
TEST_F(QtWidgets, ThirtyTwoThousandEntriesArriveInOneQuickBatch) {
  DropDownList& counter = platform_.CreateDropDownList(Place("cboWeapon(0)", 3120, 7200, 735, 300));
  int clicks = 0;
  counter.OnClick([&] { ++clicks; });
  std::vector<Text> entries;
  // Counts down, so the entry at index i reads 32767 - i. There are 32768 of them, and the last,
  // at index 32767, reads "0", as checked below.
  for (int rounds = 32767; rounds >= 0; --rounds) entries.push_back(FromUtf8(std::to_string(rounds)));
  ShowWindow();
  // A list takes its own model with its first entries; watch a refill, as
  // every select after the first makes one.
  counter.AddItem(FromUtf8("1"));
  counter.Clear();
  auto* combo = qobject_cast<QComboBox*>(QtPlatform::WidgetOf(counter));
  // The spy is tied to the model the list has now, so it must be made after the list has settled
  // on its own.
  QSignalSpy inserted(combo->model(), &QAbstractItemModel::rowsInserted);

  QElapsedTimer timer;
  timer.start();
  counter.AddItems(entries);
  counter.SetListIndex(32767);
  // Work the widget has put off until the event loop runs belongs to the time measured, as does
  // the painting after it.
  QApplication::processEvents();
  (void)Picture(QtPlatform::WidgetOf(counter));
  const qint64 elapsed = timer.elapsed();
  std::cout << "[ timing   ] 32768 entries added, selected and painted in " << elapsed << " ms\n";
  EXPECT_EQ(inserted.count(), 1) << "one batch, not one insertion per entry";
  EXPECT_EQ(counter.ListCount(), 32768);
  EXPECT_EQ(counter.SelectedText(), FromUtf8("0"));
  // The one click comes from SetListIndex; adding and clearing entries must not raise any.
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(elapsed, 2000);
}

TEST_F(QtWidgets, SlotListsShowEveryLineWithoutScrolling) {
  struct Case {
    const char* name;
    int lines;
    int heightTwips;
  };
  // At 15 twips to a pixel the heights are 76 and 148. Six lines of 12 pixels need 72 and twelve
  // need 144, so each list has 4 pixels left over for its box.
  for (const Case c : {Case{"lstBody(0)", 6, 1140}, Case{"lstBody(5)", 12, 2220}}) {
    SCOPED_TRACE(c.lines);
    // The lists stand side by side: the first covers pixels 8 to 112 across, being 105 wide, and
    // the second starts at 120.
    ListBox& list = platform_.CreateListBox(Place(c.name, c.lines == 6 ? 120 : 1800, 480, 1575, c.heightTwips));
    for (int i = 1; i <= c.lines; ++i) list.AddItem(FromUtf8(std::to_string(i) + "：右腕上腕アクチュエーター"));
    ShowWindow();
    auto* widget = qobject_cast<QListWidget*>(QtPlatform::WidgetOf(list));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->height(), c.heightTwips / 15);
    const QRect last = widget->visualItemRect(widget->item(c.lines - 1));
    EXPECT_EQ(last.height(), 12);
    // QRect::bottom() is the last row inside the rectangle, so it must be less than the viewport's
    // height for the line to be seen whole.
    EXPECT_TRUE(last.top() >= 0 && last.bottom() < widget->viewport()->height())
        << "last line at y " << last.y() << " in a viewport " << widget->viewport()->height() << " high";
    EXPECT_FALSE(widget->verticalScrollBar()->isVisible());
    // A hidden bar alone could hide lines out of reach; a maximum of 0 shows that the list's
    // contents end within the view.
    EXPECT_EQ(widget->verticalScrollBar()->maximum(), 0) << "nothing left to scroll to";
  }
}

TEST_F(QtWidgets, LabelsShowCrLfAsTwoLinesAndMarkupAsPlainCharacters) {
  ControlSpec spec = Place("lblStatus", 6360, 8160, 3255, 735);
  Label& label = platform_.CreateLabel(spec);
  // Blocks give one solid run of rows per line, so two bands mean two lines.
  label.SetCaption(FromUtf8("■■\r\n■■"));
  const Ink twoLines = InkOf(Picture(QtPlatform::WidgetOf(label)));
  EXPECT_EQ(twoLines.bands, 2);

  label.SetCaption(FromUtf8("x"));
  const Ink letter = InkOf(Picture(QtPlatform::WidgetOf(label)));
  label.SetCaption(FromUtf8("<b>x</b>"));
  const Ink markup = InkOf(Picture(QtPlatform::WidgetOf(label)));
  // Shown as plain characters the caption is eight characters long against one. Read as markup it
  // would be a single bold x, far less than four times as wide.
  EXPECT_GT(markup.width, 4 * letter.width) << "the tags must show as characters";
  EXPECT_EQ(label.Caption(), FromUtf8("<b>x</b>"));
}

TEST_F(QtWidgets, StopMessageIsAModalStopBoxWithOneOkTitledWithTheApplication) {
  bool answered = false;
  // The responder acts as the player while ShowStopMessage has its box open: it checks the box and
  // then closes it with a real click on OK.
  QtMessageBox::SetResponder([&](QMessageBox& box) {
    answered = true;
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Stompfield Rivetkeeper Ver.1.04"));
    // The message is passed with CR LF, and the box must hold a bare LF.
    EXPECT_EQ(box.text(), QStringLiteral("KOVA.txt\nがありません"));
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
  });
  platform_.ShowStopMessage(FromUtf8("KOVA.txt\r\nがありません"));
  // The responder is static and refers to this test's local variable, so it must be taken away
  // before the test returns.
  QtMessageBox::SetResponder({});
  // The checks above run inside the responder; without this one, a box that never called it would
  // let the test pass.
  EXPECT_TRUE(answered);
}

// Runs the application's event loop from `start` until the program ends it;
// false when a safety timer had to end it instead.
bool ProgramEndsEventLoop(const std::function<void()>& start) {
  bool timedOut = false;
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [&] {
    timedOut = true;
    QApplication::quit();
  });
  // Keeps a program that fails to end from hanging the run: after five seconds the timer sets the
  // flag and quits the loop itself.
  safety.start(5000);
  // A timer of zero runs `start` once exec() is processing events. Called directly, a quit made by
  // `start` would come before the loop exists and be lost.
  QTimer::singleShot(0, start);
  QApplication::exec();
  return !timedOut;
}

TEST_F(QtWidgets, WindowHasAFixedClientAreaAndRunsLoadBeforeItShows) {
  QWidget* widget = platform_.WindowWidget();
  EXPECT_EQ(widget->objectName(), QStringLiteral("frmMData"));
  EXPECT_EQ(widget->windowTitle(), QStringLiteral("Stompfield Rivetkeeper Ver.1.04"));
  // Equal minimum and maximum sizes leave the player nothing to resize.
  EXPECT_EQ(widget->minimumSize(), QSize(642, 634));
  EXPECT_EQ(widget->maximumSize(), QSize(642, 634));
  EXPECT_FALSE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
  // Starts as true, so a load handler that is never called fails the check below just as one
  // called too late does.
  bool visibleDuringLoad = true;
  window_->OnLoad([&] { visibleDuringLoad = widget->isVisible(); });
  window_->Show();
  EXPECT_FALSE(visibleDuringLoad);
  EXPECT_TRUE(widget->isVisible());

  EXPECT_TRUE(ProgramEndsEventLoop([&] { window_->Unload(); })) << "unloading the only window ends the program";
  EXPECT_FALSE(widget->isVisible());
}

// close() goes through the widget's close event, as the title bar's button does, and the window
// must then count as unloaded and no longer shown.
TEST_F(QtWidgets, ClosingByTheTitleBarEndsTheProgram) {
  window_->Show();
  EXPECT_TRUE(ProgramEndsEventLoop([&] { platform_.WindowWidget()->close(); }));
  EXPECT_TRUE(window_->Unloaded());
  EXPECT_FALSE(window_->Shown());
}

// Unload comes here from within Show, while the load handler is still running; Show must then
// neither bring the window up nor keep the program alive. Show runs inside the event loop so that
// the quit has a loop to end.
TEST_F(QtWidgets, UnloadDuringLoadEndsTheProgramWithoutShowingTheWindow) {
  window_->OnLoad([&] { window_->Unload(); });
  EXPECT_TRUE(ProgramEndsEventLoop([&] { window_->Show(); }));
  EXPECT_FALSE(platform_.WindowWidget()->isVisible());
}

TEST_F(QtWidgets, ControlsStandAtTheirPlacesInWindowOrFrame) {
  ControlSpec frameSpec = Place("Frame1", 4320, 1320, 5175, 6735);
  frameSpec.caption = FromUtf8("装備欄");
  Frame& frame = platform_.CreateFrame(frameSpec);
  // A place in a frame counts from the frame's corner. The frame stands at pixel (288, 88) and the
  // list at (8, 32) within it, which makes (296, 120) in the window.
  ControlSpec inFrame = Place("lstBody(5)", 120, 480, 1575, 2220);
  inFrame.container = &frame;
  ListBox& list = platform_.CreateListBox(inFrame);
  DropDownList& code = platform_.CreateDropDownList(Place("cboCode", 1320, 120, 1815, 300));
  const LineSpec& leftEdge = LineLayout()[0];
  // The expected geometry below is that of Line1, so the test stops here if the layout's first
  // line is another one.
  ASSERT_EQ(leftEdge.name, "Line1");
  Line& line = platform_.CreateLine(leftEdge);

  QWidget* window = platform_.WindowWidget();
  EXPECT_EQ(QtPlatform::WidgetOf(code)->geometry(), QRect(88, 8, 121, 20));
  EXPECT_EQ(QtPlatform::WidgetOf(list)->parentWidget(), QtPlatform::WidgetOf(frame));
  EXPECT_EQ(QtPlatform::WidgetOf(list)->mapTo(window, QPoint(0, 0)), QPoint(296, 120));
  EXPECT_EQ(qobject_cast<QGroupBox*>(QtPlatform::WidgetOf(frame))->title(), QStringLiteral("装備欄"));
  EXPECT_EQ(QtPlatform::WidgetOf(line)->geometry(), QRect(8, 96, 1, 249));
  // Widgets carry the control's name as their object name, and findChild searches inside frames
  // too.
  EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("lstBody(5)")), QtPlatform::WidgetOf(list));
}

// The frame's box: the style's own frame of a group box of its size and
// title, corner for corner and edge for edge, wherever the box's top stands.
// The style's is drawn around a hole, as the window's frame is drawn around
// the controls inside it: drawn whole, the toolkit draws the style's image
// another way, a level lighter here and there, and smoothed when scaled.
TEST_F(QtWidgets, FrameIsBoxedAsTheStyleBoxesAGroup) {
  ControlSpec spec = Place("Frame1", 4320, 1320, 5175, 6735);
  spec.caption = FromUtf8("装備欄");
  QWidget* box = QtPlatform::WidgetOf(platform_.CreateFrame(spec));
  // A child on the stack: it is destroyed before the fixture's window and takes itself off the
  // window's children, so it is not deleted twice.
  QGroupBox plain(QStringLiteral("装備欄"), platform_.WindowWidget());
  plain.setGeometry(box->geometry());
  plain.setFont(box->font());
  ShowWindow();

  const QColor back = box->palette().color(QPalette::Window);
  const qreal scale = platform_.WindowWidget()->devicePixelRatioF();
  const auto blank = [&] {
    // The image is sized in device pixels and told its ratio, so painting works in widget
    // coordinates while the rows compared below are real pixels.
    QImage image(box->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(back);
    return image;
  };
  QImage ours = blank();
  // Empty flags leave out the window background and the children, which render() draws by default,
  // so the image holds the frame's own drawing on the fill above.
  box->render(&ours, QPoint(), QRegion(), QWidget::RenderFlags());
  QImage theirs = blank();
  const QRect hole(plain.width() / 3, plain.height() / 3, plain.width() / 3, plain.height() / 3);
  {
    QPainter painter(&theirs);
    painter.setClipRegion(QRegion(plain.rect()) - QRegion(hole));
    QStyleOptionGroupBox option;
    option.initFrom(&plain);
    option.text = plain.title();
    option.lineWidth = 1;
    // Asks the style for the frame alone, so no title is drawn into the reference picture.
    option.subControls = QStyle::SC_GroupBoxFrame;
    plain.style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &plain);
  }
  // The top edge: the first row not background down the middle, clear of the title.
  const auto topEdge = [&](const QImage& image) {
    // If the column holds nothing but background, y ends at the image's height, and the assertions
    // below reject that, as they do an edge found as low as the hole.
    int y = 0;
    while (y < image.height() && image.pixel(image.width() / 2, y) == back.rgb()) ++y;
    return y;
  };
  const int ourTop = topEdge(ours);
  const int theirTop = topEdge(theirs);
  ASSERT_LT(ourTop, hole.top() * scale);
  ASSERT_LT(theirTop, hole.top() * scale);
  const QRect cut(hole.topLeft() * scale, hole.size() * scale);
  // Compares one row of each picture and skips the columns where the reference has its hole. The
  // rows are given separately because the two boxes may start at different heights.
  const auto sameRows = [&](int ourRow, int theirRow, const char* where) {
    for (int x = 0; x < ours.width(); ++x) {
      if (cut.contains(x, theirRow)) continue;
      ASSERT_EQ(QColor(ours.pixel(x, ourRow)).name(), QColor(theirs.pixel(x, theirRow)).name())
          << where << ": column " << x << ", row " << ourRow << " against " << theirRow;
    }
  };
  const int band = qRound(8 * scale);  // past the corners' six pixels
  for (int i = 0; i < band; ++i) sameRows(ourTop + i, theirTop + i, "top");
  // Bottom rows are counted from the lower end, since both images have the same height even where
  // the tops of the boxes differ.
  for (int i = 1; i <= band; ++i) sameRows(ours.height() - i, theirs.height() - i, "bottom");
  // Between the bands the style stretches one row of its image, over as many
  // rows as its box is tall: each of ours is that row.
  for (int y = ourTop + band; y < ours.height() - band; ++y) {
    // With a height of 449, a band of 8, our top at 5 and theirs at 10, our row 440 would meet
    // their row 445, which is in the bottom band. The limit, 449 - 8 - 1, holds it to 440, still a
    // row of the stretched part.
    sameRows(y, std::min(theirTop + (y - ourTop), theirs.height() - band - 1), "middle");
  }
}

// A list box's sunken box: the style's own around a list of its size,
// enabled and disabled, in the window's colours and in the list's own.
TEST_F(QtWidgets, ListIsBoxedAsTheStyleBoxesAList) {
  ListBox& list = platform_.CreateListBox(Place("lstBody(0)", 120, 480, 1575, 1140));
  auto* ours = qobject_cast<QListWidget*>(QtPlatform::WidgetOf(list));
  ASSERT_NE(ours, nullptr);
  QListWidget plain(platform_.WindowWidget());
  plain.setGeometry(ours->geometry());
  // The plain list copies the shape, shadow and line widths, so any difference left between the
  // pictures comes from how the box is drawn.
  plain.setFrameShape(ours->frameShape());
  plain.setFrameShadow(ours->frameShadow());
  plain.setLineWidth(ours->lineWidth());
  plain.setMidLineWidth(ours->midLineWidth());
  plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ShowWindow();
  // Marked colours for the dark and light edges show whether the box follows the list's own
  // palette or keeps to fixed colours.
  QPalette own = ours->palette();
  own.setColor(QPalette::Dark, QColor(200, 20, 20));
  own.setColor(QPalette::Light, QColor(20, 200, 20));
  for (const QPalette& palette : {ours->palette(), own}) {
    ours->setPalette(palette);
    plain.setPalette(palette);
    for (const bool enabled : {true, false}) {
      SCOPED_TRACE(enabled ? "enabled" : "disabled");
      ours->setEnabled(enabled);
      plain.setEnabled(enabled);
      const QImage drawn = Picture(ours);
      EXPECT_TRUE(drawn == Picture(&plain));
      // Two pictures without any box would also be equal, so the dark edge must be found as well,
      // in the colour of the state being drawn.
      EXPECT_TRUE(HasPixel(drawn, palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Dark)));
    }
  }
}

TEST_F(QtWidgets, LaidOutFontsAreBoldJapaneseGothic) {
  struct Case {
    FontStyle style;
    double points;
    bool bold;
  };
  int row = 0;
  for (const Case c : {Case{FontStyle::Bold9pt, 9.0, true}, Case{FontStyle::Bold11_25pt, 11.25, true},
                       Case{FontStyle::Default, 9.0, false}}) {
    ControlSpec spec = Place("lblData(" + std::to_string(row++) + ")", 120, 120, 1095, 255);
    spec.font = c.style;
    spec.caption = FromUtf8("メック名称");
    // QFontInfo tells which font the system really matched, where QFont would repeat what was
    // asked for.
    const QFontInfo shown(QtPlatform::WidgetOf(platform_.CreateLabel(spec))->font());
    EXPECT_TRUE(IsJapaneseGothic(shown.family())) << shown.family().toStdString();
    // In a run not held to one family, any face that passes as Japanese gothic will do.
    if (!ExpectedFamily().isEmpty()) {
      EXPECT_EQ(shown.family(), ExpectedFamily()) << "is the run's font package installed?";
    }
    EXPECT_EQ(shown.bold(), c.bold);
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), c.points);
  }
}

// Labels and list lines are in fonts that skip shaping where the face needs
// none; every line still shows exactly as shaped text shows it: the layout's
// captions, and lines of combining marks, tone letters, a variation selector,
// joiners, a soft hyphen, a kerning pair in other faces and characters the
// face lacks.
TEST_F(QtWidgets, LabelsAndListLinesShowAsShapedTextShowsThem) {
  // Gathers the layout's own label captions first, then adds hard cases the layout may lack.
  std::vector<Text> lines;
  for (const ControlRow& row : ControlLayout()) {
    if (row.font != FontStyle::Default) {
      EXPECT_EQ(row.kind, ControlKind::Label) << row.name << ": bold is for labels";
    }
    if (row.kind == ControlKind::Label && *row.caption) lines.emplace_back(row.caption);
  }
  for (const char* line : {"か\u3099き\u3099く\u309Aハ\u309Aン", "˥˩ ˩˥ ˥", "e\u0301 ə\u0301 a\u0300",
                           "葛\U000E0100城", "ab\u200Dcd\u200Cef\u00ADgh", "AVATAR To WAY",
                           "1：右腕上腕アクチュエーター", "한국어 ☃ \U0001F600"}) {
    lines.push_back(FromUtf8(line));
  }
  // Clears the one flag that skips shaping and keeps the rest of the strategy, so the second
  // picture differs from the first in shaping alone.
  const auto showShaped = [](QWidget* widget) {
    QFont shaped = widget->font();
    shaped.setStyleStrategy(QFont::StyleStrategy(shaped.styleStrategy() & ~QFont::PreferNoShaping));
    widget->setFont(shaped);
  };
  int row = 0;
  for (const FontStyle style : {FontStyle::Bold9pt, FontStyle::Bold11_25pt}) {
    ControlSpec spec = Place("lblData(" + std::to_string(row++) + ")", 120, 120, 4500, 300);
    spec.font = style;
    Label& label = platform_.CreateLabel(spec);
    QWidget* widget = QtPlatform::WidgetOf(label);
    const QFont own = widget->font();
    // The flag is required just where the run is held to an IPA face. For other faces the pictures
    // must still agree, whether or not shaping is skipped.
    if (ExpectedFamily().startsWith(QLatin1String("IPA"))) {
      EXPECT_TRUE(own.styleStrategy() & QFont::PreferNoShaping) << "in IPA Gothic the labels skip shaping";
    }
    for (const Text& line : lines) {
      SCOPED_TRACE(ToUtf8(line));
      label.SetCaption(line);
      const QImage drawn = Picture(widget);
      showShaped(widget);
      EXPECT_TRUE(drawn == Picture(widget));
      // Puts the label's own font back; otherwise the next caption would be drawn shaped both
      // times and the comparison would show nothing.
      widget->setFont(own);
    }
  }
  // Tall enough for every line.
  ListBox& list = platform_.CreateListBox(Place("lstBody(0)", 120, 120, 4500, 9300));
  // The list shows all lines at once, so a single pair of pictures covers them and its font need
  // not be put back.
  for (const Text& line : lines) list.AddItem(line);
  QWidget* widget = QtPlatform::WidgetOf(list);
  const QImage drawn = Picture(widget);
  showShaped(widget);
  EXPECT_TRUE(drawn == Picture(widget));
}

TEST_F(QtWidgets, TabSkipsDisabledControls) {
  DropDownList& code = platform_.CreateDropDownList(Place("cboCode", 1320, 120, 1815, 300));
  DropDownList& name = platform_.CreateDropDownList(Place("cboName", 3240, 120, 3495, 300));
  // The order asked for is walk before weight although weight stands higher in the window, so an
  // order taken from the places would fail.
  TextField& walk = platform_.CreateTextField(Place("txtMP(0)", 1200, 960, 375, 270));
  TextField& weight = platform_.CreateTextField(Place("txtWeight", 1200, 600, 375, 270));
  platform_.SetTabOrder({&code, &name, &walk, &weight});
  // Disabled after the tab order is set: the control keeps its place in the chain, and Tab must
  // pass over it when pressed.
  name.SetEnabled(false);
  ShowWindow();
  // A widget gets the keyboard focus when its window is the active one; without this,
  // focusWidget() would not report the controls.
  QApplication::setActiveWindow(platform_.WindowWidget());
  QtPlatform::WidgetOf(code)->setFocus();
  QTest::keyClick(QtPlatform::WidgetOf(code), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), QtPlatform::WidgetOf(walk));
  QTest::keyClick(QtPlatform::WidgetOf(walk), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), QtPlatform::WidgetOf(weight));
}

}  // namespace
}  // namespace rk::test
