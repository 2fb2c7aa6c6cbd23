#pragma once
// The page's side of the lance (page.js, LanceStore.js, SheetStrip.js, and
// LancePage.js, the bridge): what this device keeps of the lance the page
// took for its tab, read at start and written as the sheets change; the
// strip of sheet tabs above the window; the notice line; the digest of the
// page's own data file. Texts are UTF-8; malloc'ed answers are the caller's
// to free.

extern "C" {
// The SHA-256 of the page's own KOVA.txt, as 64 lowercase
// hexadecimal digits. Empty when nothing can be kept on this page: no data
// file, a browser that makes no digest for this page (one not served
// securely), or no storage for the page.
char* rk_lance_page_digest();
// Whether this device refused to keep anything for the page (its storage
// full, or refused, as in a private window): 1, and the game goes on unkept.
int rk_lance_refused();
// The sheets the page took for this tab, as kept, in the strip's order: how
// many, each one's number and text, and the number of the one shown (-1:
// none kept).
int rk_lance_kept_count();
int rk_lance_kept_id(int index);
char* rk_lance_kept_text(int index);
// The tab's text the sheet had when it was last kept, for its tab until it
// is built again.
char* rk_lance_kept_label(int index);
int rk_lance_kept_shown();
// The bytes of the roster a sheet reads at its start: the dropped roster of
// that digest, or the page's own KOVA.txt for an empty one; their count in
// `size`. nullptr when the page has no such roster.
char* rk_lance_roster(const char* digest, int length, int* size);
// Whether the page holds the dropped roster of that digest.
int rk_lance_has_roster(const char* digest, int length);
// The digest of the roster just dropped on the page; malloc'ed.
char* rk_lance_dropped_digest();
// The digest of a dropped roster the page's storage would not take; the
// sheets played on it cannot be kept either.
char* rk_lance_lost_roster();

// What is kept of sheet `id`, the whole of it, with its tab's text and the
// roster it was played on (a dropped one's digest, empty for the page's own).
void rk_lance_keep_sheet(int id, const char* text, int length, const char* label, int labelLength,
                         const char* roster, int rosterLength);
void rk_lance_forget_sheet(int id);
// The strip's order of the kept sheets, and the one shown.
void rk_lance_keep_order(const int* ids, int count, int shown);
// The last sheet has ended: nothing of the lance is kept.
void rk_lance_forget();

// The strip of sheet tabs: its name and the add button's caption, once;
// then each tab's text and its place among them, and the strip is drawn
// with `count` tabs, `shown` selected (no tabs: the strip goes).
void rk_strip_texts(const char* name, int nameLength, const char* add, int addLength);
void rk_strip_tab(int index, const char* label, int labelLength, const char* place, int placeLength);
void rk_strip_done(int count, int shown);

// The one-line notice above the window; an empty text takes it away.
void rk_page_notice(const char* text, int length);
// A mark on the page's timeline, for its benchmark.
void rk_page_mark(const char* name, int length);
}
