// kova-check FILE: checks a roster file the way the program reads it and
// reports, per line, everything that breaks its format or the construction
// rules. Exit status: 0 for a clean file (nothing printed), 1 when it found
// problems, 2 when it was called wrongly or the file could not be read.

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "app/kova-check/TerminalText.h"
#include "console/memory/MemoryPlatform.h"
#include "mechdata/MechDataFile.h"
#include "sheet/RosterCheck.h"

namespace {

constexpr int kClean = 0;
constexpr int kProblems = 1;
constexpr int kCannotCheck = 2;

std::string FileProblem(rk::DataFileStatus status, const std::string& path) {
  const std::string name = "「" + path + "」";
  switch (status) {
    case rk::DataFileStatus::Missing: return "ファイル" + name + "がありません。";
    case rk::DataFileStatus::CannotOpen: return "ファイル" + name + "を開けません。";
    case rk::DataFileStatus::CannotRead: return "ファイル" + name + "を最後まで読めません。";
    case rk::DataFileStatus::Read: break;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  rk::TerminalText terminal(nl_langinfo(CODESET));

  if (argc != 2) {
    terminal.WriteLine(stderr, "使い方：kova-check ファイル");
    terminal.WriteLine(stderr, "メックデータファイルを調べ、問題を行番号ごとに表示します。"
                               "問題がなければ何も表示せず 0 で、問題があれば 1 で、"
                               "ファイルを読めなければ 2 で終わります。");
    return kCannotCheck;
  }
  const std::string path = argv[1];
  const rk::MechDataFile file = rk::ReadMechDataFile(path);
  if (file.status != rk::DataFileStatus::Read) {
    terminal.WriteLine(stderr, FileProblem(file.status, path));
    return kCannotCheck;
  }
  if (file.lines.empty()) {
    terminal.WriteLine(stdout, "メックが 1 行もありません。");
    return kProblems;
  }

  rk::MemoryPlatform scratch;
  rk::SlotCheck slots(scratch);
  const std::vector<rk::Text> report = rk::DescribeReports(rk::CheckRosterLines(file.lines, slots));
  for (const rk::Text& line : report) terminal.WriteLine(stdout, rk::ToUtf8(line));
  return report.empty() ? kClean : kProblems;
}
