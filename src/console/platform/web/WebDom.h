#pragma once
// The boundary between the program and the page: the functions of the
// bridge WebDom.js. Only DomCalls.cpp calls them; the rest of the program
// speaks through DomCalls.h, in its own types. What the program tells the
// page goes over in batches: one crossing runs many calls of the page's side
// (DomPlatform.js), with all their texts in one block of UTF-8. Only a
// question that the program waits on the answer to crosses on its own.

namespace rk::web {

using Handle = int;

extern "C" {
// The page starts afresh, and the page's side learns how to ask the program
// (the exports of WebPlatform.cpp). `calls`: the names of the calls a batch
// runs, comma-separated, the k-th numbered k.
void rk_dom_start(const char* calls, int callsLength);
// Takes every element off the page.
void rk_dom_stop();
// Runs a batch: `count` words at `words`, each call's number followed by its
// numbers, in order; the texts the calls take, in the same order, are
// `texts` texts end to end in `bytes` bytes of UTF-8 at `utf8`, the k-th
// ending at UTF-16 unit `ends[k]` of the whole, as the page's strings count.
void rk_dom_run(const int* words, int count, const char* utf8, int bytes, const unsigned* ends, int texts);
// The program's answer to the question the page is asking, as texts laid
// out as a batch's.
void rk_dom_take_texts(const char* utf8, int bytes, const unsigned* ends, int count);

// Whether the element has the keyboard focus, in the page that has it.
int rk_dom_has_focus(Handle element);
// A text field's text, malloc'ed UTF-8 the caller frees; its length in
// `length`.
char* rk_dom_get_text(Handle element, int* length);
int rk_dom_checked(Handle element);
}

}  // namespace rk::web
