#pragma once
// A player's hands on one implementation of the window platform: the same
// contract tests run through the in-memory actions, and through real mouse
// and keyboard input on Qt widgets or on the web page's elements.

#include <memory>
#include <string>
#include <vector>

#include "console/platform/Platform.h"

namespace rk::test {

class PlayerDriver {
 public:
  virtual ~PlayerDriver() = default;
  virtual Platform& GetPlatform() = 0;

  // Each action does what the player can do; on a control the player cannot
  // reach it changes nothing.
  virtual void Pick(DropDownList& list, int index) = 0;
  virtual void DoubleClick(ListBox& list, int index) = 0;
  // Moves to the line with the arrow keys and presses Return.
  virtual void PressReturn(ListBox& list, int index) = 0;
  virtual void Click(CheckBox& box) = 0;
  virtual void Click(PushButton& button) = 0;
  virtual void Type(TextField& field, const std::string& keys) = 0;

  // What a screen reader speaks for the control.
  virtual Text SpokenName(Control& control) = 0;
  virtual Text SpokenDescription(Control& control) = 0;
  // Whether a screen reader listens; only then are changes spoken.
  virtual bool ScreenReaderListens() = 0;
  // What a screen reader has spoken so far beyond the control it is on.
  virtual std::vector<Text> Announced() = 0;
  // Texts of the stop messages the player has seen and closed so far.
  virtual std::vector<Text> StopMessagesSeen() = 0;
};

using DriverFactory = std::unique_ptr<PlayerDriver> (*)();

struct NamedDriver {
  const char* name;
  DriverFactory make;
};

std::unique_ptr<PlayerDriver> MakeMemoryDriver();
std::unique_ptr<PlayerDriver> MakeQtDriver();
std::unique_ptr<PlayerDriver> MakeWebDriver();

// The implementations this build's contract table runs on.
std::vector<NamedDriver> ContractDrivers();

}  // namespace rk::test
