#pragma once
// The page's DOM as the web platform sees it: functions of WebDom.js, each
// taking an element handle and plain numbers or UTF-8 texts. The DOM side
// knows elements and events, and nothing of mechs; what a control holds,
// what the player may do with it and what a screen reader hears is decided
// in C++, and the script applies it.

namespace rk::web {

using Handle = int;

// What the page's elements report. The script knows each by its name, which
// the platform hands it with the number at start (rk_dom_name, group
// "event"), as it does the control kinds ("kind") and the fonts ("font").
enum DomEvent : int {
  kEventPick = 1,       // a drop-down list: the player picked entry `arg`, the chosen one too
  kEventSelect = 2,     // a list box: line `arg` became the selected line
  kEventActivate = 3,   // a list box: line `arg` was double-clicked or tapped
  kEventClick = 4,      // a push button was pressed
};

extern "C" {
// The number the program gives the constant `name` of `group`.
void rk_dom_name(const char* group, int groupLength, const char* name, int nameLength, int value);
// The page's colour `name` (the style sheet's custom property "--rk-" name)
// is the CSS colour `css`.
void rk_dom_system_colour(const char* name, int nameLength, const char* css, int cssLength);
// The page's own text `name` is `text`: "close", the caption of the button
// that closes a touch panel.
void rk_dom_page_text(const char* name, int nameLength, const char* text, int textLength);

Handle rk_dom_window(const char* name, int nameLength, const char* caption, int captionLength,
                     int width, int height);
void rk_dom_window_show(Handle window);
// Takes the window off the page and says `ended` in its place.
void rk_dom_window_unload(Handle window, const char* ended, int endedLength);
// Places are CSS pixels at scale 1, from the container's corner. `kind` is a
// ControlKind, `font` a FontStyle; a text's lines stand on rows `rowHeight`
// high, `rowPitch` apart (0: as the page sets them).
Handle rk_dom_create(int kind, const char* name, int nameLength, Handle container, int left,
                     int top, int width, int height, int font, const char* text, int textLength,
                     int rowHeight, int rowPitch);
// A line drawn `pen` pixels wide in its box, between two points of the box.
Handle rk_dom_line(const char* name, int nameLength, Handle window, int left, int top, int width,
                   int height, int x1, int y1, int x2, int y2, int pen);
void rk_dom_set_visible(Handle element, int visible);
// How far the player reaches the element: not at all unless `enabled`;
// `readOnly`, it keeps the focus but does not change.
void rk_dom_set_reach(Handle element, int enabled, int readOnly);
// Whether the element has the keyboard focus, in the page that has it.
int rk_dom_has_focus(Handle element);
// Colours are CSS colour texts.
void rk_dom_set_colours(Handle element, const char* back, int backLength, const char* fore,
                        int foreLength);
// A text field's value, or the text an element shows.
void rk_dom_set_text(Handle element, const char* text, int length);
// A malloc'ed UTF-8 text the caller frees; its length in `length`.
char* rk_dom_get_text(Handle element, int* length);
void rk_dom_set_checked(Handle element, int checked);
int rk_dom_checked(Handle element);
void rk_dom_set_label(Handle element, const char* label, int labelLength);
// What a screen reader says of the element after its name and value; empty
// for none.
void rk_dom_set_description(Handle element, const char* text, int length);
void rk_dom_tie(Handle label, Handle control);
void rk_dom_tab_order(const Handle* elements, int count);
// What one action made heard, as the window's live region says it.
void rk_dom_announce(const char* text, int length);

// Drop-down lists (the page's own widget, ComboBox.js): how many entries
// there are and which is chosen (-1: none), with that entry's text. The
// widget asks for any other text as it draws it (rk_entry_text), so no list
// hands over all its texts to open or scroll.
void rk_dom_dropdown_entries(Handle element, int count, int index, const char* text, int length);
void rk_dom_dropdown_choose(Handle element, int index, const char* text, int length);

// List boxes: the page keeps no lines of its own. It hears that a list was
// emptied or that its lines changed, and asks the program for the count
// (rk_list_sync) and for the texts of the rows it draws (rk_list_lines),
// once the event that changed them has been handled.
void rk_dom_list_clear(Handle element);
void rk_dom_list_changed(Handle element);
void rk_dom_list_select(Handle element, int index);

void rk_dom_stop_message(const char* title, int titleLength, const char* text, int textLength);
void rk_dom_reset();
}

}  // namespace rk::web
