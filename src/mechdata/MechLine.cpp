/*
 * Cuts one line at its commas, reads the number fields and builds a mech record, or notes the
 * fault that prevents it. DescribeLineProblem later words that fault for the user. Fields are
 * numbered from 1 throughout, so field n sits at index n - 1 of the arrays.
 */
#include "mechdata/MechLine.h"

#include <array>
#include <vector>

#include "mechdata/NumberReading.h"

namespace rk {
namespace {

// The fields in the order they stand in a line.
constexpr std::array<const char32_t*, kMechLineFields> kFieldNames = {
    U"コード",             U"名称",               U"メック重量",           U"歩行時MP",
    U"走行時MP",           U"ジャンプ時MP",       U"放熱器数",             U"内部構造（頭部）",
    U"内部構造（胴中央）", U"内部構造（右胴）",   U"内部構造（左胴）",     U"内部構造（右腕）",
    U"内部構造（左腕）",   U"内部構造（右脚）",   U"内部構造（左脚）",     U"装甲（頭部）",
    U"装甲（胴中央）",     U"装甲（胴中央背面）", U"装甲（右胴）",         U"装甲（右胴背面）",
    U"装甲（左胴）",       U"装甲（左胴背面）",   U"装甲（右腕）",         U"装甲（左腕）",
    U"装甲（右脚）",       U"装甲（左脚）",
};
constexpr int kFirstNumberField = 3;

// The ideographic space U+3000 counts only in the blank-line test; around a number it makes the
// field NotANumber.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsBlankLine(TextView line) {
  for (char32_t c : line) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

// Tells an empty field, a misspelt number and a number out of 16-bit range
// apart, for the report; the value itself comes from ReadWholeNumber alone.
NumberFault ClassifyBadNumber(TextView text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (text[begin] == U' ' || text[begin] == U'\t')) ++begin;
  while (end > begin && (text[end - 1] == U' ' || text[end - 1] == U'\t')) --end;
  if (begin == end) return NumberFault::Empty;
  std::size_t p = begin;
  if (text[p] == U'+' || text[p] == U'-') ++p;
  std::size_t digits = 0;
  bool dot = false;
  for (; p < end; ++p) {
    if (text[p] >= U'0' && text[p] <= U'9') {
      ++digits;
    } else if (text[p] == U'.' && !dot) {
      dot = true;
    } else {
      return NumberFault::NotANumber;
    }
  }
  // Holds only for text that ReadWholeNumber has refused: "40000" is well formed, so its size must
  // be the reason, while "-" or "." has no digit at all.
  return digits > 0 ? NumberFault::OutOfRange : NumberFault::NotANumber;
}

// Long junk would swamp a message box; the start is enough to find it.
Text Excerpt(const Text& text) {
  constexpr std::size_t kShown = 16;
  return text.size() <= kShown ? text : text.substr(0, kShown) + U"…";
}

}  // namespace

Text MechFieldName(int field) {
  if (field < 1 || field > kMechLineFields) return {};
  return kFieldNames[static_cast<std::size_t>(field - 1)];
}

// Checks run in stages: blank line, commas, closing character, numbers. Each stage relies on the
// ones before it, and a fault ends the parse there. BeyondTable is not set here, since one line
// cannot know how many mechs came before it; ParseMechDataBytes sets it.
ParsedMechLine ParseMechLine(TextView line) {
  ParsedMechLine parsed;
  LineProblem& problem = parsed.problem;
  // Past this test the line has at least one character, which substr(1) below needs.
  if (IsBlankLine(line)) {
    problem.fault = LineFault::Blank;
    return parsed;
  }

  // The leading framing character is skipped whatever it is.
  TextView rest = line.substr(1);
  // Each pass takes the text up to the next comma. Whatever follows the 26th stays in rest, so the
  // equipment text may itself contain commas.
  std::array<Text, kMechLineFields> fields;
  for (int i = 0; i < kMechLineFields; ++i) {
    const std::size_t comma = rest.find(U',');
    if (comma == TextView::npos) {
      problem.fault = LineFault::MissingFields;
      // Failing in pass i means i commas were found: a line with three commas stops at i = 3.
      problem.commas = i;
      return parsed;
    }
    fields[static_cast<std::size_t>(i)] = Text(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
  }
  // A single character here is enough: it is taken as the closing one and the equipment is empty.
  // With none, the size() - 1 below would wrap round.
  if (rest.empty()) {
    problem.fault = LineFault::NoClosingChar;
    return parsed;
  }

  std::array<std::int16_t, kMechLineFields> numbers{};
  // The loop goes on after a bad field to count the others. If fields 3 and 5 are bad, field 3 is
  // kept with its text and moreBadFields becomes 1.
  for (int field = kFirstNumberField; field <= kMechLineFields; ++field) {
    const Text& text = fields[static_cast<std::size_t>(field - 1)];
    const std::optional<std::int16_t> value = ReadWholeNumber(text);
    if (value) {
      numbers[static_cast<std::size_t>(field - 1)] = *value;
    } else if (problem.fault == LineFault::None) {
      problem.fault = LineFault::BadNumber;
      problem.field = field;
      problem.numberFault = ClassifyBadNumber(text);
      problem.fieldText = text;
    } else {
      ++problem.moreBadFields;
    }
  }
  if (problem.fault != LineFault::None) return parsed;

  MechRecord record;
  record.sCode = fields[0];
  record.sName = fields[1];
  const auto number = [&](int field) { return numbers[static_cast<std::size_t>(field - 1)]; };
  // The line gives the heat sinks after the three MP values, while the struct declares them
  // before.
  record.iTonnage = number(3);
  record.iWalkMP = number(4);
  record.iRunMP = number(5);
  record.iJumpMP = number(6);
  record.iHeatSinks = number(7);
  // The array sizes fix which fields are read: 8 structure values are fields 8 to 15, and 11
  // armour values are fields 16 to 26. Changing either size shifts or overruns this layout.
  for (std::size_t b = 0; b < record.iStructure.size(); ++b) {
    record.iStructure[b] = number(8 + static_cast<int>(b));
  }
  for (std::size_t f = 0; f < record.iArmor.size(); ++f) {
    record.iArmor[f] = number(16 + static_cast<int>(f));
  }
  // The closing framing character, the line's very last one, is dropped.
  record.sEquipment = Text(rest.substr(0, rest.size() - 1));
  parsed.record = std::move(record);
  return parsed;
}

Text DescribeLineProblem(const LineProblem& problem) {
  switch (problem.fault) {
    case LineFault::None:
      return {};
    case LineFault::Blank:
      return U"空行です。";
    case LineFault::MissingFields:
      return U"項目が足りません（カンマが " + DecimalText(kMechLineFields) + U" 個必要ですが " +
             DecimalText(problem.commas) + U" 個しかありません）。";
    case LineFault::NoClosingChar:
      return DecimalText(kMechLineFields) + U" 個目のカンマの後ろに何もありません（装備と閉じの文字が必要です）。";
    case LineFault::BadNumber: {
      const Text name = U"「" + MechFieldName(problem.field) + U"」";
      Text what;
      switch (problem.numberFault) {
        case NumberFault::Empty:
          what = name + U"が空です";
          break;
        case NumberFault::NotANumber:
          what = name + U"の値「" + Excerpt(problem.fieldText) + U"」が数値ではありません";
          break;
        case NumberFault::OutOfRange:
          what = name + U"の値「" + Excerpt(problem.fieldText) + U"」が -32768～32767 の範囲外です";
          break;
      }
      if (problem.moreBadFields > 0) {
        what += U"（ほかに " + DecimalText(problem.moreBadFields) + U" 項目の数値も読めません）";
      }
      return what + U"。";
    }
    case LineFault::BeyondTable:
      return U"メックが " + DecimalText(kMechTableSize) + U" 機を超えたため読み込みません。";
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return {};
}

}  // namespace rk
