// A long list drawn by the rows in view, for the page's lists: the list box,
// the drop-down's popup and the touch panel's list. The scroller holds a
// spacer as high as all the rows; in it one block holds the rows in view and
// OVERSCAN beyond each edge, moved to where they stand, and nothing else of
// the list exists. So a list of 65535 entries opens and scrolls as fast as
// one of three, and asks its caller only for the texts it draws.
//
// The current row (where the keyboard is) is drawn even when scrolled out
// of view, as a stray row: aria-activedescendant must name an element.

import { clamp, make } from './Helpers.js';

// Rows drawn beyond each edge of the view: a wheel's step scrolls in rows
// drawn already.
export const OVERSCAN = 12;

export class VirtualRows {
  // `scroller`: the element that scrolls; its id names the rows
  // (`<id>-<index>`). options:
  //   classes: { spacer, block, stray }, the class names of the parts;
  //   makeRow(): a new row element;
  //   items(first, count): what `count` rows from `first` show, one item a
  //     row, asked once for all the rows whose content is not drawn yet;
  //   draw(row, index, item): puts the item in the row;
  //   mark(row, index): marks the row's state (selected, current, ...),
  //     at every render;
  //   mostHeight: the tallest list drawn to scale, in px (engines cap an
  //     element's height); a taller one scrolls through its rows in
  //     proportion, a whole row at a time. None by default.
  constructor(scroller, options) {
    this.scroller = scroller;
    this.options = options;
    this.mostHeight = options.mostHeight || Infinity;
    this.count = 0;
    this.rowHeight = 1;
    this.viewRows = 0;
    this.scaled = false;
    this.ratio = 1;
    // Bumped when every row's content may have changed.
    this.generation = 0;
    const classes = options.classes;
    this.spacer = make('div', classes.spacer, scroller);
    this.spacer.setAttribute('role', 'none');
    this.block = make('div', classes.block, this.spacer);
    this.block.setAttribute('role', 'none');
    this.stray = this.newRow();
    this.stray.classList.add(classes.stray);
    this.stray.hidden = true;
    this.spacer.appendChild(this.stray);
  }

  newRow() {
    const row = this.options.makeRow();
    row.rkIndex = -1;
    row.rkGeneration = -1;
    return row;
  }

  // The content of every row may have changed.
  changed() {
    ++this.generation;
  }

  // `count` rows of `rowHeight` px, `viewRows` of them in view.
  layOut(count, rowHeight, viewRows) {
    this.count = count;
    this.rowHeight = rowHeight;
    this.viewRows = viewRows;
    const view = viewRows * rowHeight;
    const whole = count * rowHeight;
    const spacerHeight = Math.max(Math.min(whole, this.mostHeight), view);
    this.scaled = whole > this.mostHeight;
    // Rows of the whole list per px of scroll, beyond the view.
    this.ratio = this.scaled ? (count - viewRows) / (spacerHeight - view) : 1 / rowHeight;
    const height = spacerHeight + 'px';
    if (this.spacer.style.height !== height) this.spacer.style.height = height;
  }

  // The row at the top of the view, in rows (a fraction when drawn to scale).
  topRow() {
    const scrollTop = this.scroller.scrollTop;
    if (!this.scaled) return scrollTop / this.rowHeight;
    return clamp(Math.round(scrollTop * this.ratio), 0, Math.max(0, this.count - this.viewRows));
  }

  scrollToRow(row) {
    const at = Math.max(0, row);
    this.scroller.scrollTop = this.scaled ? at / this.ratio : at * this.rowHeight;
  }

  // Scrolls as little as brings row `index` into view.
  reveal(index) {
    const top = this.topRow();
    if (index < top) this.scrollToRow(index);
    else if (index + 1 > top + this.viewRows) this.scrollToRow(index + 1 - this.viewRows);
  }

  // Row `index`, kept to the rows there are, scrolled into view; answers it.
  bring(index) {
    const row = clamp(index, 0, this.count - 1);
    this.reveal(row);
    return row;
  }

  idOf(index) {
    return this.scroller.id + '-' + index;
  }

  // Draws the rows in view and OVERSCAN beyond each edge, and `current`
  // wherever it is.
  render(current) {
    const h = this.rowHeight;
    const top = this.topRow();
    const first = Math.max(0, Math.floor(top) - OVERSCAN);
    const last = Math.min(this.count - 1, Math.ceil(top + this.viewRows) - 1 + OVERSCAN);
    const needed = Math.max(0, last - first + 1);
    const block = this.block;
    const rows = block.children;
    while (rows.length < needed) block.appendChild(this.newRow());
    while (rows.length > needed) block.removeChild(block.lastChild);
    const stray = this.stray;
    const strayed = current >= 0 && current < this.count && (current < first || current > last);
    // One id, one row: the stray gives up the current row's id before the
    // block takes it, and takes it only once the block has let go.
    if (!strayed && !stray.hidden) {
      stray.hidden = true;
      stray.rkIndex = -1;
      stray.removeAttribute('id');
    }
    // Drawn to scale, the block stands where its rows are; in proportion,
    // so that the top row fills the top of the view.
    const blockTop = this.scaled ? this.scroller.scrollTop + (first - top) * h : first * h;
    block.style.top = blockTop + 'px';
    let from = -1;
    let to = -1;
    for (let k = 0; k < needed; ++k) {
      if (this.stale(rows[k], first + k)) {
        if (from < 0) from = k;
        to = k;
      }
    }
    const items = from < 0 ? [] : this.options.items(first + from, to - from + 1);
    for (let k = 0; k < needed; ++k) this.fill(rows[k], first + k, items, k - from);
    if (strayed) {
      this.fill(stray, current, this.stale(stray, current) ? this.options.items(current, 1) : [], 0);
      const at = this.scaled ? (current < first ? blockTop - h : blockTop + needed * h) : current * h;
      stray.style.top = at + 'px';
      stray.hidden = false;
    }
  }

  stale(row, index) {
    return row.rkIndex !== index || row.rkGeneration !== this.generation;
  }

  fill(row, index, items, at) {
    if (this.stale(row, index)) {
      row.rkIndex = index;
      row.rkGeneration = this.generation;
      row.id = this.idOf(index);
      row.setAttribute('aria-posinset', String(index + 1));
      this.options.draw(row, index, items[at]);
    }
    const size = String(this.count);
    if (row.getAttribute('aria-setsize') !== size) row.setAttribute('aria-setsize', size);
    this.options.mark(row, index);
  }

  // The index of the row that holds `target`, or -1.
  rowOf(target) {
    while (target && target !== this.scroller) {
      if (typeof target.rkIndex === 'number') return target.rkIndex;
      target = target.parentNode;
    }
    return -1;
  }
}
