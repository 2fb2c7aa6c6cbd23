// The page's own drop-down list: a select-only combobox as the WAI-ARIA
// Authoring Practices describe it. A native select loses picks and colours
// in some engines and takes seconds to open on tens of thousands of
// options; this one paints exactly the colours it is given, reports every
// pick the player makes (the entry already chosen too), and draws only the
// rows in view, so a list of 65535 entries opens as fast as one of three.
//
// It knows entries by index only: the caller says how many there are and
// hands out each text when asked, never all of them at once. By touch its
// popup is a panel of large rows, sized, placed and tapped as every touch
// panel of the page is (TouchPanel.js, loaded first). One global,
// RkComboBox; see RkComboBox.attach below.
(function () {
  'use strict';

  var OVERSCAN = 12;     // rows drawn beyond each edge of the view: a wheel's
                         // step scrolls in rows drawn already
  var DROP_ROWS = 12;    // rows the mouse's drop-down shows at most
  var TYPE_PAUSE = 500;  // ms without a key that ends a type-ahead run
  var SHOWN_KEPT = 64;   // options a face keeps for the entries it showed
                         // while it had the keyboard (see showChosen)
  var Touch = window.RkTouchPanel;
  // Chromium tells of every selected option that comes into a list, on a
  // page still loading too; Orca then goes into the window to the first
  // face before any key and never names the window. There the shown option
  // stands on the face alone, which Chromium reads as the face's value, and
  // the list is made the first time the face shows another entry with the
  // keyboard on it, as a screen reader must hear then. Firefox reads the
  // value only from a list, and Orca there stays put as the page builds
  // its lists; WebKit keeps the list from the start too.
  var LIST_LATER = /Chrome\//.test(navigator.userAgent);  // HeadlessChrome too

  var openBox = null;
  var serial = 0;
  var attached = new WeakMap();  // each face's widget

  // The room a scroll bar takes at a box's right edge, measured once: its
  // width where it takes room inside the box; where it overlays the
  // content, the band in which it takes the pointer from what lies under
  // it (WebKitGTK's takes some 20 px, over half a narrow list's rows, and a
  // click there scrolls a page instead of picking).
  var barWidth = -1;
  var PROBE_WIDTH = 100;
  function scrollBarWidth(layer) {
    if (barWidth < 0) {
      var probe = make('div', '', layer);
      probe.style.cssText = 'position:fixed;left:0;top:0;width:' + PROBE_WIDTH + 'px;height:40px;' +
        'overflow-x:hidden;overflow-y:scroll;opacity:0;z-index:2147483647;border:0;margin:0;padding:0';
      var content = make('div', '', probe);
      content.style.height = '200px';
      barWidth = probe.offsetWidth - probe.clientWidth;
      if (barWidth === 0 && document.elementFromPoint(PROBE_WIDTH - 1, 20) === probe) {
        // The band is whole at the right edge: its left end found by halves.
        var inside = 0;
        var onBar = PROBE_WIDTH - 1;
        while (onBar - inside > 1) {
          var x = (inside + onBar) >> 1;
          if (document.elementFromPoint(x, 20) === probe) onBar = x; else inside = x;
        }
        barWidth = PROBE_WIDTH - onBar;
      }
      probe.remove();
    }
    return barWidth;
  }

  // The popup's font: the face's, at the size the face shows on the screen
  // (its sheet may be scaled), at least a touch panel's smallest text on one. The size is
  // kept to hundredths of a pixel, so that faces of different widths, whose
  // scales differ in their last digits, share one: WebKitGTK looks a font
  // up anew at each size, for tens of milliseconds.
  function popupFont(face, panel) {
    var style = getComputedStyle(face);
    var size = Touch.shownFontSize(face);
    if (panel) size = Touch.metrics(size).fontSize;
    return { family: style.fontFamily, weight: style.fontWeight, size: Math.round(size * 100) / 100 };
  }

  // The popups' font looked up ahead, once the page has settled and again
  // after the screen changed its size, so that the first list opened does
  // not wait for it: a hidden line in the first face's font, plain and bold
  // as the rows draw it.
  var warmFace = null;
  var warmTimer = 0;
  function warmFontSoon(delay) {
    clearTimeout(warmTimer);
    warmTimer = setTimeout(warmFont, delay);
  }
  function warmFont() {
    var face = warmFace;
    if (!face || !face.isConnected || !face.offsetWidth) return;
    var font = popupFont(face, Touch.coarsePointer());
    var text = face.textContent || '0';
    var line = make('div', '', attached.get(face).layer);
    line.setAttribute('aria-hidden', 'true');
    line.style.cssText = 'position:fixed;left:-10000px;top:0;visibility:hidden;white-space:pre';
    line.style.fontFamily = font.family;
    line.style.fontSize = font.size + 'px';
    line.style.fontWeight = font.weight;
    line.textContent = text;
    var bold = make('span', '', line);
    bold.style.fontWeight = 'bold';
    bold.textContent = text;
    line.getBoundingClientRect();
    line.remove();
  }
  window.addEventListener('resize', function () { warmFontSoon(250); });

  function clamp(value, low, high) {
    return Math.max(low, Math.min(value, high));
  }

  function make(tag, className, parent) {
    var element = document.createElement(tag);
    if (className) element.className = className;
    if (parent) parent.appendChild(element);
    return element;
  }

  function ComboBox(element, options) {
    var box = this;
    this.face = element;
    this.textOf = options.text;
    this.onPick = options.onPick;
    this.count = 0;
    this.chosen = -1;
    this.enabled = true;
    this.tab = 0;
    this.layer = options.layer || document.body;
    this.current = -1;
    this.rowHeight = 1;
    this.viewHeight = 0;
    this.generation = 0;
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
    // The chosen entry stands on the face as its selected option, in a
    // list of the face's own, as a desktop's closed list shows it to a
    // screen reader (see showChosen). Where the engine tells of selected
    // options as they come (LIST_LATER), the list is made later.
    this.value = make('span', 'rk-cb-value', element);
    if (!LIST_LATER) this.value.setAttribute('role', 'listbox');
    this.shown = this.makeShown(this.value);
    this.shown.setAttribute('aria-selected', 'true');
    this.left = [];          // options of entries shown before, now empty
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
    this.popup = make('div', 'rk-cb-popup');
    this.popup.id = element.id + '-list';
    this.popup.hidden = true;
    this.popup.setAttribute('role', 'listbox');
    // Out of the tab order, where a browser would put a scroller of its own.
    this.popup.tabIndex = -1;
    this.spacer = make('div', 'rk-cb-spacer', this.popup);
    this.spacer.setAttribute('role', 'none');
    this.block = make('div', 'rk-cb-block', this.spacer);
    this.block.setAttribute('role', 'none');
    // The current option when it is scrolled out of view: it must still
    // exist for aria-activedescendant to name it.
    this.stray = this.makeRow();
    this.stray.classList.add('rk-cb-stray');
    this.stray.hidden = true;
    this.spacer.appendChild(this.stray);
    this.layer.appendChild(this.backdrop);
    this.layer.appendChild(this.popup);
    // Which fingers' taps on the panel pick: none that scrolled it, nor one
    // of the gesture that opened it.
    this.taps = new Touch.Taps(this.popup);
    this.stopWatching = null;
    element.setAttribute('aria-controls', this.popup.id);

    this.listeners = [
      [element, 'pointerdown', function (event) { box.onFacePointerDown(event); }],
      // No press moves the focus on its own: the face takes it when usable.
      [element, 'mousedown', function (event) { event.preventDefault(); }],
      [element, 'click', function (event) { box.onFaceClick(event); }],
      [element, 'keydown', function (event) { box.onKeyDown(event); }],
      [element, 'blur', function (event) { box.onBlur(event); }],
      // The focus ring is for the keyboard: a face the pointer took shows
      // none until a key is pressed on it.
      [element, 'pointerdown', function () { element.classList.add('rk-cb-pointer'); }],
      [element, 'keydown', function () { element.classList.remove('rk-cb-pointer'); }],
      [element, 'blur', function () { element.classList.remove('rk-cb-pointer'); }],
      [this.popup, 'pointerdown', function (event) { box.onPopupPointerDown(event); }],
      [this.popup, 'mousedown', function (event) { if (box.rowOf(event.target) >= 0) event.preventDefault(); }],
      // A press on the scroll bar may focus the popup; the face takes it back.
      [this.popup, 'focus', function () { box.focus(); }],
      [this.popup, 'pointermove', function (event) { box.onPopupPointerMove(event); }],
      [this.popup, 'pointerup', function (event) { box.onPopupPointerUp(event); }],
      [this.popup, 'click', function (event) { box.onPopupClick(event); }],
      [this.popup, 'scroll', function () { box.render(); }],
      [this.backdrop, 'pointerdown', function (event) { box.onBackdropPointerDown(event); }],
      [this.backdrop, 'pointermove', function (event) { box.taps.move(event); }],
      // The press that opened the list ended off the options.
      [this.backdrop, 'pointerup', function () { box.press = null; }],
      [this.backdrop, 'click', function () { if (box.taps.taken()) box.close(); }],
      [this.backdrop, 'contextmenu', function (event) { event.preventDefault(); box.close(); }],
    ];
    for (var i = 0; i < this.listeners.length; ++i) {
      var listener = this.listeners[i];
      listener[0].addEventListener(listener[1], listener[2]);
    }
    this.onViewport = function () {
      if (!box.isOpen()) return;
      box.place();
      box.render();
    };

    this.setCount(options.count || 0);
    if (options.index !== undefined) this.setIndex(options.index);
  }

  ComboBox.prototype = {
    // --- what the caller sets ---------------------------------------------

    // The number of entries; every text may have changed with it.
    setCount: function (count) {
      this.count = Math.max(0, count | 0);
      if (this.chosen >= this.count) this.chosen = -1;
      this.refresh();
    },

    // The chosen entry, or -1 for none; reports nothing. `shownText`, when
    // given, is the entry's text, which the widget then need not ask for.
    setIndex: function (index, shownText) {
      this.chosen = index >= 0 && index < this.count ? index | 0 : -1;
      this.showChosen(shownText);
      if (this.isOpen()) this.render();
    },

    getIndex: function () { return this.chosen; },
    getCount: function () { return this.count; },

    // The texts changed, the count did not.
    refresh: function () {
      ++this.generation;
      this.showChosen();
      if (!this.isOpen()) return;
      if (!this.count) {
        this.close();
        return;
      }
      this.current = clamp(this.current, 0, this.count - 1);
      this.place();
      this.render();
    },

    // CSS colours of the face, painted as they are; '' gives the widget's own.
    setColours: function (background, text) {
      this.face.style.backgroundColor = background || '';
      this.face.style.color = text || '';
    },

    setEnabled: function (enabled) {
      this.enabled = !!enabled;
      this.face.classList.toggle('rk-cb-disabled', !this.enabled);
      if (this.enabled) this.face.removeAttribute('aria-disabled');
      else this.face.setAttribute('aria-disabled', 'true');
      this.face.tabIndex = this.enabled ? this.tab : -1;
      if (!this.enabled) this.close();
    },

    setVisible: function (visible) {
      this.face.hidden = !visible;
      if (!visible) this.close();
    },

    // The place in the page's tab order (0: the document's order).
    setTabIndex: function (tab) {
      this.tab = tab | 0;
      if (this.enabled) this.face.tabIndex = this.tab;
    },

    // The name: a text of its own, or the element with this id.
    setLabel: function (text) {
      this.name('aria-label', text, 'aria-labelledby');
    },
    setLabelledBy: function (id) {
      this.name('aria-labelledby', id, 'aria-label');
    },

    setDescription: function (text) {
      this.description = text || '';
      // The description a pick gives waits for the option that shows it.
      if (!this.picking) this.describe();
    },

    isOpen: function () { return !this.popup.hidden; },

    // Takes the widget off the page.
    destroy: function () {
      this.close();
      if (warmFace === this.face) warmFace = null;
      attached.delete(this.face);
      for (var i = 0; i < this.listeners.length; ++i) {
        var listener = this.listeners[i];
        listener[0].removeEventListener(listener[1], listener[2]);
      }
      this.backdrop.remove();
      this.popup.remove();
    },

    // --- the face -----------------------------------------------------------

    name: function (attribute, value, other) {
      this.face.removeAttribute(other);
      this.popup.removeAttribute(other);
      if (value) {
        this.face.setAttribute(attribute, value);
        this.popup.setAttribute(attribute, value);
      } else {
        this.face.removeAttribute(attribute);
        this.popup.removeAttribute(attribute);
      }
    },

    // The entry's text, as the caller gives it.
    text: function (index) {
      var text = this.textOf(index);
      return text === undefined || text === null ? '' : String(text);
    },

    makeShown: function (parent) {
      var option = make('span', 'rk-cb-shown', parent);
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      return option;
    },

    // Where the list has the keyboard and is closed, a new entry is shown
    // by a new option that the face's own list selects: screen readers
    // follow a closed desktop list that way, while a face whose text
    // changes says nothing to Orca. The option is made anew each time: one
    // that a screen reader has read before tells it every later change of
    // its description, which it would say a second time. And the options of
    // the entries shown before stay, empty, for good (the oldest used again
    // once there are SHOWN_KEPT of them): Orca takes an option that leaves
    // the list it is on for the one it is on, and loses its place; and an
    // option going from a list the keyboard has just left is the likeliest
    // cause of Orca in Chromium going back to that list, naming it over the
    // control that has the keyboard. Elsewhere the text alone changes.
    showChosen: function (shownText) {
      if (this.picking) return;
      var text = this.chosen < 0 ? '' : typeof shownText === 'string' ? shownText : this.text(this.chosen);
      var shown = this.shown;
      if (shown.textContent === text) {
        this.markPlace(shown);
        return;
      }
      if (document.activeElement !== this.face || this.isOpen()) {
        shown.textContent = text;
        this.markPlace(shown);
        return;
      }
      if (!this.value.hasAttribute('role')) this.value.setAttribute('role', 'listbox');
      var next = this.left.length < SHOWN_KEPT ? this.makeShown(this.value) : this.left.shift();
      next.textContent = text;
      this.markPlace(next);
      this.describeOption(next);
      next.setAttribute('aria-selected', 'true');
      shown.setAttribute('aria-selected', 'false');
      shown.textContent = '';
      shown.removeAttribute('aria-description');
      this.left.push(shown);
      this.shown = next;
    },

    // The shown entry's place among the entries.
    markPlace: function (option) {
      var size = String(this.count);
      var position = String(this.chosen + 1);
      if (option.getAttribute('aria-setsize') !== size) option.setAttribute('aria-setsize', size);
      if (option.getAttribute('aria-posinset') !== position) option.setAttribute('aria-posinset', position);
    },

    // The face's description, and the shown option's, which a screen reader
    // that is on the option reads with it.
    describe: function () {
      if (this.description) this.face.setAttribute('aria-description', this.description);
      else this.face.removeAttribute('aria-description');
      this.describeOption(this.shown);
    },

    describeOption: function (option) {
      if ((option.getAttribute('aria-description') || '') === this.description) return;
      if (this.description) option.setAttribute('aria-description', this.description);
      else option.removeAttribute('aria-description');
    },

    // A pick by the player: the face shows it at once, then the caller
    // hears of it and may set another choice, which then stands; then the
    // face shows that, with the description the caller gave. The option
    // that shows the pick is selected before the face's description
    // changes, so that a screen reader that went to the option hears the
    // entry and its description once, in that order: all of it within the
    // one task, of which a screen reader is told only the end.
    pick: function (index) {
      this.close();
      if (index < 0 || index >= this.count) return;
      this.chosen = index;
      this.focus();
      this.showChosen();
      this.picking = true;
      try {
        this.onPick(index);
      } finally {
        this.picking = false;
        this.showChosen();
        this.describe();
      }
    },

    focus: function () {
      if (document.activeElement !== this.face) this.face.focus({ preventScroll: true });
    },

    usable: function () {
      return this.enabled && !this.face.hidden && this.count > 0;
    },

    // --- the popup ----------------------------------------------------------

    open: function (asPanel) {
      if (this.isOpen() || !this.usable()) return;
      if (openBox) openBox.close();
      openBox = this;
      this.panel = asPanel === undefined ? Touch.coarsePointer() : !!asPanel;
      this.popup.classList.toggle('rk-cb-panel', this.panel);
      this.current = this.chosen >= 0 ? this.chosen : 0;
      this.backdrop.hidden = false;
      this.popup.hidden = false;
      this.face.setAttribute('aria-expanded', 'true');
      this.place();
      // The chosen entry in the middle of the view, or as near as it goes.
      var rows = Math.floor(this.viewHeight / this.rowHeight);
      this.popup.scrollTop = Math.max(0, (this.current - Math.floor((rows - 1) / 2)) * this.rowHeight);
      this.render();
      this.taps.shown();
      this.stopWatching = Touch.watchViewport(this.onViewport);
    },

    close: function () {
      if (!this.isOpen()) return;
      if (openBox === this) openBox = null;
      this.popup.hidden = true;
      this.backdrop.hidden = true;
      this.press = null;
      this.pointer = null;
      this.face.setAttribute('aria-expanded', 'false');
      this.face.removeAttribute('aria-activedescendant');
      if (this.stopWatching) this.stopWatching();
      this.stopWatching = null;
    },

    // Sizes the popup from the face as it stands on the screen, and puts it
    // below the face when it fits there, else on the side with more room;
    // either way inside the visible part of the viewport.
    place: function () {
      var face = this.face;
      var rect = face.getBoundingClientRect();
      var font = popupFont(face, this.panel);
      var fontSize = font.size;
      var popup = this.popup;
      var rowHeight, wanted, popupWidth;
      if (this.panel) {
        rowHeight = Touch.metrics(fontSize).rowHeight;
        wanted = Touch.PANEL_ROWS;
        popupWidth = Touch.panelWidth(rect.width);
      } else {
        rowHeight = Math.max(1, Math.round(fontSize * 4 / 3));
        wanted = DROP_ROWS;
        popupWidth = rect.width;
      }
      this.rowHeight = rowHeight;
      popup.style.fontFamily = font.family;
      popup.style.fontWeight = font.weight;
      popup.style.fontSize = fontSize + 'px';
      popup.style.setProperty('--rk-cb-row', rowHeight + 'px');
      this.spacer.style.height = this.count * rowHeight + 'px';

      var border = 1;
      var spot = Touch.placeNear(rect, rowHeight, Math.min(this.count, wanted), 2 * border, false);
      popup.style.top = spot.top + 'px';
      popup.style.height = spot.height + 'px';
      this.viewHeight = spot.rows * rowHeight;
      // A scroll bar would take the rows' room under the face, inside them
      // or over them; the drop-down grows by it instead.
      if (!this.panel && this.count > spot.rows) popupWidth += scrollBarWidth(this.layer);
      popup.style.width = popupWidth + 'px';
      popup.style.left = Touch.leftNear(rect, popupWidth) + 'px';
    },

    makeRow: function () {
      var row = make('div', 'rk-cb-option');
      row.setAttribute('role', 'option');
      row.rkIndex = -1;
      row.rkGeneration = -1;
      return row;
    },

    fill: function (row, index) {
      if (row.rkIndex !== index || row.rkGeneration !== this.generation) {
        row.rkIndex = index;
        row.rkGeneration = this.generation;
        row.textContent = this.text(index);
        row.id = this.popup.id + '-' + index;
        row.setAttribute('aria-posinset', String(index + 1));
      }
      var size = String(this.count);
      if (row.getAttribute('aria-setsize') !== size) row.setAttribute('aria-setsize', size);
      var selected = index === this.current ? 'true' : 'false';
      if (row.getAttribute('aria-selected') !== selected) row.setAttribute('aria-selected', selected);
      row.classList.toggle('rk-cb-chosen', index === this.chosen);
    },

    unfill: function (row) {
      row.rkIndex = -1;
      row.removeAttribute('id');
    },

    // Draws the rows in view and a few beyond, in one block moved to where
    // they stand in the whole list; nothing else of the list exists.
    render: function () {
      if (!this.isOpen()) return;
      var rowHeight = this.rowHeight;
      var scrollTop = this.popup.scrollTop;
      var first = Math.max(0, Math.floor(scrollTop / rowHeight) - OVERSCAN);
      var last = Math.min(this.count - 1, Math.ceil((scrollTop + this.viewHeight) / rowHeight) - 1 + OVERSCAN);
      var rows = this.block.children;
      var needed = Math.max(0, last - first + 1);
      while (rows.length < needed) this.block.appendChild(this.makeRow());
      while (rows.length > needed) this.block.removeChild(this.block.lastChild);
      var strayed = this.current >= 0 && (this.current < first || this.current > last);
      // One id, one row: the stray gives up the current option's id before
      // the block takes it, and takes it only once the block has let go.
      if (!strayed) {
        this.stray.hidden = true;
        this.unfill(this.stray);
      }
      this.block.style.top = first * rowHeight + 'px';
      for (var k = 0; k < needed; ++k) this.fill(rows[k], first + k);
      if (strayed) {
        this.fill(this.stray, this.current);
        this.stray.style.top = this.current * rowHeight + 'px';
        this.stray.hidden = false;
      }
      var active = this.current >= 0 ? this.popup.id + '-' + this.current : '';
      if (this.face.getAttribute('aria-activedescendant') !== active) {
        this.face.setAttribute('aria-activedescendant', active);
      }
    },

    // Makes `index` the current option and scrolls it into view.
    moveTo: function (index) {
      if (!this.count) return;
      this.current = clamp(index, 0, this.count - 1);
      var top = this.current * this.rowHeight;
      var popup = this.popup;
      if (top < popup.scrollTop) popup.scrollTop = top;
      else if (top + this.rowHeight > popup.scrollTop + this.viewHeight) {
        popup.scrollTop = top + this.rowHeight - this.viewHeight;
      }
      this.render();
    },

    rowOf: function (target) {
      while (target && target !== this.popup) {
        if (target.rkIndex !== undefined) return target.rkIndex;
        target = target.parentNode;
      }
      return -1;
    },

    // --- the player's input -------------------------------------------------

    // The mouse opens the list on the press, as a desktop list does; a
    // finger opens it on the tap, so that a touch that pans or zooms the
    // page opens nothing.
    onFacePointerDown: function (event) {
      this.faceDown = event.pointerType;
      if (event.pointerType !== 'mouse' || event.button !== 0 || !this.usable()) return;
      event.preventDefault();
      this.focus();
      this.open(false);
      if (this.isOpen()) this.press = { x: event.clientX, y: event.clientY };
    },

    onFaceClick: function (event) {
      var down = this.faceDown;
      this.faceDown = null;
      if (!this.usable()) return;
      // A finger's tap comes with its press; a click with no press behind
      // it is the element's click() or an assistive technology's, and opens
      // the kind of popup the screen's pointer asks for.
      var tapped = event.detail !== 0 && Touch.byFinger(down);
      if (event.detail !== 0 && !tapped) return;
      this.focus();
      if (this.isOpen()) this.close();
      else this.open(tapped ? true : undefined);
    },

    // The popup never takes the focus: it stays on the face, which names
    // the current option, and no focus change can lose a pick.
    onPopupPointerDown: function (event) {
      var row = this.rowOf(event.target);
      if (row >= 0) event.preventDefault();
      this.taps.down(event);
    },

    // The mouse over an option makes it the current one, as on a desktop
    // list; only a mouse that moved over it, not one the popup opened
    // under nor rows scrolled under a still one.
    onPopupPointerMove: function (event) {
      if (event.pointerType === 'mouse') {
        var at = this.pointer;
        this.pointer = { x: event.clientX, y: event.clientY };
        var moved = at ? at.x !== event.clientX || at.y !== event.clientY : event.movementX || event.movementY;
        if (!moved) return;
        var row = this.rowOf(event.target);
        if (row >= 0 && row !== this.current) {
          this.current = row;
          this.render();
        }
        return;
      }
      this.taps.move(event);
    },

    // Pressed on the face and let go on an option: that option, as a
    // desktop list takes it.
    onPopupPointerUp: function (event) {
      var press = this.press;
      this.press = null;
      if (!press || event.pointerType !== 'mouse') return;
      if (Math.abs(event.clientX - press.x) + Math.abs(event.clientY - press.y) <= 3) return;
      var row = this.rowOf(event.target);
      if (row >= 0) this.pick(row);
    },

    // A finger that scrolled the panel has picked nothing, nor has the rest
    // of the gesture that opened it.
    onPopupClick: function (event) {
      if (!this.taps.taken()) return;
      var row = this.rowOf(event.target);
      if (row >= 0) this.pick(row);
    },

    // A press outside closes the list and does nothing else; a finger
    // closes it on the tap, so that it may still pan and zoom the page.
    onBackdropPointerDown: function (event) {
      if (event.pointerType !== 'mouse') {
        this.taps.down(event);
        return;
      }
      event.preventDefault();
      this.close();
    },

    // Only a focus that went somewhere closes the list; one that went
    // nowhere (a popup taking it in WebKit, the window losing it) leaves
    // the list open for the pick to come.
    onBlur: function (event) {
      var to = event.relatedTarget;
      if (to && to !== this.popup && !this.popup.contains(to)) this.close();
    },

    onKeyDown: function (event) {
      if (!this.usable() || event.ctrlKey || event.metaKey || event.isComposing) return;
      var open = this.isOpen();
      var key = event.key;
      var typing = key.length === 1 && event.timeStamp - this.typedAt < TYPE_PAUSE && this.typed !== '';
      if (key === ' ' && !typing) key = 'Space';
      // Any other key ends a type-ahead run.
      if (key.length !== 1) this.typed = '';
      var handled = open ? this.openKey(key, event) : this.closedKey(key, event);
      if (handled) event.preventDefault();
    },

    closedKey: function (key, event) {
      var chosen = this.chosen;
      var page = Math.max(1, Math.min(this.count, DROP_ROWS) - 1);
      var to;
      switch (key) {
        case 'ArrowDown':
          if (event.altKey) { this.open(); return true; }
          to = chosen < 0 ? 0 : chosen + 1;
          break;
        case 'ArrowUp':
          if (event.altKey) return false;
          to = chosen < 0 ? 0 : chosen - 1;
          break;
        case 'Home': to = 0; break;
        case 'End': to = this.count - 1; break;
        case 'PageDown': to = Math.max(chosen, 0) + page; break;
        case 'PageUp': to = chosen - page; break;
        case 'Enter':
        case 'Space':
        case 'F4':
          this.open();
          return true;
        default:
          if (!this.printable(key, event)) return false;
          to = this.typeAhead(key, event, chosen);
          if (to < 0) return true;
      }
      // A key that goes nowhere picks nothing, as on a closed desktop list.
      to = clamp(to, 0, this.count - 1);
      if (to !== chosen) this.pick(to);
      return true;
    },

    openKey: function (key, event) {
      var current = this.current;
      var page = Math.max(1, Math.floor(this.viewHeight / this.rowHeight) - 1);
      switch (key) {
        case 'ArrowDown': if (!event.altKey) this.moveTo(current + 1); return true;
        case 'ArrowUp':
          if (event.altKey) this.pick(current);
          else this.moveTo(current - 1);
          return true;
        case 'Home': this.moveTo(0); return true;
        case 'End': this.moveTo(this.count - 1); return true;
        case 'PageDown': this.moveTo(current + page); return true;
        case 'PageUp': this.moveTo(current - page); return true;
        case 'Enter':
        case 'Space':
          this.pick(current);
          return true;
        case 'Escape':
        case 'F4':
          this.close();
          return true;
        case 'Tab':
          // Tab takes the option the player moved to, and goes on to the
          // next control; over the chosen one it only closes the list.
          if (current !== this.chosen) this.pick(current);
          else this.close();
          return false;
        default:
          if (!this.printable(key, event)) return false;
          var to = this.typeAhead(key, event, current);
          if (to >= 0) this.moveTo(to);
          return true;
      }
    },

    printable: function (key, event) {
      return key.length === 1 && !event.altKey;
    },

    // The next entry after `from` whose text starts with the characters
    // typed in this run; a run of one repeated character steps through the
    // entries that start with it.
    typeAhead: function (key, event, from) {
      if (event.timeStamp - this.typedAt >= TYPE_PAUSE) this.typed = '';
      this.typedAt = event.timeStamp;
      this.typed += key.toLowerCase();
      var typed = this.typed;
      var found = this.findFrom(from, typed);
      if (found < 0 && typed.split('').every(function (c) { return c === typed[0]; })) {
        found = this.findFrom(from, typed[0]);
      }
      return found;
    },

    findFrom: function (from, prefix) {
      for (var step = 1; step <= this.count; ++step) {
        var index = (Math.max(from, -1) + step) % this.count;
        if (this.text(index).toLowerCase().lastIndexOf(prefix, 0) === 0) return index;
      }
      return -1;
    },
  };

  window.RkComboBox = {
    // Makes `element` (given its id, its place and its font by the page) a
    // drop-down list. options.text(index) gives an entry's text;
    // options.onPick(index) hears each pick of the player; options.count
    // and options.index start it; options.layer holds its popup (the body).
    // The list answers setCount, setIndex, getIndex, getCount, text,
    // refresh, setColours, setEnabled, setVisible, setTabIndex, setLabel,
    // setLabelledBy, setDescription, isOpen, open, close and destroy.
    attach: function (element, options) {
      return new ComboBox(element, options);
    },

    // The list `element` was made into, or null.
    of: function (element) {
      return attached.get(element) || null;
    },
  };
})();
