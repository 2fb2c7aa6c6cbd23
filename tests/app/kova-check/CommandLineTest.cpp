/*
 * Checks how the words after the program's name become one action, and what the usage and version
 * texts must contain. A table pairs each argument list with the expected action, path and problem,
 * and one test reads every row through ReadCommandLine. The path and the problem are compared
 * whatever the action is, so a leftover path on a help or wrong row fails too.
 */
#include "app/kova-check/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rk {
namespace {

using Action = CommandLine::Action;

struct Reading {
  std::vector<std::string> arguments;
  Action action;
  std::string path;     // for Check
  std::string problem;  // for Wrong: a part of it
};

const Reading kReadings[] = {
    {{"KOVA.txt"}, Action::Check, "KOVA.txt", ""},
    {{"--help"}, Action::Help, "", ""},
    {{"--version"}, Action::Version, "", ""},
    // The first answering option wins, wherever it stands.
    {{"KOVA.txt", "--help"}, Action::Help, "", ""},
    {{"--version", "--help"}, Action::Version, "", ""},
    // "--" ends the options: what follows is a file, whatever its name.
    {{"--", "--help"}, Action::Check, "--help", ""},
    {{"--", "-x"}, Action::Check, "-x", ""},
    {{"--", "--"}, Action::Check, "--", ""},
    {{"KOVA.txt", "--"}, Action::Check, "KOVA.txt", ""},
    // A lone "-" is a file name, as it is to most tools.
    {{"-"}, Action::Check, "-", ""},
    {{"--hel"}, Action::Wrong, "", "不明なオプション「--hel」"},
    {{"-h"}, Action::Wrong, "", "不明なオプション「-h」"},
    {{"--help=x"}, Action::Wrong, "", "不明なオプション「--help=x」"},
    {{"-x", "--help"}, Action::Wrong, "", "不明なオプション「-x」"},
    {{}, Action::Wrong, "", "ファイルを一つ指定してください。"},
    {{"--"}, Action::Wrong, "", "ファイルを一つ指定してください。"},
    {{"a", "b"}, Action::Wrong, "", "ファイルは一つだけ指定してください。"},
    {{"--", "a", "b"}, Action::Wrong, "", "ファイルは一つだけ指定してください。"},
};

TEST(CommandLine, ReadsOptionsTheGnuWay) {
  for (const Reading& r : kReadings) {
    std::string call;
    // Each word brings its own leading space, so the empty list is traced as plain "kova-check".
    for (const std::string& word : r.arguments) call += " " + word;
    SCOPED_TRACE("kova-check" + call);
    const CommandLine line = ReadCommandLine(r.arguments);
    EXPECT_EQ(line.action, r.action);
    EXPECT_EQ(line.path, r.path);
    if (r.action == Action::Wrong) {
      // Only a part is looked for, because the message for an unknown option goes on after the
      // quoted word; on the other rows the problem must be exactly empty.
      EXPECT_NE(line.problem.find(r.problem), std::string::npos) << line.problem;
    } else {
      EXPECT_EQ(line.problem, "");
    }
  }
}

TEST(CommandLine, UsageNamesEveryOptionAndExitStatus) {
  const std::string usage = UsageText();
  // Searching backwards from position 0 can match only at the very start, so this asks that the
  // usage begins with the line.
  EXPECT_EQ(usage.rfind("使い方：kova-check [オプション] [--] ファイル\n", 0), 0u);
  for (const char* part : {"--help", "--version", "  -- ", "0 問題なし", "1 問題あり", "2 呼び方の誤り"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(usage.back(), '\n');
  EXPECT_EQ(VersionText(), std::string("kova-check ") + RK_VERSION + "\n");
}

}  // namespace
}  // namespace rk
