// kova-check [--] FILE: checks a roster file the way the program reads it and
// reports, per line, everything that breaks its format or the construction
// rules. Exit status: 0 for a clean file (nothing printed), 1 when it found
// problems, 2 when it was called wrongly or the file could not be read.
// --help and --version answer on standard output and exit 0.

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/kova-check/CommandLine.h"
#include "app/kova-check/TerminalText.h"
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

  const rk::CommandLine line = rk::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case rk::CommandLine::Action::Help:
      terminal.Write(stdout, rk::UsageText());
      return kClean;
    case rk::CommandLine::Action::Version:
      terminal.Write(stdout, rk::VersionText());
      return kClean;
    case rk::CommandLine::Action::Wrong:
      terminal.WriteLine(stderr, "kova-check: " + line.problem);
      terminal.Write(stderr, rk::UsageText());
      return kCannotCheck;
    case rk::CommandLine::Action::Check:
      break;
  }
  const std::string& path = line.path;
  const rk::MechDataFile file = rk::ReadMechDataFile(path);
  if (file.status != rk::DataFileStatus::Read) {
    terminal.WriteLine(stderr, FileProblem(file.status, path));
    return kCannotCheck;
  }
  if (file.lines.empty()) {
    terminal.WriteLine(stdout, "メックが 1 行もありません。");
    return kProblems;
  }

  const std::vector<rk::Text> report = rk::DescribeReports(rk::CheckRosterLines(file.lines));
  for (const rk::Text& line : report) terminal.WriteLine(stdout, rk::ToUtf8(line));
  return report.empty() ? kClean : kProblems;
}
