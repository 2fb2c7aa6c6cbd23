/*
 * Sorts the words after the program's name into one of four outcomes. The scan ends at the first
 * word that settles the matter, so --help wins before an unknown option but not after it. The
 * result starts as Wrong, so a return that only fills in the problem text is a refusal.
 */
#include "app/kova-check/CommandLine.h"

namespace rk {

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const std::string& word : arguments) {
    // After "--", even "--help" is a file name. A lone "-" and an empty word are file names
    // anywhere.
    if (optionsEnded || word == "-" || word.empty() || word[0] != '-') {
      files.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "--help") {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (word == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else {
      line.problem = "不明なオプション「" + word + "」です。";
      return line;
    }
  }
  // Counted only after the scan, so "a b --help" prints the help instead of complaining about two
  // files.
  if (files.size() != 1) {
    line.problem = files.empty() ? "ファイルを一つ指定してください。" : "ファイルは一つだけ指定してください。";
    return line;
  }
  line.action = CommandLine::Action::Check;
  line.path = files.front();
  return line;
}

std::string UsageText() {
  return "使い方：kova-check [オプション] [--] ファイル\n"
         "メックデータファイル（KOVA.txt）を本体と同じ読み方で調べ、問題を行番号ごとに表示します。\n"
         "\n"
         "  --help     この説明を表示して終わります\n"
         "  --version  名前と版を表示して終わります\n"
         "  --         オプションの終わり（「-」で始まる名前のファイルを調べるとき）\n"
         "\n"
         "終了コード：0 問題なし（何も表示しません）、1 問題あり、\n"
         "            2 呼び方の誤りか、ファイルを読めないとき\n";
}

std::string VersionText() { return std::string("kova-check ") + RK_VERSION + "\n"; }

}  // namespace rk
