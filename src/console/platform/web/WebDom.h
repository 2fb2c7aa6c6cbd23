#pragma once
// The boundary between the program and the page: the functions of the
// bridge WebDom.js, each taking an element handle and plain numbers or UTF-8
// texts, as pointer and byte length. Only DomCalls.cpp calls them; the rest
// of the program speaks through DomCalls.h, in its own types.

namespace rk::web {

using Handle = int;

extern "C" {
// The page starts afresh, and the page's side learns how to ask the program
// (the exports of WebPlatform.cpp); stop takes every element off the page.
void rk_dom_start();
void rk_dom_stop();
// The program's answer to the question the page is asking: `count` texts,
// end to end in `bytes` bytes of UTF-8 at `utf8`, the k-th ending at UTF-16
// unit `ends[k]` of the whole, as the page's strings count.
void rk_dom_take_texts(const char* utf8, int bytes, const unsigned* ends, int count);
// The number the program gives the constant `name` of `group` ("kind",
// "event", "font"), which the script knows by name only.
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
// A page of several windows shows one at a time: attach puts this one on
// the page, with its popups, in place of the one there, which waits off the
// page as it was; drop takes the window and all its elements away for good.
void rk_dom_window_attach(Handle window);
void rk_dom_window_drop(Handle window);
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
// widget asks for the texts of the rows it draws (rk_entry_texts), so no
// list hands over all its texts to open or scroll.
void rk_dom_dropdown_entries(Handle element, int count, int index, const char* text, int length);
void rk_dom_dropdown_choose(Handle element, int index, const char* text, int length);

// List boxes: the page keeps no lines of its own. It hears that a list was
// emptied or that its lines changed, and asks the program for the count
// (rk_list_sync) and for the texts and places of the rows it draws
// (rk_list_lines), once the event that changed them has been handled.
void rk_dom_list_clear(Handle element);
void rk_dom_list_changed(Handle element);
void rk_dom_list_select(Handle element, int index);

void rk_dom_stop_message(const char* title, int titleLength, const char* text, int textLength);
}

}  // namespace rk::web
