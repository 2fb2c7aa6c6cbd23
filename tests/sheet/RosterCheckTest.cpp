/*
 * Runs roster lines as raw file bytes through ParseMechDataBytes and CheckRosterLines, then checks
 * which rule each line breaks, under which line number and in what words. MechLine starts from a
 * design that keeps the rules and swaps in numbered fields, so a case states only what it spoils.
 * The table of bad lines runs each one between two good neighbours, and the tests after it cover
 * several faults at once, a full table, the wording for overflowing slots and the text that
 * DescribeReports makes. RunningMPFor is checked on its own at the end.
 */
#include "sheet/RosterCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mechdata/MechDataFile.h"
#include "sheet/ConstructionRules.h"

namespace rk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A 20-ton design that keeps every rule: two medium lasers, no jump jets, the
// ten heat sinks of its engine.
const std::vector<std::string> kGoodFields = {
    "QX-4R", "ボルテン", "20", "6", "9", "0", "10",                   // 1..7
    "3", "6", "5", "5", "3", "3", "4", "4",                            // structure
    "6", "8", "2", "6", "2", "6", "2", "4", "4", "6", "6",             // armour
};
// Items are groups of three numbers, the code first and the facing last: here code 2 in the centre
// torso (1) and in the right arm (7). kBadLines calls MechLine while globals are being
// initialised, so this text and kGoodFields must stay defined above it.
const std::string kGoodEquipment = "2,1,1,2,1,7";
// Spread to fit the free lines: two in each leg (9 and 10), which fills them, one in the centre
// torso (1), where the laser leaves one line of two, and one in the right torso (3).
const std::string kSixJumpJets = "29,1,9,29,1,9,29,1,10,29,1,10,29,1,1,29,1,3";

// The good line with some fields (1..26, as counted in the line) replaced,
// and its equipment text.
std::string MechLine(const std::map<int, std::string>& changes = {},
                     const std::string& equipment = kGoodEquipment) {
  // Fields 8 to 15 are structure, one per body list, and 16 to 26 are armour in facing order, so
  // facing f is field 16 + f: {25, "9"} sets the right leg, facing 9. A key outside 1 to 26 is
  // ignored without a word.
  std::string line = "\"";
  for (int field = 1; field <= 26; ++field) {
    const auto it = changes.find(field);
    // Each field brings its own comma, the last one too, so the equipment text can follow
    // directly.
    line += (it != changes.end() ? it->second : kGoodFields[static_cast<std::size_t>(field - 1)]) + ",";
  }
  return line + equipment + "\"";
}

class RosterCheckTest : public ::testing::Test {
 protected:
  // Joins the lines as a file would hold them, each ended by CR LF, so parsing is tested along
  // with the rules and line numbers count from 1.
  std::vector<LineReport> Check(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return CheckRosterLines(ParseMechDataBytes(bytes));
  }
};

TEST_F(RosterCheckTest, GoodLinesGiveNoReport) {
  // The second line sits right on a limit: jumping 6 equals walking 6, which is allowed, and needs
  // exactly six jump jets.
  EXPECT_THAT(Check({MechLine(), MechLine({{6, "6"}}, kGoodEquipment + "," + kSixJumpJets)}), IsEmpty());
}

// A case may change more than one field so that a second rule stays kept: jumping 7 brings seven
// jump jets along, or the jet count would be reported too.
struct BadLine {
  const char* what;
  // Overflow cases follow from the free lines. In the arm, two fixed lines and two added actuators
  // put the AC20 at 1-5; its 10 slots would end at the 14th line of a list of 12, so 2 do not fit.
  // The head has one free line, 4, so a second item lands on the sensor at 5.
  std::string line;
  RuleBreak rule;
  std::string message;  // the whole message, or a telling part of it
};

// Each line breaks one rule, and only that one.
const BadLine kBadLines[] = {
    {"too few fields", "\"QX-4R,ボルテン,20,6,9\"", RuleBreak::LineFormat, "項目が足りません"},
    {"a number that is not one", MechLine({{3, "2O"}}), RuleBreak::LineFormat,
     "「メック重量」の値「2O」が数値ではありません"},
    {"an unknown equipment code", MechLine({}, kGoodEquipment + ",34,1,3"), RuleBreak::Equipment,
     "装備の 3 番目の項目：不明なコードです。"},
    {"ammunition running past the right torso",
     MechLine({}, kGoodEquipment + ",8,1,3,2,1,3,25,2,3"), RuleBreak::SlotOverflow,
     "右胴：「Ammo(LRM20)」2 スロット（2-6 から）のうち 1 スロットが空きスロットに入りません"
     "（2-6 の後ろに 1 スロットはみ出します）。"},
    {"a second item in the head", MechLine({}, kGoodEquipment + ",2,1,0,1,1,0"),
     RuleBreak::SlotOverflow,
     "頭部：「SL」1 スロット（5 から）が空きスロットに入りません（「5：センサー」に重なります）。"},
    {"a heat sink in a full leg", MechLine({{7, "13"}}, kGoodEquipment + ",30,1,9,30,1,9,30,1,9"),
     RuleBreak::SlotOverflow,
     "右脚：「HS」3 スロット（5 から）のうち 1 スロットが空きスロットに入りません（6 の後ろに 1 "
     "スロットはみ出します）。"},
    {"an arm whose actuators leave too little room",
     MechLine({}, "2,1,1,31,1,7,32,1,7,8,1,7"), RuleBreak::SlotOverflow,
     "右腕：「AC20」10 スロット（1-5 から）のうち 2 スロットが空きスロットに入りません"},
    {"a seventh ammunition bin",
     MechLine({}, kGoodEquipment + ",18,1,3,19,1,3,20,1,3,22,1,5,23,1,5,24,1,5,26,1,4"),
     RuleBreak::SeventhBin,
     "弾薬庫は 6 個までです。7 個目の「弾薬：SRM2/右胴背面」（1 スロット）は残弾を数える場所がありません。"},
    {"a tonnage off the table", MechLine({{3, "22"}}), RuleBreak::Tonnage,
     "「メック重量」 22 に合う内部構造がありません（20～100 トンの 5 トン刻みのみ）。"},
    {"structure of another tonnage", MechLine({{11, "4"}}), RuleBreak::Structure,
     "「内部構造（左胴）」が 4 ですが、20 トンでは 5 です。"},
    {"head armour over nine", MechLine({{16, "10"}}), RuleBreak::Armour,
     "「装甲（頭部）」 10 が上限 9 を超えています。"},
    {"torso front and rear over twice the structure", MechLine({{19, "8"}, {20, "3"}}),
     RuleBreak::Armour,
     "「装甲（右胴）」と「装甲（右胴背面）」の合計 11 が上限 10（内部構造 5 の 2 倍）を超えています。"},
    {"leg armour over twice the structure", MechLine({{25, "9"}}), RuleBreak::Armour,
     "「装甲（右脚）」 9 が上限 8（内部構造 4 の 2 倍）を超えています。"},
    {"negative armour", MechLine({{23, "-1"}}), RuleBreak::Armour, "「装甲（右腕）」が負の値 -1 です。"},
    {"running MP that is not one and a half times walking", MechLine({{5, "10"}}),
     RuleBreak::Movement, "「走行時MP」が 10 ですが、「歩行時MP」 6 の 1.5 倍（切り上げ）は 9 です。"},
    {"running MP rounded down", MechLine({{4, "5"}, {5, "7"}}), RuleBreak::Movement,
     "1.5 倍（切り上げ）は 8 です。"},
    {"jumping further than walking", MechLine({{6, "7"}}, kGoodEquipment + "," + kSixJumpJets + ",29,1,5"),
     RuleBreak::Movement, "「ジャンプ時MP」 7 が「歩行時MP」 6 を超えています。"},
    {"one jump jet short", MechLine({{6, "6"}}, kGoodEquipment + ",29,1,9,29,1,9,29,1,10,29,1,10,29,1,1"),
     RuleBreak::JumpJets, "ジャンプジェット（コード 29）が 5 基ですが、「ジャンプ時MP」は 6 です"},
    {"jump jets with no jumping MP", MechLine({}, kGoodEquipment + ",29,1,9"), RuleBreak::JumpJets,
     "ジャンプジェット（コード 29）が 1 基ですが、「ジャンプ時MP」は 0 です"},
    {"fewer than ten heat sinks", MechLine({{7, "9"}}), RuleBreak::HeatSinks,
     "「放熱器数」 9 が最低の 10 に足りません。"},
    {"more heat-sink entries than heat sinks",
     MechLine({}, kGoodEquipment + ",30,1,5,30,1,5,30,1,5,30,1,5,30,1,5,30,1,5,30,1,5,30,1,5,30,1,"
                                   "5,30,1,5,30,1,5"),
     RuleBreak::HeatSinks, "スロットを取る放熱器（コード 30）が 11 基あり、「放熱器数」 10 より多くなっています。"},
};

TEST_F(RosterCheckTest, EachBadLineIsReportedWithItsLineNumber) {
  // A failed ASSERT ends the whole test, so the cases after it do not run.
  for (const BadLine& bad : kBadLines) {
    SCOPED_TRACE(bad.what);
    // The good neighbours show that the number is the line's place in the file, not a count of
    // reports, and that one bad line does not spoil the next.
    const std::vector<LineReport> reports = Check({MechLine(), bad.line, MechLine()});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].lineNumber, 2);
    // Collected so that a wrong number of problems prints them all, not just the count.
    std::string all;
    for (const RosterProblem& problem : reports[0].problems) all += ToUtf8(problem.message) + "\n";
    ASSERT_EQ(reports[0].problems.size(), 1u) << all;
    EXPECT_EQ(reports[0].problems[0].rule, bad.rule);
    EXPECT_THAT(ToUtf8(reports[0].problems[0].message), HasSubstr(bad.message));
  }
}

TEST_F(RosterCheckTest, ReportsEveryProblemOfALineAndEveryBadLine) {
  const std::vector<LineReport> reports =
      Check({MechLine(), MechLine({{5, "8"}, {7, "8"}, {16, "12"}}), MechLine(), "\"\"", MechLine()});
  // The empty quoted line counts as a line and gets its own report; the three good lines give
  // none.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].lineNumber, 2);
  std::vector<RuleBreak> rules;
  for (const RosterProblem& problem : reports[0].problems) rules.push_back(problem.rule);
  // The order is that of the checks, not of the fields: armour 12 over 9 (field 16) comes before
  // running 8 instead of 9 (field 5) and 8 heat sinks under 10 (field 7).
  EXPECT_THAT(rules, ElementsAre(RuleBreak::Armour, RuleBreak::Movement, RuleBreak::HeatSinks));
  EXPECT_EQ(reports[1].lineNumber, 4);
  EXPECT_EQ(reports[1].problems.at(0).rule, RuleBreak::LineFormat);
}

TEST_F(RosterCheckTest, ALineBeyondTheTablesRoomIsReported) {
  const std::vector<LineReport> reports =
      Check(std::vector<std::string>(kMechTableSize + 1, MechLine()));
  // Every line is good in itself, so the single report can only come from the last one finding no
  // room.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].lineNumber, kMechTableSize + 1);
  ASSERT_EQ(reports[0].problems.size(), 1u);
  EXPECT_EQ(reports[0].problems[0].rule, RuleBreak::LineFormat);
  // The limit is written out here, so this text must follow kMechTableSize.
  EXPECT_THAT(ToUtf8(reports[0].problems[0].message), HasSubstr("201 機を超えた"));
}

TEST_F(RosterCheckTest, ItemsPastTheEndOfAListAreCountedFromItsLastLine) {
  // The right leg is full after two jump jets: the third starts beyond it.
  const std::vector<LineReport> reports =
      Check({MechLine({{6, "3"}}, kGoodEquipment + ",29,1,9,29,1,9,29,1,9")});
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].problems.size(), 1u);
  EXPECT_EQ(ToUtf8(reports[0].problems[0].message),
            "右脚：「JJ」3 スロット（5 から）のうち 1 スロットが空きスロットに入りません"
            "（6 の後ろに 1 スロットはみ出します）。");

  const std::vector<LineReport> later =
      Check({MechLine({{6, "3"}}, kGoodEquipment + ",30,1,9,30,1,9,29,1,9,29,1,9,29,1,10")});
  ASSERT_EQ(later.size(), 1u);
  ASSERT_EQ(later[0].problems.size(), 1u);
  EXPECT_EQ(ToUtf8(later[0].problems[0].message),
            "右脚：「JJ」2 スロット（6 の後ろ）が空きスロットに入りません（6 の後ろに 2 スロットはみ出します）。");
}

TEST_F(RosterCheckTest, DescribesEachProblemWithItsLineAndCode) {
  const std::vector<Text> text =
      DescribeReports(Check({MechLine(), MechLine({{7, "9"}}), "\"QX-4R,ボルテン,20\""}));
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(ToUtf8(text[0]), "2 行目（QX-4R）：「放熱器数」 9 が最低の 10 に足りません。");
  // A line with too few fields is described by its number alone, without the name in brackets,
  // although its first field is there.
  EXPECT_THAT(ToUtf8(text[1]), HasSubstr("3 行目：項目が足りません"));
}

TEST(RunningMP, IsWalkingTimesOneAndAHalfRoundedUp) {
  // Odd walking values show the rounding: 3 gives 4.5 and so 5, and 5 gives 7.5 and so 8. Even
  // values come out exact.
  const std::pair<int, int> rows[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {4, 6}, {5, 8}, {8, 12}};
  for (const auto& [walk, run] : rows) EXPECT_EQ(RunningMPFor(walk), run) << "walk " << walk;
}

}  // namespace
}  // namespace rk
