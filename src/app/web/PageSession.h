#pragma once
// The page's side of keeping the sheet for the tab's life (page.js and
// PageSession.js): the roster's bytes, the tab's own storage, which the
// browser keeps for the tab alone and drops with it, the digest of the data
// file, and the notice above the window. Texts are UTF-8.

extern "C" {
// The roster's bytes, malloc'ed, the caller frees them; their count in
// `length`. nullptr when the page has no roster.
char* rk_session_roster(int* length);
// The SHA-256 of the roster's bytes, as 64 lowercase hexadecimal digits;
// malloc'ed, the caller frees it. Empty when nothing can be kept in this
// tab: no data file, a browser that makes no digest for this
// page (one not served securely), or no storage for the tab.
char* rk_session_digest();
// What the tab keeps of the sheet, malloc'ed, or nullptr for nothing.
char* rk_session_read();
// Keeps `text` in place of what was kept, or nothing when `length` is 0;
// 0 when the tab's storage refused it.
int rk_session_write(const char* text, int length);
// Forgets all the page keeps in the tab: the sheet, and a dropped roster.
void rk_session_forget();
// The one-line notice above the window; an empty text takes it away.
void rk_page_notice(const char* text, int length);
// A mark on the page's timeline, for its benchmark.
void rk_page_mark(const char* name, int length);
}
