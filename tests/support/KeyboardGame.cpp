/*
 * Turns the tab-separated table into the steps that one runner plays. KeyboardGameSteps takes the
 * first line that is neither empty nor a # comment as the headings, then looks up the cells of
 * each later row by heading and hands the keys and checks to Presses and ParseCheck. The last
 * known place and value of the keyboard are carried from row to row to work out moved and changed,
 * so rows have to be read in file order. A bad key or an empty check ends the reading with an
 * exception that names the line.
 */
#include "support/KeyboardGame.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace rk::test {
namespace {

const char kTable[] = RK_SOURCE_DIR "/tests/a11y/keyboard-game.tsv";

// Empty text gives no parts, so an empty "checks" cell makes no checks. Otherwise empty pieces are
// kept, which holds the cells of a row under their headings.
std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size()) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "Down*3" is three presses of Down.
std::vector<std::string> Presses(const std::string& keys, int fileLine) {
  std::vector<std::string> presses;
  for (const std::string& word : Words(keys)) {
    const std::size_t star = word.find('*');
    int times = 1;
    // In "Down*3" the star is at 4, so atoi reads 3 and substr(0, 4) leaves "Down". "Down*" and
    // "Down*x" both read as 0 and throw.
    if (star != std::string::npos) {
      times = std::atoi(word.c_str() + star + 1);
      if (times <= 0) throw std::runtime_error("keyboard-game.tsv:" + std::to_string(fileLine) + ": bad key " + word);
    }
    presses.insert(presses.end(), static_cast<std::size_t>(times), word.substr(0, star));
  }
  return presses;
}

GameCheck ParseCheck(const std::string& item, int fileLine) {
  GameCheck check;
  // Only the first " = " divides the item, so a later one stays in the text. Without one, substr
  // up to npos takes the whole item as words.
  const std::size_t equals = item.find(" = ");
  std::vector<std::string> words = Words(item.substr(0, equals));
  if (equals != std::string::npos) check.text = item.substr(equals + 3);
  if (words.empty()) throw std::runtime_error("keyboard-game.tsv:" + std::to_string(fileLine) + ": empty check");
  check.kind = words[0];
  if (words.size() > 1) check.control = words[1];
  if (words.size() > 2) check.line = std::atoi(words[2].c_str());
  return check;
}

}  // namespace

std::string GameStep::Where() const { return "keyboard-game.tsv:" + std::to_string(fileLine) + ": " + step; }

std::vector<GameStep> KeyboardGameSteps(const std::string& runner) {
  std::ifstream in(kTable);
  if (!in) throw std::runtime_error(std::string("cannot read ") + kTable);
  std::map<std::string, std::size_t> column;
  std::vector<GameStep> steps;
  std::string at, value;  // where the steps so far left the keyboard
  int fileLine = 0;
  for (std::string line; std::getline(in, line);) {
    ++fileLine;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Split(line, "\t");
    if (column.empty()) {
      for (std::size_t i = 0; i < cells.size(); ++i) column[cells[i]] = i;
      continue;
    }
    const auto cell = [&](const std::string& heading) {
      const auto it = column.find(heading);
      if (it == column.end()) throw std::runtime_error(std::string(kTable) + " has no column " + heading);
      return it->second < cells.size() ? cells[it->second] : std::string();
    };
    bool leftOut = false;
    for (const std::string& note : Split(cell("not"), "; ")) {
      leftOut = leftOut || note.rfind(runner + ":", 0) == 0 || note.rfind("desktop:", 0) == 0;
    }
    // Skipped before at and value are updated, so the next step is compared with the last one this
    // runner really plays.
    if (leftOut) continue;

    GameStep step;
    step.fileLine = fileLine;
    step.step = cell("step");
    step.keys = Presses(cell("keys"), fileLine);
    step.said = cell("said");
    step.never = Split(cell("never"), "; ");
    for (const std::string& item : Split(cell("checks"), "; ")) step.checks.push_back(ParseCheck(item, fileLine));
    step.at = cell("at");
    step.name = cell("name");
    step.value = cell("value");
    // A step that names no place leaves both flags false and the remembered place and value
    // untouched; the next step that names one is compared across it.
    if (!step.at.empty()) {
      step.moved = steps.empty() || step.at != at;
      step.changed = !step.moved && step.value != value;
      at = step.at;
      value = step.value;
    }
    steps.push_back(step);
  }
  if (steps.empty()) throw std::runtime_error(std::string(kTable) + " holds no steps");
  return steps;
}

std::string NextOnRound(const std::string& round, const std::string& from, const std::string& key) {
  const std::vector<std::string> names = Words(round);
  const auto it = std::find(names.begin(), names.end(), from);
  if (it == names.end() || (key != "Tab" && key != "shift+Tab")) return {};
  const std::size_t i = static_cast<std::size_t>(it - names.begin());
  // The size is added before 1 is taken off because an unsigned 0 - 1 would wrap: of three names,
  // shift+Tab from the first gives (0 + 3 - 1) % 3 = 2, the last.
  return key == "Tab" ? names[(i + 1) % names.size()] : names[(i + names.size() - 1) % names.size()];
}

}  // namespace rk::test
