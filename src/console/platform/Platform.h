#pragma once
// Creates the window and its controls from layout rows, and shows the
// message box. The form asks for every control through this interface, so it
// runs the same in memory, on Qt widgets and on the web page.

#include <optional>
#include <string>
#include <vector>

#include "console/platform/Controls.h"
#include "console/platform/Speech.h"

namespace rk {

enum class FontStyle {
  Default,      // the window's default font
  Bold9pt,      // the Japanese gothic face, bold, 9 pt
  Bold11_25pt,  // the Japanese gothic face, bold, 11.25 pt
};

// Layout units: 1/1440 inch, so 15 make one pixel at 96 dpi (one logical
// pixel of the toolkit, one CSS pixel of the page).
constexpr int kTwipsPerPixel = 15;
constexpr int PixelsOfTwips(int twips) { return twips / kTwipsPerPixel; }

// Places and sizes are in twips (15 to a pixel at 96 dpi), measured from the
// top-left corner of the container's client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct WindowSpec {
  std::string name;   // object name, "frmMData"
  Text caption;       // title bar
  int clientWidth = 0;   // twips
  int clientHeight = 0;  // twips
  int storedLeft = 0;    // twips; the position the window is laid out with
  int storedTop = 0;
};

// Where the lines of a control's text stand, in twips: each on a row
// `height` high, each next row `pitch` below the one before. None where both
// are 0.
struct TextRows {
  int height = 0;
  int pitch = 0;
};

struct ControlSpec {
  std::string name;          // object name, such as "cboMData(3)"
  Rect place;                // twips, from the container's corner
  Frame* container = nullptr;  // nullptr: the window itself
  Text caption;              // labels, buttons, frames; empty elsewhere
  FontStyle font = FontStyle::Default;
  std::optional<Colour> backColour;  // unset: the platform's default
  bool enabled = true;
  // Spoken name for a screen reader where no label is tied to the control.
  Text accessibleName;
  // A label whose every new caption a screen reader speaks when it is set,
  // as a live region would.
  bool spoken = false;
  // Labels, frames' titles and list boxes: the rows their lines stand on.
  TextRows rows;
};

// A line from (x1, y1) to (x2, y2), in twips of the window's client area,
// drawn with a pen `pen` twips wide.
struct LineSpec {
  std::string name;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen = 0;
};

// The box a line is drawn in: from its upper left end point, one pen wider
// and higher than the distance between its ends, so that the end point is
// drawn too.
Rect LineBox(const LineSpec& line);
// The line as a control: its name, placed on its box.
ControlSpec SpecOfLine(const LineSpec& line);

class Platform {
 public:
  virtual ~Platform() = default;

  // One window per platform; controls are created inside it and live as long
  // as the platform does.
  virtual Window& CreateWindow(const WindowSpec& spec) = 0;
  virtual DropDownList& CreateDropDownList(const ControlSpec& spec) = 0;
  virtual ListBox& CreateListBox(const ControlSpec& spec) = 0;
  virtual TextField& CreateTextField(const ControlSpec& spec) = 0;
  virtual Label& CreateLabel(const ControlSpec& spec) = 0;
  virtual CheckBox& CreateCheckBox(const ControlSpec& spec) = 0;
  virtual PushButton& CreatePushButton(const ControlSpec& spec) = 0;
  virtual Frame& CreateFrame(const ControlSpec& spec) = 0;
  virtual Line& CreateLine(const LineSpec& spec) = 0;

  // Ties a label to the control it names, so a screen reader speaks the
  // label's caption (the current one) for the control.
  virtual void TieLabel(Label& label, Control& control) = 0;
  // Keyboard focus order; disabled and hidden controls are skipped.
  virtual void SetTabOrder(const std::vector<Control*>& order) = 0;

  // Modal box with the stop icon and one OK button, titled with the
  // application's title; returns when the user has closed it.
  virtual void ShowStopMessage(const Text& text) = 0;

 protected:
  // What `control` makes heard goes to `speech`, the platform's.
  static void TellTo(Control& control, Speech& speech) { control.speech_ = &speech; }
};

}  // namespace rk
