#pragma once
// kova-check's command line, read the GNU way: --help and --version answer
// on their own, any other word starting with "-" is an unknown option, and
// "--" ends the options so that a file named like one can still be checked.

#include <string>
#include <vector>

namespace rk {

struct CommandLine {
  enum class Action { Check, Help, Version, Wrong };
  Action action = Action::Wrong;
  std::string path;     // the file to check (Check)
  std::string problem;  // what was wrong with the call (Wrong), in Japanese
};

// `arguments` are those after the program's name.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// What --help prints, one text of several lines ending in a line end.
std::string UsageText();

// What --version prints: the name and the version, with a line end.
std::string VersionText();

}  // namespace rk
