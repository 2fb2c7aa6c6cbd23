#pragma once
// The keyboard game's step table, tests/a11y/keyboard-game.tsv, as the C++
// runners read it: the in-memory keyboard model and Qt's. The file's own
// comments say what each column means.

#include <string>
#include <vector>

namespace rk::test {

// One item of a step's checks: "colour cboWeapon(0) = red", "line lstBody(0) 2 = 2：センサー".
struct GameCheck {
  std::string kind;
  std::string control;  // empty where the kind names none
  int line = 0;         // from 1; 0 where the kind has none
  std::string text;     // what follows " = "
};

struct GameStep {
  int fileLine = 0;
  std::string step;
  std::vector<std::string> keys;  // one entry per press
  std::string at;                 // empty where the step says nothing of it
  std::string name;
  std::string value;
  std::string said;
  std::vector<std::string> never;
  std::vector<GameCheck> checks;
  // Whether the keyboard came to `at` in this step, and whether the value
  // there is not the one the step before left.
  bool moved = false;
  bool changed = false;

  // "keyboard-game.tsv:41: Space reselects", for failure messages.
  std::string Where() const;
};

// The steps `runner` ("memory", "qt") plays, in order, with its own keys.
// Throws std::runtime_error when the table cannot be read or a row is broken.
std::vector<GameStep> KeyboardGameSteps(const std::string& runner);

// Where a Tab ("Tab") or Shift+Tab ("shift+Tab") from `from` goes on the
// round of a "tabs" check; empty when `from` is not on it or the key is neither.
std::string NextOnRound(const std::string& round, const std::string& from, const std::string& key);

}  // namespace rk::test
