// The page's list box: lines as options of an ARIA listbox. A click selects
// a line; a double-click, or Return on the current line, activates it. A
// finger's tap opens the list's lines in a touch panel, where a tap selects
// a line and a double tap activates it.
//
// It keeps no lines: its caller keeps them, says when they changed, and
// hands out the rows it draws. A list that shows all its lines has one
// element a line; a longer one draws only the rows in view and a few beyond
// (VirtualRows.js). Whatever changes within one task is drawn once, at its
// end, before the frame is painted.

import { accessibleNameOf, make, setTextOf } from './Helpers.js';
import { Action, Mode, getActionFromKey, getUpdatedIndex, isMove } from './ListKeys.js';
import { emptyListRole, listsDrawnAside } from './Quirks.js';
import { Presses, openTouchPanel } from './TouchPanel.js';
import { VirtualRows } from './VirtualRows.js';

const PAGE = 10;   // lines a page key moves
const BORDER = 2;  // px of border a side, which the box's height includes

// The lists to draw at the end of the task, in the order they changed.
const pending = [];
let drawQueued = false;

function queueDraw(list) {
  if (!list.queued) {
    list.queued = true;
    pending.push(list);
  }
  if (drawQueued) return;
  drawQueued = true;
  queueMicrotask(() => {
    drawQueued = false;
    const lists = pending.splice(0).filter((next) => {
      next.queued = false;
      return !next.destroyed;
    });
    const aside = takenAside(lists);
    for (const next of lists) next.draw();
    for (const { container, parent, before } of aside) parent.insertBefore(container, before);
  });
}

// The containers of lists whose lines change together, taken off the page
// until the lists are drawn (see Quirks.js, listsDrawnAside): each holds at
// least that many of the lists, all short ones (a longer one draws the rows
// it is scrolled to), nothing scrolled (the scroll would go) and not the
// keyboard.
function takenAside(lists) {
  const changing = new Map();
  for (const list of lists) {
    const changed = list.stale;
    list.sync();
    const container = list.element.parentElement;
    if (!container) continue;
    const entry = changing.get(container) || { changed: 0, short: true };
    if (changed) entry.changed += 1;
    entry.short = entry.short && !list.long && list.count <= list.capacity;
    changing.set(container, entry);
  }
  const aside = [];
  for (const [container, { changed, short }] of changing) {
    const parent = container.parentNode;
    if (changed < listsDrawnAside || !short || !parent || container === document.body) continue;
    if (container.contains(document.activeElement)) continue;
    if ([...container.querySelectorAll('*')].some((element) => element.scrollTop || element.scrollLeft)) continue;
    aside.push({ container, parent, before: container.nextSibling });
    parent.removeChild(container);
  }
  return aside;
}

function makeLine() {
  const line = make('div', 'rk-line');
  line.setAttribute('role', 'option');
  line.setAttribute('aria-selected', 'false');
  return line;
}

class ListBox {
  // options:
  //   rowHeight, height: a line's height and the box's, in px at scale 1;
  //   count(): how many lines there are now;
  //   rows(first, count): [text, place] of `count` lines from `first`, the
  //     place being what a screen reader says of where the line stands;
  //   onSelect(line), onActivate(line): what the player did;
  //   closeCaption: the caption of the button that closes its touch panel.
  constructor(element, options) {
    this.element = element;
    this.options = options;
    this.count = 0;
    this.selected = -1;
    this.current = -1;
    this.rowHeight = options.rowHeight > 0 ? options.rowHeight : 12;
    // How many rows the box shows: its height inside its border.
    element.style.borderWidth = BORDER + 'px';
    this.capacity = Math.max(1, Math.floor((options.height - 2 * BORDER) / this.rowHeight));
    // The caller changed the lines since the list looked; it has drawn
    // them as they were in generation `drawn`.
    this.stale = false;
    this.generation = 0;
    this.drawn = -1;
    this.queued = false;
    this.reveal = false;
    this.cleared = false;
    this.destroyed = false;
    this.long = false;
    this.lines = [];     // a short list's line elements
    this.rows = null;    // a long list's rows in view
    this.empty = null;
    element.setAttribute('role', 'listbox');
    this.markEmpty();

    const presses = new Presses(element);
    const lineOf = (target) => {
      for (; target && target !== element; target = target.parentNode) {
        if (typeof target.rkIndex === 'number') return target.rkIndex;
      }
      return -1;
    };
    // The mouse's events that follow a finger's tap act on nothing: the
    // finger acts in the panel its tap opens.
    element.addEventListener('mousedown', (event) => {
      if (presses.byFinger()) return;
      const line = lineOf(event.target);
      if (line >= 0) options.onSelect(line);
    });
    element.addEventListener('dblclick', (event) => {
      if (presses.byFinger()) return;
      const line = lineOf(event.target);
      if (line >= 0) options.onActivate(line);
    });
    element.addEventListener('click', (event) => {
      if (presses.tapped(event)) this.openPanel(lineOf(event.target));
    });
    // On taking the focus the list has a current line, the selected one or
    // else its first, so that a screen reader can say where the player is.
    element.addEventListener('focus', () => {
      this.sync();
      if (this.current >= 0 && this.current < this.count) return;
      this.setCurrent(this.selected >= 0 ? this.selected : 0);
    });
    element.addEventListener('keydown', (event) => this.onKeyDown(event));
    // The rows in view follow the scroll, in the same frame.
    element.addEventListener('scroll', () => {
      if (this.long) this.draw();
    });
  }

  // --- what the caller says -------------------------------------------------

  // The lines are gone, and the current line with them.
  clear() {
    this.selected = -1;
    this.current = -1;
    this.stale = true;
    this.cleared = true;
    queueDraw(this);
  }

  // The lines changed.
  changed() {
    this.stale = true;
    queueDraw(this);
  }

  // Line `index` is the selected one, and the current one.
  select(index) {
    this.selected = index;
    this.current = index;
    this.reveal = true;
    queueDraw(this);
  }

  destroy() {
    this.destroyed = true;
  }

  // --- drawing --------------------------------------------------------------

  // The count as the caller has it now.
  sync() {
    if (!this.stale) return;
    this.stale = false;
    this.count = Math.max(0, this.options.count());
    ++this.generation;
    if (this.rows) this.rows.changed();
    if (this.selected >= this.count) this.selected = -1;
    if (this.current >= this.count) this.current = -1;
  }

  draw() {
    this.sync();
    const long = this.count > this.capacity;
    if (long !== this.long) this.rebuild(long);
    if (long) this.drawLong(); else this.drawShort();
    this.cleared = false;
    this.reveal = false;
    this.markEmpty();
    const element = this.element;
    if (this.current >= 0) {
      const active = element.id + '-' + this.current;
      if (element.getAttribute('aria-activedescendant') !== active) element.setAttribute('aria-activedescendant', active);
    } else if (element.hasAttribute('aria-activedescendant')) {
      element.removeAttribute('aria-activedescendant');
    }
  }

  rebuild(long) {
    this.element.textContent = '';
    this.lines = [];
    this.long = long;
    this.drawn = -1;
    this.empty = null;
    this.rows = long ? new VirtualRows(this.element, {
      classes: { spacer: 'rk-list-spacer', block: 'rk-list-block', stray: 'rk-stray' },
      makeRow: makeLine,
      items: (first, count) => this.options.rows(first, count),
      draw: (row, index, item) => this.drawLine(row, item),
      mark: (row, index) => this.markLine(row, index),
    }) : null;
  }

  // A list that shows all its lines: one element a line, ids by place.
  drawShort() {
    const element = this.element;
    const lines = this.lines;
    while (lines.length < this.count) {
      const line = makeLine();
      line.rkIndex = lines.length;
      line.id = element.id + '-' + lines.length;
      element.appendChild(line);
      lines.push(line);
    }
    while (lines.length > this.count) element.removeChild(lines.pop());
    if (this.drawn !== this.generation) {
      const items = lines.length ? this.options.rows(0, lines.length) : [];
      for (let i = 0; i < lines.length; ++i) this.drawLine(lines[i], items[i]);
      this.drawn = this.generation;
    }
    for (let k = 0; k < lines.length; ++k) this.markLine(lines[k], k);
  }

  // A longer list: the rows in view and a few beyond.
  drawLong() {
    const rows = this.rows;
    rows.layOut(this.count, this.rowHeight, this.capacity);
    if (this.cleared) this.element.scrollTop = 0;
    if (this.reveal && this.current >= 0) rows.reveal(this.current);
    rows.render(this.current);
  }

  // A line's text, and where it stands, "12 行中 2 行目", which a screen
  // reader says only when asked: the slot lines' own numbers count slots,
  // not lines.
  drawLine(line, item) {
    const [text, place] = item || ['', ''];
    setTextOf(line, text);
    if (line.getAttribute('aria-description') !== place) line.setAttribute('aria-description', place);
  }

  // The selected line stands out; the current one, where the keyboard is,
  // is outlined while the list has the focus.
  markLine(line, index) {
    const selected = index === this.selected;
    if (line.classList.contains('rk-selected') !== selected) {
      line.classList.toggle('rk-selected', selected);
      line.setAttribute('aria-selected', selected ? 'true' : 'false');
    }
    const current = index === this.current;
    if (line.classList.contains('rk-current') !== current) line.classList.toggle('rk-current', current);
  }

  // A list with no lines holds one empty group (see Quirks.js).
  markEmpty() {
    if (this.count > 0) {
      if (this.empty) this.empty.remove();
      this.empty = null;
    } else if (!this.empty) {
      this.empty = make('div', 'rk-list-empty', this.element);
      this.empty.setAttribute('role', emptyListRole);
    }
  }

  // The line the keyboard is on: what Return acts on and what a screen
  // reader reads, whether or not it is selected yet. A list longer than
  // its box scrolls to the line; nothing else moves.
  setCurrent(index) {
    this.current = index >= 0 && index < this.count ? index : -1;
    this.reveal = true;
    queueDraw(this);
  }

  // --- the player's input ---------------------------------------------------

  onKeyDown(event) {
    this.sync();
    const action = getActionFromKey(event, Mode.List);
    if (!action) return;
    event.preventDefault();
    if (action === Action.Activate) {
      if (this.current >= 0) this.options.onActivate(this.current);
      return;
    }
    if (isMove(action) && this.count > 0) {
      this.options.onSelect(getUpdatedIndex(this.current, this.count, action, PAGE));
    }
  }

  // A finger's tap: the lines in a panel of large rows, titled with the
  // list's name, the line tapped in the middle of its view. Nothing changes
  // until a tap in the panel.
  openPanel(tappedLine) {
    const element = this.element;
    if (element.getAttribute('aria-disabled') === 'true' || element.closest('[hidden]')) return;
    this.sync();
    if (!this.count) return;
    openTouchPanel({
      control: element,
      title: accessibleNameOf(element),
      closeCaption: this.options.closeCaption,
      list: {
        count: () => {
          this.sync();
          return this.count;
        },
        texts: (first, count) => this.options.rows(first, count).map(([text]) => text),
        selected: () => this.selected,
        start: tappedLine >= 0 ? tappedLine : Math.max(this.selected, 0),
        onSelect: (line) => this.options.onSelect(line),
        onActivate: (line) => this.options.onActivate(line),
      },
    });
  }
}

// Makes `element` (given its id, place and font by the page) a list box;
// see ListBox above for `options`. The list answers clear, changed, select
// and destroy.
export function attach(element, options) {
  return new ListBox(element, options);
}
