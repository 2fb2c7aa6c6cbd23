// What one browser or one screen reader needs differently, in one place.
// Each entry says why it is there and which test fails without it; the
// widgets read them from here and hold no such case of their own.

// What a screen reader is told beyond the control it is on (the live
// region) is said this many ms after the action: "選択" redraws the whole
// sheet, and Orca drops the changes of a live region that reach it in the
// middle of such a flood of events. Test: the 選択 and 再選択 steps of both
// page Orca games.
export const announcePause = 100;

// A text the live region holds already gives way to a blank (a no-break
// space, which a screen reader says as nothing) until the pause is over:
// set again as it stands, the text changes nothing in Chromium's tree, and
// Orca takes a text that comes in as the last one for the same message; a
// region made anew instead has Orca in Firefox name the list once more.
// Tests: tests/web/screen-reader.test.mjs "the live region says a text again
// by changing again", and the keyboard game's second Return on a hit line.
export const announceBlank = '\u00a0';

// A locked number field reached by Tab keeps its text unselected: a screen
// reader speaks a selection with the field and again on leaving it. Test:
// the keyboard game's locked fields, which the Orca check fails when heard
// as "selected".
export function unselectLockedField(field) {
  if (field.readOnly) field.setSelectionRange(0, 0);
}

// Firefox tells a screen reader of each line a list redraws with three
// events (the line's text gone, its new text, its name), and Orca's flood
// guard drops events once fifty wait: "選択" and "再選択" redraw 14 and 17
// lines of the slot lists. Lists that redraw together, at least this many
// in one container, are drawn with their container off the page and put
// back: the container gone and come are four events, whatever it holds.
// Test: the 選択 and 再選択 steps of the page's Orca game in Firefox
// (tests/a11y/orca_game.py --page firefox), which a flood line fails.
export const listsDrawnAside = 2;

// Firefox tells a screen reader of each drop-down list that changes with up
// to four events (its option gone, the text of it, its description), and
// "再選択" changes the eleven tracks at once. A run of drop-down lists of
// which at least this many change in one task is changed off the page and
// put back (ControlRuns.js): four events, whatever changed. Test: the 再選択
// step of the page's Orca game in Firefox (tests/a11y/orca_game.py --page
// firefox), which a flood line fails.
export const controlsChangedAside = 3;

// A list with no lines holds one empty group, which is no line: Orca reads a
// focused list's first child to count its lines, and says nothing at all of
// a list that has none. Test: tests/web/screen-reader.test.mjs "an empty
// list holds one group and no line", and the keyboard game's Tab onto the
// empty weapons list.
export const emptyListRole = 'group';

// The notice that the program has ended takes the keyboard from the window
// that goes, as a dialog named with its text (Orca reads a plain text that
// takes the keyboard as a move of its own place, and says nothing); and it
// stands before the window's place, not in it: Orca, told that the window
// went before it is told where the keyboard went, looks for its own place in
// what held the window and after it, and one found there would be its place
// without a word, with nothing new to say when the keyboard comes. Tests:
// tests/web/screen-reader.test.mjs "the notice that the program has ended
// takes the keyboard", and the last step of both page Orca games.
export function placeEndedNotice(notice, stage) {
  notice.setAttribute('role', 'dialog');
  notice.setAttribute('aria-label', notice.textContent);
  notice.tabIndex = -1;
  if (stage === document.body) stage.appendChild(notice);
  else stage.parentNode.insertBefore(notice, stage);
  notice.focus({ preventScroll: true });
}

// The room a scroll bar takes at a box's right edge, measured once: its
// width where it takes room inside the box; where it overlays the content,
// the band in which it takes the pointer from what lies under it
// (WebKitGTK's takes some 20 px, over half a narrow list's rows, and a click
// there scrolls a page instead of picking). Test:
// tests/web/combobox.test.mjs "a click anywhere an option shows under the
// face picks it, on a narrow list too".
let barWidth = -1;
const PROBE_WIDTH = 100;
export function scrollBarBand(layer) {
  if (barWidth >= 0) return barWidth;
  const probe = document.createElement('div');
  layer.appendChild(probe);
  probe.style.cssText = 'position:fixed;left:0;top:0;width:' + PROBE_WIDTH + 'px;height:40px;' +
    'overflow-x:hidden;overflow-y:scroll;opacity:0;z-index:2147483647;border:0;margin:0;padding:0';
  const content = document.createElement('div');
  content.style.height = '200px';
  probe.appendChild(content);
  barWidth = probe.offsetWidth - probe.clientWidth;
  if (barWidth === 0 && document.elementFromPoint(PROBE_WIDTH - 1, 20) === probe) {
    // The band is whole at the right edge: its left end found by halves.
    let inside = 0;
    let onBar = PROBE_WIDTH - 1;
    while (onBar - inside > 1) {
      const x = (inside + onBar) >> 1;
      if (document.elementFromPoint(x, 20) === probe) onBar = x; else inside = x;
    }
    barWidth = PROBE_WIDTH - onBar;
  }
  probe.remove();
  return barWidth;
}

// A popup's font size is kept to hundredths of a pixel, so that faces of
// different widths, whose scales differ in their last digits, share one:
// WebKitGTK looks a font up anew at each size, for tens of milliseconds. And
// the popups' font is looked up ahead once the page has settled, so that
// the first list opened does not wait for it. Figure: make web-bench's
// "open a list until painted" in WebKitGTK.
export function popupFontSize(size) {
  return Math.round(size * 100) / 100;
}
export const fontWarmDelayAfterResize = 250;
