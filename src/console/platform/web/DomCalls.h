#pragma once
// The program's calls to the page's DOM in the program's own types: texts
// cross to the page here, once, as UTF-8 (WebDom.h is the raw boundary).
// Names of elements, groups and colours are ASCII; every other text is the
// program's.

#include <string_view>
#include <vector>

#include "console/platform/Text.h"
#include "console/platform/web/WebDom.h"

namespace rk::web::dom {

void Start();
void Stop();
void Name(std::string_view group, std::string_view name, int value);
void SystemColour(std::string_view name, std::string_view css);
void PageText(std::string_view name, TextView text);

Handle CreateWindow(std::string_view name, TextView caption, int width, int height);
void ShowWindow(Handle window);
void UnloadWindow(Handle window, TextView ended);
void AttachWindow(Handle window);
void DropWindow(Handle window);

// Places and sizes in CSS pixels at scale 1, from the container's corner.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
Handle CreateControl(int kind, std::string_view name, Handle container, const Box& box, int font,
                     TextView caption, int rowHeight, int rowPitch);
// A line `pen` pixels wide in its box, from (x1, y1) to (x2, y2) of the box.
Handle CreateLine(std::string_view name, Handle container, const Box& box, int x1, int y1, int x2, int y2,
                  int pen);

void SetVisible(Handle element, bool visible);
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
void Announce(TextView text);
void DropDownEntries(Handle element, int count, int index, TextView shown);
void DropDownChoose(Handle element, int index, TextView shown);
void ListClear(Handle element);
void ListChanged(Handle element);
void ListSelect(Handle element, int index);
void StopMessage(TextView title, TextView text);

// The answer to what the page is asking, as texts: added one by one, then
// sent in one crossing.
class TextsAnswer {
 public:
  void Add(TextView text);
  void Send() const;

 private:
  std::string utf8_;
  std::vector<unsigned> ends_;
  unsigned units_ = 0;
};

}  // namespace rk::web::dom
