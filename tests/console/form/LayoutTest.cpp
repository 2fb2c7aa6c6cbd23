// The layout table: every control inside the window and its container, the
// window's extremes, unique names, and the focus order the form hands to the
// platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "console/form/FrmMData.h"
#include "console/form/Layout.h"
#include "console/platform/memory/MemoryPlatform.h"

namespace rk {
namespace {

// A row's place in window coordinates.
Rect InWindow(const ControlRow& row) {
  Rect r = row.place;
  if (*row.container != '\0') {
    const ControlRow* frame = FindControlRow(row.container);
    if (frame == nullptr) return {-1, -1, 0, 0};
    r.left += frame->place.left;
    r.top += frame->place.top;
  }
  return r;
}

TEST(LayoutTest, EveryControlStandsInsideItsContainerAndTheClientArea) {
  const WindowSpec& window = WindowLayout();
  EXPECT_EQ(window.clientWidth / 15, 642);
  EXPECT_EQ(window.clientHeight / 15, 634);

  int lowest = 0, rightmost = 0;
  std::string lowestName, rightmostName;
  int inFrame = 0;
  for (const ControlRow& row : ControlLayout()) {
    SCOPED_TRACE(row.name);
    const Rect r = InWindow(row);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    EXPECT_LE(r.left + r.width, window.clientWidth);
    EXPECT_LE(r.top + r.height, window.clientHeight);
    if (*row.container != '\0') {
      ++inFrame;
      const ControlRow* frame = FindControlRow(row.container);
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->kind, ControlKind::Frame);
      // Frame rows come first so the form can place children in them.
      EXPECT_LT(frame, &row);
      EXPECT_LE(row.place.left + row.place.width, frame->place.width);
      EXPECT_LE(row.place.top + row.place.height, frame->place.height);
    }
    if (r.top + r.height > lowest) {
      lowest = r.top + r.height;
      lowestName = row.name;
    }
    if (r.left + r.width > rightmost) {
      rightmost = r.left + r.width;
      rightmostName = row.name;
    }
  }
  EXPECT_EQ(inFrame, 16);
  EXPECT_EQ(lowestName, "cboWeapon(5)");
  EXPECT_EQ(lowest, 9300);
  EXPECT_EQ(rightmostName, "lblStatus");
  EXPECT_EQ(rightmost, 9615);

  for (const LineSpec& line : LineLayout()) {
    SCOPED_TRACE(line.name);
    for (int x : {line.x1, line.x2}) EXPECT_TRUE(x >= 0 && x <= window.clientWidth);
    for (int y : {line.y1, line.y2}) EXPECT_TRUE(y >= 0 && y <= window.clientHeight);
    EXPECT_TRUE(line.x1 == line.x2 || line.y1 == line.y2) << "the box is ruled straight";
  }
}

// A line's box starts at its upper left end and is one pen wider than the
// distance between its ends, so that the last pixel is drawn.
TEST(LayoutTest, LinesAreDrawnOnePixelWideInBoxesThatHoldBothEnds) {
  struct Case {
    const char* name;
    Rect box;
  };
  const Case cases[] = {
      {"Line1", {120, 1440, 15, 3735}},   // down the left edge
      {"Line6", {120, 1440, 3735, 15}},   // along the top edge
      {"Line7", {3840, 1440, 15, 3735}},  // up the right edge, drawn from its foot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = std::find_if(LineLayout().begin(), LineLayout().end(),
                                   [&](const LineSpec& l) { return l.name == c.name; });
    ASSERT_NE(line, LineLayout().end());
    EXPECT_EQ(PixelsOfTwips(line->pen), 1);
    const Rect box = LineBox(*line);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.width, c.box.width);
    EXPECT_EQ(box.height, c.box.height);
    EXPECT_EQ(SpecOfLine(*line).name, c.name);
  }
  for (const LineSpec& line : LineLayout()) {
    SCOPED_TRACE(line.name);
    const Rect box = LineBox(line);
    EXPECT_LE(box.left + box.width, WindowLayout().clientWidth);
    EXPECT_LE(box.top + box.height, WindowLayout().clientHeight);
  }
}

// The status text's three lines stand on the rows of the three groups of hit
// boxes beside them, and a slot list's lines fill its height but for its
// border of two pixels a side.
TEST(LayoutTest, TextRowsMatchTheRowsOfBoxesAndTheListHeights) {
  const ControlSpec status = SpecOf(*FindControlRow("lblStatus"), nullptr);
  const char* boxRows[] = {"chkEngine(0)", "chkJyro(0)", "chkCenser(0)"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(boxRows[i]);
    EXPECT_EQ(status.place.top + i * status.rows.pitch, FindControlRow(boxRows[i])->place.top);
  }
  EXPECT_EQ(status.rows.height, FindControlRow("lblData(0)")->place.height) << "a one-line label's height";
  for (const auto& [name, lines] : {std::pair{"lstBody(0)", 6}, std::pair{"lstBody(5)", 12}}) {
    SCOPED_TRACE(name);
    const ControlSpec list = SpecOf(*FindControlRow(name), nullptr);
    EXPECT_EQ(PixelsOfTwips(list.rows.height), 12);
    EXPECT_EQ(list.rows.pitch, list.rows.height);
    EXPECT_EQ(list.place.height, lines * list.rows.height + 4 * kTwipsPerPixel);
  }
  EXPECT_EQ(SpecOf(*FindControlRow("cboCode"), nullptr).rows.height, 0) << "a drop-down list has no rows";
}

TEST(LayoutTest, NamesAreUniqueAndEveryReferenceResolves) {
  std::set<std::string> names;
  for (const ControlRow& row : ControlLayout()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  }
  for (const LineSpec& line : LineLayout()) EXPECT_TRUE(names.insert(line.name).second) << line.name;
  names.insert(WindowLayout().name);
  EXPECT_EQ(names.count("frmMData"), 1u);

  for (const ControlRow& row : ControlLayout()) {
    SCOPED_TRACE(row.name);
    if (*row.tiedLabel != '\0') {
      const ControlRow* label = FindControlRow(row.tiedLabel);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->kind, ControlKind::Label);
    }
    // Every control the player works with is named for a screen reader;
    // buttons and the frame speak their captions.
    const bool speaksItself = row.kind == ControlKind::Label || row.kind == ControlKind::PushButton ||
                              row.kind == ControlKind::Frame;
    if (!speaksItself) {
      EXPECT_TRUE(*row.tiedLabel != '\0' || *row.accessibleName != U'\0');
    }
    if (row.kind == ControlKind::CheckBox) {
      EXPECT_FALSE(row.enabled);
      EXPECT_EQ(Text(row.caption), Text());
    }
  }
}

TEST(LayoutTest, FocusOrderCoversEveryFocusableControlInTheSheetsOrder) {
  MemoryPlatform platform;
  FrmMData form(platform, "/nonexistent-folder");
  std::vector<std::string> order;
  for (Control* control : platform.TabOrder()) {
    auto* accessible = dynamic_cast<MemoryAccessible*>(control);
    ASSERT_NE(accessible, nullptr);
    order.push_back(accessible->Spec().name);
  }
  const std::vector<std::string> expected = {
      "cboCode", "cboName", "txtMP(0)", "txtMP(1)", "txtMP(2)", "txtHeat",
      "cboMData(0)", "cboMData(1)", "cboMData(3)", "cboMData(5)", "cboMData(7)", "cboMData(8)",
      "cboMData(9)", "cboMData(10)", "cboMData(2)", "cboMData(4)", "cboMData(6)",
      "cmdEnd", "txtWeight",
      "cboWeapon(0)", "cboWeapon(1)", "cboWeapon(2)", "cboWeapon(3)", "cboWeapon(4)", "cboWeapon(5)",
      "cmdSelect",
      "lstBody(7)", "lstBody(6)", "lstBody(5)", "lstBody(4)", "lstBody(3)", "lstBody(2)", "lstBody(1)",
      "lstBody(0)", "lstWeapon",
      "chkEngine(0)", "chkEngine(1)", "chkEngine(2)", "chkJyro(0)", "chkJyro(1)", "chkCenser(0)",
      "chkCenser(1)"};
  EXPECT_EQ(order, expected);

  // Nothing that can take focus is left out.
  for (const ControlRow& row : ControlLayout()) {
    const bool focusable = row.kind != ControlKind::Label && row.kind != ControlKind::Frame;
    EXPECT_EQ(std::count(order.begin(), order.end(), row.name), focusable ? 1 : 0) << row.name;
  }
}

}  // namespace
}  // namespace rk
