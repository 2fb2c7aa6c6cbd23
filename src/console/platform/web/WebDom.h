#pragma once
// The page's DOM as the web platform sees it: functions of WebDom.js, each
// taking an element handle and plain numbers or UTF-8 texts. The DOM side
// knows elements and events, and nothing of mechs.

#include <cstdint>

namespace rk::web {

using Handle = int;

// What the page's elements report, kept in step with WebDom.js.
enum DomEvent : int {
  kEventPick = 1,       // a drop-down list: the player chose the element's option `arg`
  kEventEngage = 2,     // a drop-down list is about to open or take keys
  kEventRelease = 3,    // a drop-down list lost the keyboard
  kEventSelect = 4,     // a list box: line `arg` became the selected line
  kEventActivate = 5,   // a list box: line `arg` was double-clicked or tapped
  kEventClick = 6,      // a push button was pressed
};

enum DomKind : int {
  kKindDropDown = 1,
  kKindListBox = 2,
  kKindTextField = 3,
  kKindLabel = 4,
  kKindCheckBox = 5,
  kKindButton = 6,
  kKindFrame = 7,
};

enum DomFont : int { kFontDefault = 0, kFontBold9 = 1, kFontBold11 = 2 };

extern "C" {
Handle rk_dom_window(const char* name, int nameLength, const char* caption, int captionLength,
                     int width, int height);
void rk_dom_window_show(Handle window);
void rk_dom_window_unload(Handle window);
// Places are CSS pixels at scale 1, from the container's corner.
Handle rk_dom_create(int kind, const char* name, int nameLength, Handle container, int left,
                     int top, int width, int height, int font, const char* text, int textLength);
Handle rk_dom_line(const char* name, int nameLength, Handle window, int x1, int y1, int x2, int y2);
void rk_dom_set_visible(Handle element, int visible);
void rk_dom_set_enabled(Handle element, int enabled);
// Colours are CSS colour texts.
void rk_dom_set_colours(Handle element, const char* back, int backLength, const char* fore,
                        int foreLength);
void rk_dom_set_text(Handle element, const char* text, int length);
// A malloc'ed UTF-8 text the caller frees; its length in `length`.
char* rk_dom_get_text(Handle element, int* length);
void rk_dom_set_checked(Handle element, int checked);
int rk_dom_checked(Handle element);
void rk_dom_set_label(Handle element, const char* label, int labelLength);
// What a screen reader says of the element after its name and value; empty
// for none.
void rk_dom_set_description(Handle element, const char* text, int length);
// A label whose every caption is told to a screen reader while the window is
// shown.
void rk_dom_set_spoken(Handle label);
void rk_dom_tie(Handle label, Handle control);
void rk_dom_tab_order(const Handle* elements, int count);

// What the page does for a screen reader beyond the element's own state: a
// focused button speaks its new caption, a focused list box its replaced
// selected line, a spoken label each caption; all that one event says is one
// text in the window's live region. A locked text field stays focusable,
// read-only.

// Drop-down lists: all `count` entries (`offsets` has count + 1 byte offsets
// into `texts`), or only the shown entry while the list is closed.
void rk_dom_select_fill(Handle element, const char* texts, const std::uint32_t* offsets, int count,
                        int index);
void rk_dom_select_show(Handle element, const char* text, int length, int index);
void rk_dom_select_index(Handle element, int index);

void rk_dom_list_clear(Handle element);
void rk_dom_list_add(Handle element, const char* text, int length);
void rk_dom_list_set(Handle element, int index, const char* text, int length);
void rk_dom_list_select(Handle element, int index);

void rk_dom_stop_message(const char* title, int titleLength, const char* text, int textLength);
void rk_dom_reset();
}

}  // namespace rk::web
