// The page's own drop-down list: a select-only combobox as the WAI-ARIA
// Authoring Practices describe it. A native select loses picks and colours
// in some engines and takes seconds to open on tens of thousands of
// options; this one paints exactly the colours it is given, reports every
// pick the player makes (the entry already chosen too), and draws only the
// rows in view (VirtualRows.js), so a list of 65535 entries opens as fast as
// one of three.
//
// It knows entries by index only: the caller says how many there are and
// hands out the texts of the rows it draws, never all of them at once. By
// touch its popup is a panel of large rows, sized, placed and tapped as
// every touch panel of the page is (TouchPanel.js).

import { accessibleNameOf, clamp, make, pageLayer, setTextOf } from './Helpers.js';
import { Action, Mode, getActionFromKey, getUpdatedIndex, isMove } from './ListKeys.js';
import {
  fontWarmDelayAfterResize, popupFontSize, scrollBarBand,
} from './Quirks.js';
import { PANEL_ROWS } from './TouchMeasures.js';
import * as Touch from './TouchPanel.js';
import { VirtualRows } from './VirtualRows.js';
import './ComboBox.css';

const DROP_ROWS = 12;    // rows the mouse's drop-down shows at most
const TYPE_PAUSE = 500;  // ms without a key that ends a type-ahead run
const TYPE_BATCH = 256;  // entries asked for at a time while type-ahead looks

let openBox = null;
let serial = 0;
const attached = new WeakMap();  // each face's widget

// The popup's font: the face's, at the size the face shows on the screen
// (its sheet may be scaled), at least a touch panel's smallest text on one.
function popupFont(face, panel) {
  const style = getComputedStyle(face);
  let size = Touch.shownFontSize(face);
  if (panel) size = Touch.metrics(size).fontSize;
  return { family: style.fontFamily, weight: style.fontWeight, size: popupFontSize(size) };
}

// The popups' font looked up ahead, once the page has settled and again
// after the screen changed its size, so that the first list opened does
// not wait for it: a hidden line in the first face's font, plain and bold
// as the rows draw it.
let warmFace = null;
let warmTimer = 0;
function warmFontSoon(delay) {
  clearTimeout(warmTimer);
  warmTimer = setTimeout(warmFont, delay);
}
function warmFont() {
  const face = warmFace;
  if (!face || !face.isConnected || !face.offsetWidth) return;
  const font = popupFont(face, Touch.coarsePointer());
  const text = face.textContent || '0';
  const line = make('div', '', attached.get(face).layer);
  line.setAttribute('aria-hidden', 'true');
  line.style.cssText = 'position:fixed;left:-10000px;top:0;visibility:hidden;white-space:pre';
  line.style.fontFamily = font.family;
  line.style.fontSize = font.size + 'px';
  line.style.fontWeight = font.weight;
  line.textContent = text;
  const bold = make('span', '', line);
  bold.style.fontWeight = 'bold';
  bold.textContent = text;
  line.getBoundingClientRect();
  line.remove();
}
window.addEventListener('resize', () => warmFontSoon(fontWarmDelayAfterResize));

// Calls `callback` once a frame has been drawn, so that what it changes
// reaches a screen reader after what has changed until now; answers a
// function that cancels the call.
function afterFrame(callback) {
  let timer = 0;
  const frame = requestAnimationFrame(() => { timer = setTimeout(callback, 0); });
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}

function asText(text) {
  return text === undefined || text === null ? '' : String(text);
}

class ComboBox {
  constructor(element, options) {
    this.face = element;
    this.textsOf = options.texts;
    this.onPick = options.onPick;
    this.count = 0;
    this.chosen = -1;
    this.enabled = true;
    this.tab = 0;
    this.layer = options.layer || pageLayer();
    this.current = -1;
    this.panel = false;
    this.press = null;    // where the mouse pressed the face to open it
    this.pointer = null;  // where the mouse last moved over the popup
    this.faceDown = null; // the kind of pointer that last pressed the face
    this.typed = '';
    this.typedAt = -Infinity;

    if (!element.id) element.id = 'rk-combobox-' + (++serial);
    attached.set(element, this);
    if (!warmFace) {
      warmFace = element;
      warmFontSoon(0);
    }
    element.classList.add('rk-combobox');
    element.textContent = '';
    // The chosen entry's text stands on the face; once the face has had
    // the keyboard, a screen reader finds it there as an option of the
    // face's own (see takeKeyboard).
    this.value = make('span', 'rk-cb-value', element);
    this.entry = null;       // the option the face names
    this.coming = null;      // the option made for the entry to come
    this.former = null;      // the option the face named before
    this.heard = '';         // the entry a screen reader last heard there
    this.swap = null;        // cancels the move to the coming option
    this.picking = false;    // the caller is hearing of a pick
    this.description = '';
    element.setAttribute('role', 'combobox');
    element.setAttribute('aria-haspopup', 'listbox');
    element.setAttribute('aria-expanded', 'false');
    element.tabIndex = 0;

    // The popup lives outside the sheet, whose window is scaled by a
    // transform and clips what it holds; it is placed from the face's
    // rectangle on the screen instead.
    this.backdrop = make('div', 'rk-cb-backdrop');
    this.backdrop.hidden = true;
    this.backdrop.setAttribute('aria-hidden', 'true');
    // A panel's title: the name of the control it picks for, so that a tap
    // on the wrong control shows at once. The list itself is named so.
    this.title = make('div', 'rk-cb-title');
    this.title.hidden = true;
    this.title.setAttribute('aria-hidden', 'true');
    const popup = this.popup = make('div', 'rk-cb-popup');
    popup.id = element.id + '-list';
    popup.hidden = true;
    popup.setAttribute('role', 'listbox');
    // Out of the tab order, where a browser would put a scroller of its own.
    popup.tabIndex = -1;
    this.rows = new VirtualRows(popup, {
      classes: { spacer: 'rk-cb-spacer', block: 'rk-cb-block', stray: 'rk-cb-stray' },
      makeRow: () => {
        const row = make('div', 'rk-cb-option');
        row.setAttribute('role', 'option');
        return row;
      },
      items: (first, count) => this.texts(first, count),
      draw: (row, index, text) => { row.textContent = asText(text); },
      mark: (row, index) => {
        const selected = index === this.current ? 'true' : 'false';
        if (row.getAttribute('aria-selected') !== selected) row.setAttribute('aria-selected', selected);
        row.classList.toggle('rk-cb-chosen', index === this.chosen);
      },
    });
    this.layer.appendChild(this.backdrop);
    this.layer.appendChild(this.title);
    this.layer.appendChild(popup);
    // Which fingers' taps on the panel pick: none that scrolled it, nor one
    // of the gesture that opened it.
    this.taps = new Touch.Taps(popup);
    this.stopWatching = null;
    element.setAttribute('aria-controls', popup.id);

    this.listeners = [
      [element, 'pointerdown', (event) => this.onFacePointerDown(event)],
      // No press moves the focus on its own: the face takes it when usable.
      [element, 'mousedown', (event) => event.preventDefault()],
      [element, 'click', (event) => this.onFaceClick(event)],
      [element, 'keydown', (event) => this.onKeyDown(event)],
      [element, 'blur', (event) => this.onBlur(event)],
      [element, 'focus', () => this.takeKeyboard()],
      // The focus ring is for the keyboard: a face the pointer took shows
      // none until a key is pressed on it.
      [element, 'pointerdown', () => element.classList.add('rk-cb-pointer')],
      [element, 'keydown', () => element.classList.remove('rk-cb-pointer')],
      [element, 'blur', () => element.classList.remove('rk-cb-pointer')],
      [popup, 'pointerdown', (event) => this.onPopupPointerDown(event)],
      [popup, 'mousedown', (event) => { if (this.rows.rowOf(event.target) >= 0) event.preventDefault(); }],
      // A press on the scroll bar may focus the popup; the face takes it back.
      [popup, 'focus', () => this.focus()],
      [popup, 'pointermove', (event) => this.onPopupPointerMove(event)],
      [popup, 'pointerup', (event) => this.onPopupPointerUp(event)],
      [popup, 'click', (event) => this.onPopupClick(event)],
      [popup, 'scroll', () => this.render()],
      [this.backdrop, 'pointerdown', (event) => this.onBackdropPointerDown(event)],
      [this.backdrop, 'pointermove', (event) => this.taps.move(event)],
      // The press that opened the list ended off the options.
      [this.backdrop, 'pointerup', () => { this.press = null; }],
      [this.backdrop, 'click', () => { if (this.taps.taken()) this.close(); }],
      [this.backdrop, 'contextmenu', (event) => { event.preventDefault(); this.close(); }],
    ];
    for (const [target, type, listener] of this.listeners) target.addEventListener(type, listener);
    this.onViewport = () => {
      if (!this.isOpen()) return;
      this.place();
      this.render();
    };

    this.setCount(options.count || 0);
    if (options.index !== undefined) this.setIndex(options.index);
  }

  // --- what the caller sets -----------------------------------------------

  // The number of entries; every text may have changed with it.
  setCount(count) {
    this.count = Math.max(0, count | 0);
    if (this.chosen >= this.count) this.chosen = -1;
    this.refresh();
  }

  // The chosen entry, or -1 for none; reports nothing. `shownText`, when
  // given, is the entry's text, which the widget then need not ask for.
  setIndex(index, shownText) {
    this.chosen = index >= 0 && index < this.count ? index | 0 : -1;
    this.showChosen(shownText);
    if (this.isOpen()) this.render();
  }

  getIndex() { return this.chosen; }
  getCount() { return this.count; }

  // The texts changed, the count did not.
  refresh() {
    this.rows.changed();
    this.showChosen();
    if (!this.isOpen()) return;
    if (!this.count) {
      this.close();
      return;
    }
    this.current = clamp(this.current, 0, this.count - 1);
    this.place();
    this.render();
  }

  // CSS colours of the face, painted as they are; '' gives the widget's own.
  setColours(background, text) {
    this.face.style.backgroundColor = background || '';
    this.face.style.color = text || '';
  }

  setEnabled(enabled) {
    this.enabled = !!enabled;
    this.face.classList.toggle('rk-cb-disabled', !this.enabled);
    if (this.enabled) this.face.removeAttribute('aria-disabled');
    else this.face.setAttribute('aria-disabled', 'true');
    this.face.tabIndex = this.enabled ? this.tab : -1;
    // A locked face takes no keyboard; its option, where it has one, stays,
    // as every change a browser tells of while the sheet is built costs a
    // screen reader time.
    if (!this.enabled) this.close();
    else this.takeKeyboard();
  }

  setVisible(visible) {
    this.face.hidden = !visible;
    if (!visible) this.close();
  }

  // The place in the page's tab order (0: the document's order).
  setTabIndex(tab) {
    this.tab = tab | 0;
    if (this.enabled) this.face.tabIndex = this.tab;
  }

  // The name: a text of its own, or the element with this id.
  setLabel(text) {
    this.name('aria-label', text, 'aria-labelledby');
  }

  setLabelledBy(id) {
    this.name('aria-labelledby', id, 'aria-label');
  }

  setDescription(text) {
    this.description = text || '';
    // The description a pick gives waits for the option that shows it.
    if (!this.picking) this.describe();
  }

  isOpen() { return !this.popup.hidden; }

  // Takes the widget off the page.
  destroy() {
    this.close();
    this.cancelSwap();
    if (warmFace === this.face) warmFace = null;
    attached.delete(this.face);
    for (const [target, type, listener] of this.listeners) target.removeEventListener(type, listener);
    this.backdrop.remove();
    this.title.remove();
    this.popup.remove();
  }

  // --- the face -------------------------------------------------------------

  name(attribute, value, other) {
    for (const element of [this.face, this.popup]) {
      element.removeAttribute(other);
      if (value) element.setAttribute(attribute, value);
      else element.removeAttribute(attribute);
    }
    const text = this.value.textContent;
    for (const option of [this.entry, this.former, this.coming]) this.showOn(option, text);
  }

  // The texts of `count` entries from `first`, as the caller gives them.
  texts(first, count) {
    return Array.from(this.textsOf(first, count) || [], asText);
  }

  text(index) {
    return asText(this.texts(index, 1)[0]);
  }

  // --- what a screen reader hears of the face ---------------------------
  //
  // Until it first has the keyboard the face holds the entry's text alone,
  // as a select-only combobox does, which a screen reader reads as the
  // face's value: so the page tells of no selected option at load (Chromium
  // tells of each one that comes into a list, and Orca takes the first for
  // a move into the page, before any key). From then on the entry stands on
  // the face as the selected option of a list of the face's own, which the
  // closed face names as its active descendant: a screen reader that comes
  // to the face is on that option, named with the entry, and reads its
  // place and set size (aria-posinset, aria-setsize), which Orca takes from
  // nowhere else on a face that holds none of the other entries. The face's
  // text is then for the eye alone.
  //
  // Orca says an option as it comes to it, and nothing when the option it
  // is on is renamed: a new entry comes on an option made for it, which the
  // face names a frame later, once a screen reader has been told of it and
  // of its description while it was still on the other (Firefox tells of a
  // description that changes on an option only when the option comes
  // forward, and Orca, on it by then, would say it again by itself). The
  // option the face named before stays, renamed with the entry, until the
  // next entry comes: an option that goes while Orca is on it, or before
  // Orca has moved to the next, loses Orca its place. Each option stands in
  // a list of its own: Chromium keeps the places of one list's options
  // rising ("3 of 3" for the second of two at the same place), and Orca
  // takes an option that leaves the list beside the one it is on for its
  // own. The options a screen reader has left carry no description, which
  // it would say by itself were it to change.

  takeKeyboard() {
    if (document.activeElement !== this.face || this.chosen < 0 || !this.enabled) return;
    if (!this.entry) {
      const text = this.value.textContent;
      this.entry = this.makeOption(text);
      this.entry.setAttribute('aria-selected', 'true');
      this.heard = text;
      this.showValue();
    }
    this.markActive();
  }

  // The face's text is a screen reader's too where the face names no
  // option and has a text to tell: an empty face's text stays out, so that
  // a sheet that empties and fills again is not told of every face's part
  // going and coming (Firefox tells of each).
  showValue() {
    if (this.entry || !this.value.textContent) this.value.setAttribute('aria-hidden', 'true');
    else this.value.removeAttribute('aria-hidden');
  }

  // The face holds the entry's text alone again.
  dropOptions() {
    if (!this.entry) return;
    this.cancelSwap();
    for (const option of [this.entry, this.former, this.coming]) if (option) option.parentNode.remove();
    this.entry = this.former = this.coming = null;
    this.showValue();
    if (!this.isOpen()) this.face.removeAttribute('aria-activedescendant');
  }

  // A new option on the face, for the entry with `text`, in a list of its
  // own, with the face's description.
  makeOption(text) {
    const list = make('span', 'rk-cb-list', this.face);
    list.setAttribute('role', 'listbox');
    const option = make('span', 'rk-cb-shown', list);
    option.id = this.face.id + '-shown-' + (++serial);
    option.setAttribute('role', 'option');
    option.setAttribute('aria-selected', 'false');
    this.showOn(option, text);
    this.describeOption(option);
    return option;
  }

  // The option stands for the entry with `text`, at the chosen entry's
  // place among the entries, named with the face's name before the entry:
  // a screen reader on the option, where the face's name is not read with
  // it (where am I), still says which list it is in.
  showOn(option, text) {
    if (!option) return;
    const name = accessibleNameOf(this.face);
    const label = name ? `${name} ${text}` : text;
    if (option.getAttribute('aria-label') !== label) option.setAttribute('aria-label', label);
    option.dataset.entry = text;
    const size = String(this.count);
    const position = String(this.chosen + 1);
    if (option.getAttribute('aria-setsize') !== size) option.setAttribute('aria-setsize', size);
    if (option.getAttribute('aria-posinset') !== position) option.setAttribute('aria-posinset', position);
  }

  // The closed face names the entry's option; open, the popup's current
  // option (render).
  markActive() {
    if (!this.entry || this.isOpen()) return;
    if (this.face.getAttribute('aria-activedescendant') !== this.entry.id) {
      this.face.setAttribute('aria-activedescendant', this.entry.id);
    }
  }

  // Shows the chosen entry. On a face that has the keyboard and is closed,
  // an entry other than the one a screen reader last heard there comes on
  // an option made for it, which takes the entry's part a frame later;
  // `inPlace` shows the entry alone (a pick the caller has still to hear
  // of).
  showChosen(shownText, inPlace) {
    if (this.picking) return;
    const text = this.chosen < 0 ? '' : typeof shownText === 'string' ? shownText : this.text(this.chosen);
    setTextOf(this.value, text);
    if (this.chosen < 0) this.dropOptions();
    if (!this.entry) {
      this.takeKeyboard();
      this.showValue();
      return;
    }
    for (const option of [this.entry, this.former, this.coming]) this.showOn(option, text);
    const news = !inPlace && !this.isOpen() && document.activeElement === this.face && text !== this.heard;
    if (!news) {
      if (!inPlace) this.cancelSwap();
      return;
    }
    if (this.coming) return;
    // The option before the entry's goes, now that a screen reader has left it.
    if (this.former) this.former.parentNode.remove();
    this.former = null;
    this.coming = this.makeOption(text);
    this.swap = afterFrame(() => this.swapOptions());
  }

  // The coming option takes the entry's part at once: a pick from the open
  // list, which a screen reader leaves for whatever the face names.
  swapNow() {
    if (!this.coming) return;
    if (this.swap) this.swap();
    this.swapOptions();
  }

  // The option made for the entry becomes the face's; the face's stays,
  // standing for the same entry, until the next one comes.
  swapOptions() {
    this.swap = null;
    const old = this.entry;
    const next = this.coming;
    if (!next || !old) return;
    // A face the keyboard has left selects nothing anew: Chromium tells of
    // it, and Orca would follow.
    if (document.activeElement !== this.face) {
      this.cancelSwap();
      return;
    }
    this.entry = next;
    this.former = old;
    this.coming = null;
    next.setAttribute('aria-selected', 'true');
    old.setAttribute('aria-selected', 'false');
    this.markActive();
    old.removeAttribute('aria-description');
    this.heard = next.dataset.entry;
  }

  cancelSwap() {
    if (this.swap) this.swap();
    this.swap = null;
    if (this.coming) this.coming.parentNode.remove();
    this.coming = null;
  }

  // The face's description, and its option's, which a screen reader that
  // is on the option reads with it: the coming option's, where one comes.
  describe() {
    if (this.description) this.face.setAttribute('aria-description', this.description);
    else this.face.removeAttribute('aria-description');
    const option = this.coming || this.entry;
    if (option) this.describeOption(option);
  }

  describeOption(option) {
    if ((option.getAttribute('aria-description') || '') === this.description) return;
    if (this.description) option.setAttribute('aria-description', this.description);
    else option.removeAttribute('aria-description');
  }

  // A pick by the player: the face shows it at once, then the caller hears
  // of it and may set another choice, which then stands; then the face
  // shows that, on the option made for it (showChosen) with the description
  // the caller gave, so that a screen reader hears the entry and its
  // description once, in that order. From the open list the face names the
  // option at once, within the one task, of which a screen reader is told
  // only the end: it leaves the list's option for whatever the face names.
  pick(index) {
    const fromList = this.isOpen();
    this.close();
    if (index < 0 || index >= this.count) return;
    this.chosen = index;
    this.focus();
    this.showChosen(undefined, true);
    this.picking = true;
    try {
      this.onPick(index);
    } finally {
      this.picking = false;
      this.showChosen();
      this.describe();
      if (fromList) this.swapNow();
    }
  }

  focus() {
    if (document.activeElement !== this.face) this.face.focus({ preventScroll: true });
  }

  usable() {
    return this.enabled && !this.face.hidden && this.count > 0;
  }

  // --- the popup ------------------------------------------------------------

  open(asPanel) {
    if (this.isOpen() || !this.usable()) return;
    if (openBox) openBox.close();
    openBox = this;
    this.panel = asPanel === undefined ? Touch.coarsePointer() : !!asPanel;
    this.popup.classList.toggle('rk-cb-panel', this.panel);
    this.current = this.chosen >= 0 ? this.chosen : 0;
    this.backdrop.hidden = false;
    this.title.hidden = !this.panel;
    this.popup.hidden = false;
    this.face.setAttribute('aria-expanded', 'true');
    this.place();
    // The chosen entry in the middle of the view, or as near as it goes.
    this.rows.scrollToRow(this.current - Math.floor((this.rows.viewRows - 1) / 2));
    this.render();
    this.taps.shown();
    this.stopWatching = Touch.watchViewport(this.onViewport);
  }

  close() {
    if (!this.isOpen()) return;
    if (openBox === this) openBox = null;
    this.popup.hidden = true;
    this.title.hidden = true;
    this.backdrop.hidden = true;
    this.press = null;
    this.pointer = null;
    this.face.setAttribute('aria-expanded', 'false');
    this.face.removeAttribute('aria-activedescendant');
    this.markActive();
    if (this.stopWatching) this.stopWatching();
    this.stopWatching = null;
  }

  // Sizes the popup from the face as it stands on the screen, and puts it
  // below the face when it fits there, else on the side with more room;
  // either way inside the visible part of the viewport.
  place() {
    const rect = this.face.getBoundingClientRect();
    const font = popupFont(this.face, this.panel);
    const popup = this.popup;
    let rowHeight;
    let wanted;
    let popupWidth;
    if (this.panel) {
      rowHeight = Touch.metrics(font.size).rowHeight;
      wanted = PANEL_ROWS;
      popupWidth = Touch.panelWidth(rect.width);
    } else {
      rowHeight = Math.max(1, Math.round(font.size * 4 / 3));
      wanted = DROP_ROWS;
      popupWidth = rect.width;
    }
    popup.style.fontFamily = font.family;
    popup.style.fontWeight = font.weight;
    popup.style.fontSize = font.size + 'px';
    popup.style.setProperty('--rk-cb-row', rowHeight + 'px');

    let titleHeight = 0;
    if (this.panel) {
      const title = this.title;
      title.textContent = accessibleNameOf(this.face);
      title.style.fontFamily = font.family;
      title.style.fontSize = font.size + 'px';
      titleHeight = title.offsetHeight;
    }
    const border = 1;
    const rows = Math.min(this.count, wanted);
    const chrome = 2 * border + titleHeight;
    const spot = (this.panel && Touch.placeClear(rect, rowHeight, rows, chrome)) ||
      Touch.placeNear(rect, rowHeight, rows, chrome, false);
    popup.style.top = spot.top + titleHeight + 'px';
    popup.style.height = spot.height - titleHeight + 'px';
    this.rows.layOut(this.count, rowHeight, spot.rows);
    // A scroll bar would take the rows' room under the face, inside them
    // or over them; the drop-down grows by it instead.
    if (!this.panel && this.count > spot.rows) popupWidth += scrollBarBand(this.layer);
    const left = Touch.leftNear(rect, popupWidth);
    popup.style.width = popupWidth + 'px';
    popup.style.left = left + 'px';
    if (this.panel) {
      this.title.style.top = spot.top + 'px';
      this.title.style.left = left + 'px';
      this.title.style.width = popupWidth + 'px';
    }
  }

  // Draws the rows in view and a few beyond; the face names the current one.
  render() {
    if (!this.isOpen()) return;
    this.rows.render(this.current);
    const active = this.current >= 0 ? this.rows.idOf(this.current) : '';
    if (this.face.getAttribute('aria-activedescendant') !== active) {
      this.face.setAttribute('aria-activedescendant', active);
    }
  }

  // Makes `index` the current option and scrolls it into view.
  moveTo(index) {
    if (!this.count) return;
    this.current = this.rows.bring(index);
    this.render();
  }

  // --- the player's input ---------------------------------------------------

  // The mouse opens the list on the press, as a desktop list does; a finger
  // opens it on the tap, so that a touch that pans or zooms the page opens
  // nothing.
  onFacePointerDown(event) {
    this.faceDown = event.pointerType;
    if (event.pointerType !== 'mouse' || event.button !== 0 || !this.usable()) return;
    event.preventDefault();
    this.focus();
    this.open(false);
    if (this.isOpen()) this.press = { x: event.clientX, y: event.clientY };
  }

  onFaceClick(event) {
    const down = this.faceDown;
    this.faceDown = null;
    if (!this.usable()) return;
    // A finger's tap comes with its press; a click with no press behind it
    // is the element's click() or an assistive technology's, and opens the
    // kind of popup the screen's pointer asks for.
    const tapped = event.detail !== 0 && Touch.byFinger(down);
    if (event.detail !== 0 && !tapped) return;
    this.focus();
    if (this.isOpen()) this.close();
    else this.open(tapped ? true : undefined);
  }

  // The popup never takes the focus: it stays on the face, which names the
  // current option, and no focus change can lose a pick.
  onPopupPointerDown(event) {
    if (this.rows.rowOf(event.target) >= 0) event.preventDefault();
    this.taps.down(event);
  }

  // The mouse over an option makes it the current one, as on a desktop
  // list; only a mouse that moved over it, not one the popup opened under
  // nor rows scrolled under a still one.
  onPopupPointerMove(event) {
    if (event.pointerType === 'mouse') {
      const at = this.pointer;
      this.pointer = { x: event.clientX, y: event.clientY };
      const moved = at ? at.x !== event.clientX || at.y !== event.clientY : event.movementX || event.movementY;
      if (!moved) return;
      const row = this.rows.rowOf(event.target);
      if (row >= 0 && row !== this.current) {
        this.current = row;
        this.render();
      }
      return;
    }
    this.taps.move(event);
  }

  // Pressed on the face and let go on an option: that option, as a desktop
  // list takes it.
  onPopupPointerUp(event) {
    const press = this.press;
    this.press = null;
    if (!press || event.pointerType !== 'mouse') return;
    if (Math.abs(event.clientX - press.x) + Math.abs(event.clientY - press.y) <= 3) return;
    const row = this.rows.rowOf(event.target);
    if (row >= 0) this.pick(row);
  }

  // A finger that scrolled the panel has picked nothing, nor has the rest
  // of the gesture that opened it.
  onPopupClick(event) {
    if (!this.taps.taken()) return;
    const row = this.rows.rowOf(event.target);
    if (row >= 0) this.pick(row);
  }

  // A press outside closes the list and does nothing else; a finger closes
  // it on the tap, so that it may still pan and zoom the page.
  onBackdropPointerDown(event) {
    if (event.pointerType !== 'mouse') {
      this.taps.down(event);
      return;
    }
    event.preventDefault();
    this.close();
  }

  // Only a focus that went somewhere closes the list; one that went nowhere
  // (a popup taking it in WebKit, the window losing it) leaves the list
  // open for the pick to come.
  onBlur(event) {
    const to = event.relatedTarget;
    if (to && to !== this.popup && !this.popup.contains(to)) this.close();
  }

  onKeyDown(event) {
    if (!this.usable() || event.ctrlKey || event.metaKey || event.isComposing) return;
    const open = this.isOpen();
    const key = event.key;
    const typing = key.length === 1 && event.timeStamp - this.typedAt < TYPE_PAUSE && this.typed !== '';
    // Any other key ends a type-ahead run.
    if (key.length !== 1) this.typed = '';
    const action = typing && !event.altKey ? Action.Type : getActionFromKey(event, open ? Mode.Open : Mode.Closed);
    if (!action) return;
    const handled = open ? this.openAction(action, event) : this.closedAction(action, event);
    if (handled) event.preventDefault();
  }

  closedAction(action, event) {
    const chosen = this.chosen;
    let to;
    if (action === Action.Open) {
      this.open();
      return true;
    }
    if (action === Action.Type) {
      to = this.typeAhead(event, chosen);
      if (to < 0) return true;
    } else if (isMove(action)) {
      const page = Math.max(1, Math.min(this.count, DROP_ROWS) - 1);
      to = getUpdatedIndex(chosen, this.count, action, page);
    } else {
      return false;
    }
    // A key that goes nowhere picks nothing, as on a closed desktop list.
    if (to !== chosen) this.pick(to);
    return true;
  }

  openAction(action, event) {
    const current = this.current;
    switch (action) {
      case Action.Nothing: return true;
      case Action.Pick: this.pick(current); return true;
      case Action.Close: this.close(); return true;
      case Action.Leave:
        // Tab takes the option the player moved to, and goes on to the next
        // control; over the chosen one it only closes the list.
        if (current !== this.chosen) this.pick(current);
        else this.close();
        return false;
      case Action.Type: {
        const to = this.typeAhead(event, current);
        if (to >= 0) this.moveTo(to);
        return true;
      }
      default:
        if (!isMove(action)) return false;
        this.moveTo(getUpdatedIndex(current, this.count, action, Math.max(1, this.rows.viewRows - 1)));
        return true;
    }
  }

  // The next entry after `from` whose text starts with the characters typed
  // in this run; a run of one repeated character steps through the entries
  // that start with it.
  typeAhead(event, from) {
    if (event.timeStamp - this.typedAt >= TYPE_PAUSE) this.typed = '';
    this.typedAt = event.timeStamp;
    this.typed += event.key.toLowerCase();
    const typed = this.typed;
    let found = this.findFrom(from, typed);
    if (found < 0 && typed.split('').every((c) => c === typed[0])) found = this.findFrom(from, typed[0]);
    return found;
  }

  findFrom(from, prefix) {
    const start = Math.max(from, -1) + 1;
    // The entries after `from`, round the end to the top, a batch at a time.
    for (let step = 0; step < this.count;) {
      const at = (start + step) % this.count;
      const size = Math.min(TYPE_BATCH, this.count - step, this.count - at);
      const texts = this.texts(at, size);
      for (let k = 0; k < size; ++k) {
        if (asText(texts[k]).toLowerCase().startsWith(prefix)) return at + k;
      }
      step += size;
    }
    return -1;
  }
}

// Makes `element` (given its id, its place and its font by the page) a
// drop-down list. options.texts(first, count) gives the texts of `count`
// entries from `first`; options.onPick(index) hears each pick of the player;
// options.count and options.index start it; options.layer holds its popup
// (the page's main landmark). The list answers setCount, setIndex, getIndex,
// getCount, text, refresh, setColours, setEnabled, setVisible, setTabIndex,
// setLabel, setLabelledBy, setDescription, isOpen, open, close, pick and
// destroy.
export function attach(element, options) {
  return new ComboBox(element, options);
}

// The list `element` was made into, or null.
export function comboBoxOf(element) {
  return attached.get(element) || null;
}
