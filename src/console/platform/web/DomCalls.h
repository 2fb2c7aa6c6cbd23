#pragma once
// The program's calls to the page's DOM in the program's own types: texts
// cross to the page here, once, as UTF-8 (WebDom.h is the raw boundary).
// Names of elements, groups and colours are ASCII; every other text is the
// program's.
//
// The calls that only tell the page something wait in one batch, which goes
// to the page in one crossing when the program returns to the page (Flush,
// at the end of each of the program's entries), or before the program asks
// the page a question: the page runs them in the order made, and so makes a
// window's elements in one pass. Elements are numbered here, as the page
// numbers them, in the order made from each start on.

#include <string_view>
#include <vector>

#include "console/platform/Text.h"
#include "console/platform/web/WebDom.h"

namespace rk::web::dom {

void Start();
void Stop();
// Sends the waiting batch to the page, which runs it.
void Flush();
// The page's side knows the constant `name` of `group` ("kind", "event",
// "font") by the number the program gives it.
void Name(std::string_view group, std::string_view name, int value);
void SystemColour(std::string_view name, std::string_view css);
void PageText(std::string_view name, TextView text);

Handle CreateWindow(std::string_view name, TextView caption, int width, int height);
void ShowWindow(Handle window);
void UnloadWindow(Handle window, TextView ended);
// A page of several windows shows one at a time: attach puts this one on
// the page, with its popups, in place of the one there, which waits off the
// page as it was; drop takes the window and all its elements away for good.
void AttachWindow(Handle window);
void DropWindow(Handle window);

// Places and sizes in CSS pixels at scale 1, from the container's corner.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// `kind` is a ControlKind, `font` a FontStyle; a text's lines stand on rows
// `rowHeight` high, `rowPitch` apart (0: as the page sets them).
Handle CreateControl(int kind, std::string_view name, Handle container, const Box& box, int font,
                     TextView caption, int rowHeight, int rowPitch);
// A line `pen` pixels wide in its box, from (x1, y1) to (x2, y2) of the box.
Handle CreateLine(std::string_view name, Handle container, const Box& box, int x1, int y1, int x2, int y2,
                  int pen);

void SetVisible(Handle element, bool visible);
// How far the player reaches the element: not at all unless `enabled`;
// `readOnly`, it keeps the focus but does not change.
void SetReach(Handle element, bool enabled, bool readOnly);
bool HasFocus(Handle element);
void SetColours(Handle element, std::string_view back, std::string_view fore);
void SetText(Handle element, TextView text);
Text GetText(Handle element);
void SetChecked(Handle element, bool checked);
bool Checked(Handle element);
void SetLabel(Handle element, TextView label);
void SetDescription(Handle element, TextView description);
void Tie(Handle label, Handle control);
void TabOrder(const std::vector<Handle>& elements);
// What one action made heard, as the window's live region says it.
void Announce(TextView text);
// Drop-down lists (the page's own widget): how many entries there are and
// which is chosen (-1: none), with that entry's text. The widget asks for
// the texts of the rows it draws (rk_entry_texts).
void DropDownEntries(Handle element, int count, int index, TextView shown);
void DropDownChoose(Handle element, int index, TextView shown);
// List boxes: the page keeps no lines of its own. It hears that a list was
// emptied or that its lines changed, and asks for the count and the rows it
// draws once the event that changed them has been handled.
void ListClear(Handle element);
void ListChanged(Handle element);
void ListSelect(Handle element, int index);
void StopMessage(TextView title, TextView text);

// Texts end to end in UTF-8, with where each ends as the page's strings
// count (UTF-16 units), for the page to decode in one go.
class PackedTexts {
 public:
  void Add(std::string_view ascii);
  void Add(TextView text);
  bool Empty() const { return ends_.empty(); }
  const std::string& Utf8() const { return utf8_; }
  const std::vector<unsigned>& Ends() const { return ends_; }

 private:
  std::string utf8_;
  std::vector<unsigned> ends_;
  unsigned units_ = 0;
};

// The answer to what the page is asking, as texts: added one by one, then
// sent in one crossing.
class TextsAnswer {
 public:
  void Add(TextView text) { texts_.Add(text); }
  void Send() const;

 private:
  PackedTexts texts_;
};

}  // namespace rk::web::dom
