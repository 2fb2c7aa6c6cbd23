/*
 * Turns the outcome of reading the data file into the text of one message box. A failed status or
 * a file without lines gives a fixed sentence; otherwise the bad lines are gathered under a
 * heading.
 */
#include "mechdata/DataFileMessage.h"

#include "mechdata/NumberReading.h"

namespace rk {
namespace {

constexpr int kListedLines = 10;
constexpr char32_t kCrLf[] = U"\r\n";

}  // namespace

const char32_t kMissingDataFileMessage[] = U"メックデータファイルが存在しません。";

Text DataFileMessage(const MechDataFile& file) {
  switch (file.status) {
    case DataFileStatus::Missing:
      return kMissingDataFileMessage;
    case DataFileStatus::CannotOpen:
      return U"メックデータファイルを開けません。読み取りが許されているか確かめてください。";
    case DataFileStatus::CannotRead:
      return U"メックデータファイルを最後まで読み取れませんでした。メックは読み込んでいません。";
    case DataFileStatus::Read:
      break;
  }
  if (file.lines.empty()) return U"メックデータファイルにメックが 1 機もありません。";

  bool anyGood = false;
  int bad = 0;
  Text list;
  for (const DataFileLine& line : file.lines) {
    if (line.parsed.record) {
      anyGood = true;
      continue;
    }
    if (bad < kListedLines) {
      list += kCrLf;
      list += DecimalText(line.lineNumber) + U" 行目：" + DescribeLineProblem(line.parsed.problem);
    }
    // Counting goes on past the listed lines, so 13 bad lines give ten entries and a closing one
    // for the other 3.
    ++bad;
  }
  if (bad == 0) return {};
  if (bad > kListedLines) list += kCrLf + (U"ほか " + DecimalText(bad - kListedLines) + U" 行");

  const Text heading = anyGood
      ? U"メックデータファイルに読み込めない行があります。次の行は読み飛ばしました。"
      : U"メックデータファイルから読み込めるメックがありません。";
  // The list starts with its own CR LF, so this one leaves an empty line under the heading.
  return heading + kCrLf + list;
}

}  // namespace rk
