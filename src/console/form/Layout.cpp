/*
 * Holds the window as constant tables and hands them out as spans or references, so that the form
 * can create, tie and order its controls without knowing a coordinate. Object names link the
 * tables: containers, tied labels, focus order and spoken labels all refer to a row by its name. A
 * misspelt container, label or focus name shows up as the logic_error FrmMData throws while it
 * builds the window. SpecOf turns one row into the ControlSpec the platform builds from, adding
 * the text rows of its kind and whether it is spoken.
 */
#include "console/form/Layout.h"

#include <array>

namespace rk {
namespace {

// Short names so that each row reads like a line of the layout.
constexpr ControlKind kCombo = ControlKind::DropDownList;
constexpr ControlKind kList = ControlKind::ListBox;
constexpr ControlKind kText = ControlKind::TextField;
constexpr ControlKind kLabel = ControlKind::Label;
constexpr ControlKind kCheck = ControlKind::CheckBox;
constexpr ControlKind kButton = ControlKind::PushButton;
// This is the kind of control; kFrame1 below is the object name of the one row that has this kind.
constexpr ControlKind kFrame = ControlKind::Frame;

constexpr FontStyle kPlainFont = FontStyle::Default;
constexpr FontStyle kBold9 = FontStyle::Bold9pt;
constexpr FontStyle kBold11 = FontStyle::Bold11_25pt;

// These four fill two neighbouring bool columns: kCyan and kNoColour go to lightCyan, kOn and kOff
// to enabled. Both columns are plain bool, so swapping them in a row still compiles and silently
// changes its look and state. In the table kOff appears just on the seven damage boxes, and kCyan
// on the selectors, number fields and armour tracks.
constexpr bool kCyan = true;
constexpr bool kNoColour = false;
constexpr bool kOn = true;
constexpr bool kOff = false;

// BuildControls tests for this empty name and then passes no frame, which puts the control
// directly on the window.
constexpr const char* kWin = "";
// Must equal the name in the frame's own row, since the form finds the container by this text.
// Rows that use it count their places from the frame's corner: lstBody(5) has x 120 and Frame1
// stands at 4320, so the list appears near 4440 in the window. Moving Frame1 therefore moves its
// lists and labels along with it.
constexpr const char* kFrame1 = "Frame1";

// clang-format off
constexpr std::array kControls = {
  // Selection row.
  ControlRow{kLabel,  "lblData(0)",  {120,  120, 1095, 255}, kWin, U"メック名称", kBold11,    kNoColour, kOn, "", U""},
  ControlRow{kCombo,  "cboCode",     {1320, 120, 1815, 300}, kWin, U"",          kPlainFont, kCyan,     kOn, "", U"メック型式"},
  ControlRow{kCombo,  "cboName",     {3240, 120, 3495, 300}, kWin, U"",          kPlainFont, kCyan,     kOn, "", U"メック名称"},
  ControlRow{kButton, "cmdSelect",   {7680, 120, 855,  375}, kWin, U"選択",       kPlainFont, kNoColour, kOn, "", U""},
  ControlRow{kButton, "cmdEnd",      {8640, 120, 855,  375}, kWin, U"終了",       kPlainFont, kNoColour, kOn, "", U""},

  // Number fields.
  ControlRow{kLabel, "lblData(30)", {240,  600, 975,  255}, kWin, U"メック重量",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kText,  "txtWeight",   {1200, 600, 375,  270}, kWin, U"",            kPlainFont, kCyan,     kOn, "lblData(30)", U""},
  ControlRow{kLabel, "lblData(31)", {1680, 600, 375,  255}, kWin, U"トン",         kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kLabel, "lblData(22)", {240,  960, 975,  255}, kWin, U"歩行時MP",     kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kText,  "txtMP(0)",    {1200, 960, 375,  270}, kWin, U"",            kPlainFont, kCyan,     kOn, "lblData(22)", U""},
  ControlRow{kLabel, "lblData(26)", {1680, 960, 375,  255}, kWin, U"MP",          kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kLabel, "lblData(23)", {2400, 960, 975,  255}, kWin, U"走行時MP",     kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kText,  "txtMP(1)",    {3360, 960, 375,  270}, kWin, U"",            kPlainFont, kCyan,     kOn, "lblData(23)", U""},
  ControlRow{kLabel, "lblData(27)", {3840, 960, 375,  255}, kWin, U"MP",          kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kLabel, "lblData(24)", {4560, 960, 1335, 255}, kWin, U"ジャンプ時MP", kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kText,  "txtMP(2)",    {5880, 960, 375,  270}, kWin, U"",            kPlainFont, kCyan,     kOn, "lblData(24)", U""},
  ControlRow{kLabel, "lblData(28)", {6360, 960, 375,  255}, kWin, U"MP",          kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kLabel, "lblData(25)", {6840, 960, 855,  255}, kWin, U"放熱器数",     kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kText,  "txtHeat",     {7680, 960, 375,  270}, kWin, U"",            kPlainFont, kCyan,     kOn, "lblData(25)", U""},
  ControlRow{kLabel, "lblData(29)", {8160, 960, 375,  255}, kWin, U"器",           kBold9,     kNoColour, kOn, "",            U""},

  // Armour block: front facings on the left, the three rear facings on the
  // right; a track's index is its facing.
  ControlRow{kLabel, "lblData(18)",  {240,  1560, 975,  255}, kWin, U"装甲",         kBold11,    kNoColour, kOn, "",            U""},
  ControlRow{kLabel, "lblData(17)",  {240,  2160, 735,  255}, kWin, U"頭",           kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(0)",  {1080, 2160, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(17)", U""},
  ControlRow{kLabel, "lblData(9)",   {240,  2520, 735,  255}, kWin, U"胴中央",       kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(1)",  {1080, 2520, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(9)",  U""},
  ControlRow{kLabel, "lblData(19)",  {1920, 2520, 1095, 255}, kWin, U"胴中央（背）", kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(2)",  {3120, 2520, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(19)", U""},
  ControlRow{kLabel, "lblData(10)",  {240,  2880, 735,  255}, kWin, U"右胴",         kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(3)",  {1080, 2880, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(10)", U""},
  ControlRow{kLabel, "lblData(20)",  {1920, 2880, 1095, 255}, kWin, U"右胴（背）",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(4)",  {3120, 2880, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(20)", U""},
  ControlRow{kLabel, "lblData(11)",  {240,  3240, 735,  255}, kWin, U"左胴",         kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(5)",  {1080, 3240, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(11)", U""},
  ControlRow{kLabel, "lblData(21)",  {1920, 3240, 1095, 255}, kWin, U"左胴（背）",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(6)",  {3120, 3240, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(21)", U""},
  ControlRow{kLabel, "lblData(12)",  {240,  3600, 735,  255}, kWin, U"右腕",         kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(7)",  {1080, 3600, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(12)", U""},
  ControlRow{kLabel, "lblData(13)",  {240,  3960, 735,  255}, kWin, U"左腕",         kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(8)",  {1080, 3960, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(13)", U""},
  ControlRow{kLabel, "lblData(14)",  {240,  4320, 735,  255}, kWin, U"右脚",         kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(9)",  {1080, 4320, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(14)", U""},
  ControlRow{kLabel, "lblData(15)",  {240,  4680, 735,  255}, kWin, U"左脚",         kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kCombo, "cboMData(10)", {1080, 4680, 615,  300}, kWin, U"",             kPlainFont, kCyan,     kOn, "lblData(15)", U""},

  // Weapons list and the six ammunition bins; a bin's counter is named by
  // its label, whose caption changes with the mech.
  ControlRow{kList,  "lstWeapon",    {120,  5280, 3735, 1860}, kWin, U"",     kPlainFont, kNoColour, kOn, "",             U"武器一覧"},
  ControlRow{kLabel, "lblWeapon(0)", {840,  7200, 2055, 255},  kWin, U"残弾", kBold9,     kNoColour, kOn, "",             U""},
  ControlRow{kCombo, "cboWeapon(0)", {3120, 7200, 735,  300},  kWin, U"",     kPlainFont, kNoColour, kOn, "lblWeapon(0)", U""},
  ControlRow{kLabel, "lblWeapon(1)", {840,  7560, 2055, 255},  kWin, U"残弾", kBold9,     kNoColour, kOn, "",             U""},
  ControlRow{kCombo, "cboWeapon(1)", {3120, 7560, 735,  300},  kWin, U"",     kPlainFont, kNoColour, kOn, "lblWeapon(1)", U""},
  ControlRow{kLabel, "lblWeapon(2)", {840,  7920, 2055, 255},  kWin, U"残弾", kBold9,     kNoColour, kOn, "",             U""},
  ControlRow{kCombo, "cboWeapon(2)", {3120, 7920, 735,  300},  kWin, U"",     kPlainFont, kNoColour, kOn, "lblWeapon(2)", U""},
  ControlRow{kLabel, "lblWeapon(3)", {840,  8280, 2055, 255},  kWin, U"残弾", kBold9,     kNoColour, kOn, "",             U""},
  ControlRow{kCombo, "cboWeapon(3)", {3120, 8280, 735,  300},  kWin, U"",     kPlainFont, kNoColour, kOn, "lblWeapon(3)", U""},
  ControlRow{kLabel, "lblWeapon(4)", {840,  8640, 2055, 255},  kWin, U"残弾", kBold9,     kNoColour, kOn, "",             U""},
  ControlRow{kCombo, "cboWeapon(4)", {3120, 8640, 735,  300},  kWin, U"",     kPlainFont, kNoColour, kOn, "lblWeapon(4)", U""},
  ControlRow{kLabel, "lblWeapon(5)", {840,  9000, 2055, 255},  kWin, U"残弾", kBold9,     kNoColour, kOn, "",             U""},
  ControlRow{kCombo, "cboWeapon(5)", {3120, 9000, 735,  300},  kWin, U"",     kPlainFont, kNoColour, kOn, "lblWeapon(5)", U""},

  // Critical-slot frame; the sixteen rows after it stand inside it, the left
  // column holding the mech's left side.
  ControlRow{kFrame, "Frame1",      {4320, 1320, 5175, 6735}, kWin,    U"装備欄", kPlainFont, kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(5)",  {120,  480,  1575, 2220}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(39)", U""},
  ControlRow{kLabel, "lblData(39)", {120,  240,  735,  255},  kFrame1, U"左腕",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(0)",  {1800, 480,  1575, 1140}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(33)", U""},
  ControlRow{kLabel, "lblData(33)", {1800, 240,  735,  255},  kFrame1, U"頭",     kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(4)",  {3480, 480,  1575, 2220}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(38)", U""},
  ControlRow{kLabel, "lblData(38)", {3480, 240,  735,  255},  kFrame1, U"右腕",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(3)",  {120,  3000, 1575, 2220}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(42)", U""},
  ControlRow{kLabel, "lblData(42)", {120,  2760, 735,  255},  kFrame1, U"左胴",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(1)",  {1800, 3000, 1575, 2220}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(40)", U""},
  ControlRow{kLabel, "lblData(40)", {1800, 2760, 735,  255},  kFrame1, U"胴中央", kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(2)",  {3480, 3000, 1575, 2220}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(41)", U""},
  ControlRow{kLabel, "lblData(41)", {3480, 2760, 735,  255},  kFrame1, U"右胴",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(7)",  {120,  5520, 1575, 1140}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(43)", U""},
  ControlRow{kLabel, "lblData(43)", {120,  5280, 735,  255},  kFrame1, U"左脚",   kBold9,     kNoColour, kOn, "",            U""},
  ControlRow{kList,  "lstBody(6)",  {3480, 5520, 1575, 1140}, kFrame1, U"",       kPlainFont, kNoColour, kOn, "lblData(44)", U""},
  ControlRow{kLabel, "lblData(44)", {3480, 5280, 735,  255},  kFrame1, U"右脚",   kBold9,     kNoColour, kOn, "",            U""},

  // Damage boxes and status. The boxes only show hits; the player never
  // changes them. Each box is named by its row's label and its number, so
  // that a screen reader tells the seven apart.
  ControlRow{kLabel, "Label1",        {4440, 8160, 1095, 255}, kWin, U"エンジン損傷", kPlainFont, kNoColour, kOn,  "",       U""},
  ControlRow{kCheck, "chkEngine(0)",  {5640, 8160, 255,  255}, kWin, U"",            kPlainFont, kNoColour, kOff, "",       U"エンジン損傷 1"},
  ControlRow{kCheck, "chkEngine(1)",  {5880, 8160, 255,  255}, kWin, U"",            kPlainFont, kNoColour, kOff, "",       U"エンジン損傷 2"},
  ControlRow{kCheck, "chkEngine(2)",  {6120, 8160, 255,  255}, kWin, U"",            kPlainFont, kNoColour, kOff, "",       U"エンジン損傷 3"},
  ControlRow{kLabel, "Label2",        {4440, 8400, 1095, 255}, kWin, U"ジャイロ損傷", kPlainFont, kNoColour, kOn,  "",       U""},
  ControlRow{kCheck, "chkJyro(0)",    {5640, 8400, 255,  255}, kWin, U"",            kPlainFont, kNoColour, kOff, "",       U"ジャイロ損傷 1"},
  ControlRow{kCheck, "chkJyro(1)",    {5880, 8400, 255,  255}, kWin, U"",            kPlainFont, kNoColour, kOff, "",       U"ジャイロ損傷 2"},
  ControlRow{kLabel, "Label3",        {4440, 8640, 1095, 255}, kWin, U"センサー損傷", kPlainFont, kNoColour, kOn,  "",       U""},
  ControlRow{kCheck, "chkCenser(0)",  {5640, 8640, 255,  255}, kWin, U"",            kPlainFont, kNoColour, kOff, "",       U"センサー損傷 1"},
  ControlRow{kCheck, "chkCenser(1)",  {5880, 8640, 255,  255}, kWin, U"",            kPlainFont, kNoColour, kOff, "",       U"センサー損傷 2"},
  ControlRow{kLabel, "lblStatus",     {6360, 8160, 3255, 735}, kWin, U"",            kPlainFont, kNoColour, kOn,  "",       U""},
};

// Labels whose every new caption a screen reader speaks: the status text
// changes beside the slot list the player is on.
constexpr std::array kSpokenLabels = {"lblStatus"};

// Where the lines of a text stand, by kind of control. A label's first line
// (and a frame's title) is as high as a one-line label, each next one a row
// of hit boxes lower, so the three status lines stand beside the three rows
// of boxes; a list's lines are 12 pixels each.
struct KindRows {
  // The key TextRowsOf searches by; the first entry of a kind wins, so a kind should stand here
  // once.
  ControlKind kind;
  // First the height of the top line, then the step to each further line, both in twips.
  TextRows rows;
};
// The heights in the control rows fit these numbers. lblStatus is 735 high, which is 255 + 240 +
// 240 for three lines, and the box rows beside it start at 8160, 8400 and 8640, also 240 apart. A
// body list 2220 high holds twelve lines of 180 (2160) with 60 left over, and one 1140 high holds
// six (1080) with the same 60. Change a row height here and those places need changing too.
constexpr std::array kTextRows = {
  KindRows{kLabel, {255, 240}},
  KindRows{kFrame, {255, 240}},
  KindRows{kList,  {180, 180}},
};

// The armour box's lines are drawn one pixel wide.
constexpr int kLinePen = 15;

// Lists every control of the table except the labels and the frame, once each. A new control that
// should take the focus needs its name here as well as a row above. The order is not the table's
// order: the armour tracks go through the front facings 0, 1, 3, 5, 7, 8, 9, 10 before the rear
// ones 2, 4, 6, and the body lists run from 7 down to 0.
constexpr std::array kTabOrder = {
  "cboCode", "cboName",
  "txtMP(0)", "txtMP(1)", "txtMP(2)", "txtHeat",
  "cboMData(0)", "cboMData(1)", "cboMData(3)", "cboMData(5)", "cboMData(7)", "cboMData(8)",
  "cboMData(9)", "cboMData(10)", "cboMData(2)", "cboMData(4)", "cboMData(6)",
  "cmdEnd", "txtWeight",
  "cboWeapon(0)", "cboWeapon(1)", "cboWeapon(2)", "cboWeapon(3)", "cboWeapon(4)", "cboWeapon(5)",
  "cmdSelect",
  "lstBody(7)", "lstBody(6)", "lstBody(5)", "lstBody(4)", "lstBody(3)", "lstBody(2)", "lstBody(1)",
  "lstBody(0)",
  "lstWeapon",
  // Disabled, so never focused, but kept in their place.
  "chkEngine(0)", "chkEngine(1)", "chkEngine(2)", "chkJyro(0)", "chkJyro(1)", "chkCenser(0)",
  "chkCenser(1)",
};
// clang-format on

}  // namespace

// The spec is a static local, built on the first call, so the returned reference stays valid until
// the program ends. The form reads it once, before it creates any control.
const WindowSpec& WindowLayout() {
  static const WindowSpec window{"frmMData", U"Stompfield Rivetkeeper Ver.1.04", 9630, 9510, 2700, 2610};
  return window;
}

// The span only views the constant table and owns nothing, but the table lives as long as the
// program, so callers may keep pointers to its rows. Row order is part of the contract:
// BuildControls walks it from front to back and looks each container up among the controls already
// built, so Frame1 has to stay above the sixteen rows placed in it.
std::span<const ControlRow> ControlLayout() { return kControls; }

// Lines have a table of their own because they are given by two end points, not by a corner and a
// size, and CreateControl refuses the Line kind. The array has to be static, as the span returned
// would otherwise point at a local that is gone. The numbers follow the rows they enclose: the
// rule at x 1800 passes between the front tracks, which end at 1080 + 615 = 1695, and the rear
// labels, which begin at 1920. The bottom edge at 5160 clears the last track, which ends at 4680 +
// 300 = 4980.
std::span<const LineSpec> LineLayout() {
  // clang-format off
  // The armour box, by end points.
  static const std::array<LineSpec, 6> lines = {{
    {"Line1", 120,  1440, 120,  5160, kLinePen},  // left edge
    {"Line6", 120,  1440, 3840, 1440, kLinePen},  // top edge
    {"Line7", 3840, 5160, 3840, 1440, kLinePen},  // right edge
    {"Line5", 120,  5160, 3840, 5160, kLinePen},  // bottom edge
    {"Line2", 120,  1920, 3840, 1920, kLinePen},  // rule under the heading
    {"Line3", 1800, 1920, 1800, 5160, kLinePen},  // rule between front and rear
  }};
  // clang-format on
  return lines;
}

// SetTabOrder in the form turns these names into controls in the same sequence, and throws if one
// of them was never built.
std::span<const char* const> TabOrderLayout() { return kTabOrder; }

// Searches the short table in order. A Frame gives {255, 240}, while a DropDownList, a TextField
// or another kind with no entry falls through to the default TextRows at the end.
TextRows TextRowsOf(ControlKind kind) {
  for (const KindRows& rows : kTextRows) {
    if (rows.kind == kind) return rows.rows;
  }
  return {};
}

// Compares whole names by content, so case and index must match exactly: "cboMData(3)" is found,
// "cboMData" alone is not. The armour box's lines are not in this table, so "Line1" gives nullptr
// too. The pointer leads into the constant table and stays valid for the whole run; callers must
// test it for nullptr before use.
const ControlRow* FindControlRow(std::string_view name) {
  for (const ControlRow& row : kControls) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// Three columns are left for the caller to deal with. The kind chooses the factory in
// CreateControl, the container name has already been resolved to the frame passed in here, and the
// tied label is joined later by TieLabels, when both controls exist. A new column in ControlRow
// reaches the platform only if it is copied here or handled in one of those places.
ControlSpec SpecOf(const ControlRow& row, Frame* container) {
  ControlSpec spec;
  spec.name = row.name;
  spec.place = row.place;
  spec.container = container;
  spec.caption = row.caption;
  spec.font = row.font;
  // Without the flag the spec keeps its own default background, so the row does not have to name a
  // colour.
  if (row.lightCyan) spec.backColour = colours::kLightCyan;
  spec.enabled = row.enabled;
  spec.accessibleName = row.accessibleName;
  // One match is enough, and the "or" keeps a later name in the list from clearing it again. The
  // string_view makes this a comparison of characters; comparing the two const char pointers
  // directly would compare addresses. With the present list only lblStatus matches.
  for (const char* name : kSpokenLabels) spec.spoken = spec.spoken || std::string_view(name) == row.name;
  // Depends on the kind alone, so two labels of different heights still place their lines by the
  // same steps.
  spec.rows = TextRowsOf(row.kind);
  return spec;
}

}  // namespace rk
