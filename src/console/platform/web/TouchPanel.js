// What a finger acts on: panels of targets at least 44 CSS px square, out of
// the sheet, whatever the sheet's scale. The sheet is the laid-out window
// scaled to the viewport; on a phone its lines are 7 px tall, far below what
// a finger hits for sure, and a double tap on the wrong one would mark a
// hit. So a finger's tap on a control opens a panel of that control, large
// enough to see what the next tap will do, and only a tap in the panel acts.
//
// Shared by the drop-down list (ComboBox.js), whose popup becomes a panel of
// large rows by touch, and by the list boxes (ListBox.js) and push buttons,
// which open the modal panel here: a dialog with a list of large rows, or
// one large button, and a button that closes it. It knows no text of its
// own: every caption and line comes from its caller.

import { clamp, make, now, pageLayer } from './Helpers.js';
import { Action, Mode, getActionFromKey, getUpdatedIndex, isMove } from './ListKeys.js';
import {
  DOUBLE_TAP, LIST_ROWS, MARGIN, PANEL_FONT, PANEL_ROWS, PANEL_WIDTH, TAP_REACH, TAP_SLOP, TOUCH_ROW,
} from './TouchMeasures.js';
import { VirtualRows } from './VirtualRows.js';
import './TouchPanel.css';

// The tallest list drawn to scale: engines cap an element's height (Firefox
// near 17.9 million px), and a list of 833,333 lines of 44 px is 36.7
// million.
const MOST_HEIGHT = 1000000;

// A finger, or a pen, which is as coarse on a sheet of 7-px lines.
export function byFinger(pointerType) {
  return pointerType === 'touch' || pointerType === 'pen';
}

export function coarsePointer() {
  return !!(window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
}

// The visible part of the page, in the layout viewport's px: a pinch-zoomed
// page shows only some of it.
export function viewport() {
  const view = window.visualViewport;
  return view
    ? { left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height }
    : { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
}

// Calls `changed` while the viewport resizes or scrolls; the answer stops it.
export function watchViewport(changed) {
  const view = window.visualViewport;
  window.addEventListener('resize', changed);
  if (view) {
    view.addEventListener('resize', changed);
    view.addEventListener('scroll', changed);
  }
  return () => {
    window.removeEventListener('resize', changed);
    if (view) {
      view.removeEventListener('resize', changed);
      view.removeEventListener('scroll', changed);
    }
  };
}

// The size of an element's text as the player sees it, through the
// sheet's scale.
export function shownFontSize(element) {
  const rect = element.getBoundingClientRect();
  const scale = element.offsetWidth ? rect.width / element.offsetWidth : 1;
  return (parseFloat(getComputedStyle(element).fontSize) || 12) * scale;
}

// A panel's text and rows for text of `fontSize` px on the screen.
export function metrics(fontSize) {
  const size = Math.max(fontSize || 0, PANEL_FONT);
  return { fontSize: size, rowHeight: Math.max(TOUCH_ROW, Math.round(size * 2)) };
}

// A panel at least as wide as its control, and never wider than the view.
export function panelWidth(controlWidth, wanted) {
  return Math.min(Math.max(controlWidth, wanted || PANEL_WIDTH), viewport().width - 2 * MARGIN);
}

// Where a popup of `rows` rows of `rowHeight` px and `chrome` px besides
// (borders, title, buttons) goes beside the control at `rect`: below it
// where it fits, else on the side with more room, fewer rows where fewer
// fit there; with `overlap`, as many rows as the whole view holds, over
// the control when neither side has room. Always inside the view.
// Answers { top, rows, height }.
export function placeNear(rect, rowHeight, rows, chrome, overlap) {
  const view = viewport();
  const low = view.top + MARGIN;
  const high = view.top + view.height - MARGIN;
  let height;
  let top;
  if (overlap) {
    if (rows > 0) rows = clamp(Math.floor((high - low - chrome) / rowHeight), 1, rows);
    height = rows * rowHeight + chrome;
    if (rect.bottom + height <= high) top = rect.bottom;
    else if (rect.top - height >= low) top = rect.top - height;
    else top = rect.top + rect.height / 2 - height / 2;
  } else {
    const fitBelow = Math.floor((high - rect.bottom - chrome) / rowHeight);
    const fitAbove = Math.floor((rect.top - low - chrome) / rowHeight);
    const below = fitBelow >= rows || fitBelow >= fitAbove;
    rows = clamp(Math.min(rows, below ? fitBelow : fitAbove), 1, rows);
    height = rows * rowHeight + chrome;
    top = below ? rect.bottom : rect.top - height;
  }
  return { top: clamp(top, low, high - height), rows, height };
}

// Where a panel of `rows` rows of `rowHeight` px and `chrome` px besides
// goes on a screen held upright (a phone's in portrait): in the free part of
// the view, above or below the control and its neighbours (a control's
// height of room on each side), where there is more room, with as many rows
// as fit there, so that the player sees what was tapped beside what the
// panel offers. Null where the view is wider than tall, or where neither
// side has room for a row.
export function placeClear(rect, rowHeight, rows, chrome) {
  const view = viewport();
  if (view.height <= view.width) return null;
  const low = view.top + MARGIN;
  const high = view.top + view.height - MARGIN;
  const clearTop = rect.top - rect.height;
  const clearBottom = rect.bottom + rect.height;
  const below = high - clearBottom >= clearTop - low;
  const room = below ? high - clearBottom : clearTop - low;
  if (room < chrome + (rows > 0 ? rowHeight : 0)) return null;
  const fit = rows > 0 ? clamp(Math.floor((room - chrome) / rowHeight), 1, rows) : 0;
  const height = fit * rowHeight + chrome;
  return { top: below ? clearBottom : clearTop - height, rows: fit, height };
}

// The left edge of a popup `width` px wide under the control at `rect`.
export function leftNear(rect, width) {
  const view = viewport();
  let x = rect.left;
  if (x + width > view.left + view.width - MARGIN) x = view.left + view.width - MARGIN - width;
  return Math.max(x, view.left + MARGIN);
}

// Which presses and clicks on a panel are a finger's taps to act on: not
// one that panned the panel, nor one of the gesture that opened it (the
// second tap of a double tap on the sheet lands on the panel it opened).
// A click with no finger's press behind it (a mouse, a key, an assistive
// technology) is taken as it comes.
export class Taps {
  constructor(scroller) {
    this.scroller = scroller || null;
    this.press = null;
    this.shownAt = -Infinity;
  }

  shown() {
    this.shownAt = now();
    this.press = null;
  }

  down(event) {
    if (!byFinger(event.pointerType)) {
      this.press = null;
      return;
    }
    this.press = {
      x: event.clientX, y: event.clientY, moved: false,
      early: now() - this.shownAt < DOUBLE_TAP,
      scrollTop: this.scroller ? this.scroller.scrollTop : 0,
    };
  }

  move(event) {
    const press = this.press;
    if (press && Math.abs(event.clientX - press.x) + Math.abs(event.clientY - press.y) > TAP_SLOP) press.moved = true;
  }

  // Whether the click that ends the press acts; each press answers once.
  taken() {
    const press = this.press;
    this.press = null;
    if (!press) return true;
    const scrolled = this.scroller && Math.abs(this.scroller.scrollTop - press.scrollTop) > 1;
    return !press.moved && !press.early && !scrolled;
  }
}

// The kind of pointer that last pressed `element`: a click after a finger's
// press is a tap, which opens a panel; any other acts at once.
export class Presses {
  constructor(element) {
    this.kind = null;
    element.addEventListener('pointerdown', (event) => { this.kind = event.pointerType; }, true);
  }

  // The browser's mouse events after a tap come from the finger too.
  byFinger() { return byFinger(this.kind); }

  tapped(click) { return click.detail !== 0 && byFinger(this.kind); }
}

// --- the modal panel --------------------------------------------------------

let openPanel = null;
let serial = 0;

// options.control: the control tapped, where the panel opens and where
//   the focus goes back;
// options.title: the panel's name, shown above a list;
// options.closeCaption: the caption of the button that closes it;
// options.list (a list panel): count(), texts(first, count), selected(),
//   start (the line to show first), onSelect(index), onActivate(index);
// options.action (a button panel): caption, onPress().
// A tap on a line selects it, a double tap or Return activates it; a tap
// on the action presses it; a tap outside, Escape or the close button
// closes the panel and does nothing else.
class Panel {
  constructor(options) {
    this.options = options;
    this.control = options.control;
    this.list = options.list || null;
    this.id = 'rk-touch-panel-' + (++serial);
    this.finished = false;
    this.lastTap = null;

    const dialog = this.dialog = make('dialog', 'rk-touch-panel');
    dialog.id = this.id;
    const style = getComputedStyle(this.control);
    const sizes = metrics(shownFontSize(this.control));
    this.rowHeight = sizes.rowHeight;
    dialog.style.fontFamily = style.fontFamily;
    dialog.style.fontSize = sizes.fontSize + 'px';
    dialog.style.setProperty('--rk-tp-row', this.rowHeight + 'px');

    if (this.list) {
      const title = make('div', 'rk-tp-title', dialog);
      title.id = this.id + '-title';
      title.textContent = options.title || '';
      dialog.setAttribute('aria-labelledby', title.id);
      const scroller = this.scroller = make('div', 'rk-tp-list', dialog);
      scroller.id = this.id + '-list';
      scroller.setAttribute('role', 'listbox');
      scroller.setAttribute('aria-labelledby', title.id);
      scroller.tabIndex = 0;
      this.rows = new VirtualRows(scroller, {
        classes: { spacer: 'rk-tp-spacer', block: 'rk-tp-block', stray: 'rk-tp-stray' },
        makeRow: () => {
          const row = make('div', 'rk-tp-row');
          row.setAttribute('role', 'option');
          return row;
        },
        items: (first, count) => this.list.texts(first, count),
        draw: (row, index, text) => { row.textContent = text === undefined ? '' : text; },
        mark: (row, index) => {
          const selected = index === this.list.selected() ? 'true' : 'false';
          if (row.getAttribute('aria-selected') !== selected) row.setAttribute('aria-selected', selected);
          row.classList.toggle('rk-tp-current', index === this.current);
        },
        mostHeight: MOST_HEIGHT,
      });
      this.count = Math.max(0, this.list.count());
      this.current = clamp(this.list.start === undefined ? 0 : this.list.start, 0, Math.max(0, this.count - 1));
    }
    const buttons = make('div', 'rk-tp-buttons', dialog);
    if (options.action) {
      const action = this.actionButton = make('button', 'rk-tp-action', buttons);
      action.type = 'button';
      action.id = this.id + '-action';
      action.textContent = options.action.caption;
      dialog.setAttribute('aria-labelledby', action.id);
    }
    const close = this.closeButton = make('button', 'rk-tp-close', buttons);
    close.type = 'button';
    close.id = this.id + '-close';
    close.textContent = options.closeCaption || '';

    this.taps = new Taps(this.scroller);
    this.listeners = [
      [dialog, 'pointerdown', (event) => this.taps.down(event)],
      [dialog, 'pointermove', (event) => this.taps.move(event)],
      [dialog, 'click', (event) => this.onClick(event)],
      // A press on a line or the title leaves the focus where it is, on
      // the list; only the buttons take it.
      [dialog, 'mousedown', (event) => {
        if (event.target !== this.scroller && !event.target.closest('button')) event.preventDefault();
      }],
      // A double-click is two clicks here, each taken as a tap.
      [dialog, 'dblclick', (event) => event.preventDefault()],
      [dialog, 'contextmenu', (event) => event.preventDefault()],
      // Escape: the dialog closes itself.
      [dialog, 'close', () => this.finish()],
    ];
    if (this.list) {
      this.listeners.push([this.scroller, 'scroll', () => this.render()]);
      this.listeners.push([this.scroller, 'keydown', (event) => this.onKeyDown(event)]);
    }
    for (const [target, type, listener] of this.listeners) target.addEventListener(type, listener);

    pageLayer().appendChild(dialog);
    dialog.showModal();
    this.taps.shown();
    this.place(true);
    // The focus comes into the panel: on the list, whose current line a
    // screen reader says; on a button's panel, on the button that closes it,
    // the one that changes nothing.
    (this.list ? this.scroller : close).focus({ preventScroll: true });
    this.stopWatching = watchViewport(() => { if (!this.finished) this.place(false); });
  }

  isOpen() { return !this.finished; }

  // Sizes the panel for the viewport and puts it beside its control; on
  // opening, the line to show first in the middle of the list's view.
  place(opening) {
    const dialog = this.dialog;
    const rect = this.control.getBoundingClientRect();
    let width = panelWidth(rect.width);
    dialog.style.width = width + 'px';
    let rows = 0;
    let chrome = dialog.offsetHeight;
    if (this.list) {
      this.scroller.style.height = '0px';
      chrome = dialog.offsetHeight;
      rows = Math.min(this.count, LIST_ROWS);
    }
    const spot = placeClear(rect, this.rowHeight, rows, chrome) || placeNear(rect, this.rowHeight, rows, chrome, true);
    if (this.list) {
      this.scroller.style.height = spot.rows * this.rowHeight + 'px';
      this.rows.layOut(this.count, this.rowHeight, spot.rows);
      if (opening) this.rows.scrollToRow(this.current - Math.floor((spot.rows - 1) / 2));
      this.render();
      width = this.widthForLines(width);
      dialog.style.width = width + 'px';
    }
    dialog.style.top = spot.top + 'px';
    dialog.style.left = leftNear(rect, width) + 'px';
  }

  // Wide enough for the longest line drawn, as far as the view allows.
  widthForLines(width) {
    let most = 0;
    for (const row of this.rows.block.children) most = Math.max(most, row.scrollWidth - row.clientWidth);
    if (most <= 0) return width;
    return Math.min(width + most + 1, viewport().width - 2 * MARGIN);
  }

  render() {
    if (!this.list || this.finished) return;
    this.rows.render(this.current);
    const active = this.current >= 0 && this.current < this.count ? this.rows.idOf(this.current) : '';
    if (this.scroller.getAttribute('aria-activedescendant') !== active) {
      if (active) this.scroller.setAttribute('aria-activedescendant', active);
      else this.scroller.removeAttribute('aria-activedescendant');
    }
  }

  // The lines or their selection changed: drawn again where they are.
  refresh() {
    if (!this.list || this.finished) return;
    const count = Math.max(0, this.list.count());
    this.rows.changed();
    if (count !== this.count) {
      this.count = count;
      this.current = clamp(this.current, 0, Math.max(0, count - 1));
      this.place(false);
      return;
    }
    this.render();
  }

  // Makes `index` the current line and scrolls it into view.
  moveTo(index) {
    if (!this.count) return;
    this.current = this.rows.bring(index);
    this.render();
  }

  rowOf(target) {
    return target === this.dialog ? -1 : this.rows.rowOf(target);
  }

  onClick(event) {
    if (!this.taps.taken() || this.finished) return;
    const target = event.target;
    if (target === this.closeButton) {
      this.close();
      return;
    }
    if (target === this.actionButton) {
      const press = this.options.action.onPress;
      this.close();
      press();
      return;
    }
    if (target === this.dialog) {
      // A tap on the backdrop outside the panel closes it.
      const box = this.dialog.getBoundingClientRect();
      const outside = event.clientX < box.left || event.clientX >= box.right ||
                      event.clientY < box.top || event.clientY >= box.bottom;
      if (outside) this.close();
      return;
    }
    const row = this.list ? this.rowOf(target) : -1;
    if (row < 0) return;
    const tap = { row, time: now(), x: event.clientX, y: event.clientY };
    const last = this.lastTap;
    if (last && last.row === row && tap.time - last.time < DOUBLE_TAP &&
        Math.abs(tap.x - last.x) < TAP_REACH && Math.abs(tap.y - last.y) < TAP_REACH) {
      this.lastTap = null;
      this.activate(row);
      return;
    }
    this.lastTap = tap;
    this.current = row;
    this.list.onSelect(row);
    this.refresh();
  }

  // The line is acted on with the focus back on its list, where a screen
  // reader hears what changed.
  activate(row) {
    const act = this.list.onActivate;
    this.close();
    act(row);
  }

  // As on the sheet's list: the keys move the selected line, Return acts
  // on the current one, Space changes nothing.
  onKeyDown(event) {
    const action = getActionFromKey(event, Mode.List);
    if (!action) return;
    event.preventDefault();
    if (action === Action.Activate) {
      if (this.count) this.activate(this.current);
      return;
    }
    if (!isMove(action) || !this.count) return;
    this.moveTo(getUpdatedIndex(this.current, this.count, action, Math.max(1, this.viewRows() - 1)));
    this.list.onSelect(this.current);
    this.refresh();
  }

  viewRows() {
    return this.rows.viewRows;
  }

  close() {
    if (this.finished) return;
    if (this.dialog.open) this.dialog.close();
    this.finish();
  }

  // Gone from the page, and the focus back on the control tapped.
  finish() {
    if (this.finished) return;
    this.finished = true;
    if (openPanel === this) openPanel = null;
    this.stopWatching();
    for (const [target, type, listener] of this.listeners) target.removeEventListener(type, listener);
    this.dialog.remove();
    if (this.control.isConnected) this.control.focus({ preventScroll: true });
  }
}

// Opens the modal panel of a control (see Panel above), closing any other;
// answers it, with refresh(), close() and isOpen().
export function openTouchPanel(options) {
  if (openPanel) openPanel.close();
  openPanel = new Panel(options);
  return openPanel;
}

// The panel open now, or null.
export function currentTouchPanel() {
  return openPanel;
}

export function closeTouchPanel() {
  if (openPanel) openPanel.close();
}
