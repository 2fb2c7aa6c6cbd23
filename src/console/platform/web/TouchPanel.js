// What a finger acts on: panels of targets at least 44 CSS px square, out of
// the sheet, whatever the sheet's scale. The sheet is the laid-out window
// scaled to the viewport; on a phone its lines are 7 px tall, far below what
// a finger hits for sure, and a double tap on the wrong one would mark a
// hit. So a finger's tap on a control opens a panel of that control, large
// enough to see what the next tap will do, and only a tap in the panel acts.
//
// Shared by the drop-down widget (ComboBox.js), whose popup becomes a panel
// of large rows by touch, and by the page's list boxes and push buttons
// (WebDom.js), which open the modal panel here: a dialog with a list of
// large rows, or one large button, and a button that closes it. It knows no
// text of its own: every caption and line comes from its caller. One
// global, RkTouchPanel.
(function () {
  'use strict';

  var TOUCH_ROW = 44;     // the shortest target a finger hits for sure, in CSS px
  var PANEL_FONT = 17;    // the smallest text of a panel, in CSS px
  var PANEL_WIDTH = 240;  // the narrowest panel, in CSS px
  var PANEL_ROWS = 8;     // rows a drop-down's panel shows at most
  var LIST_ROWS = 12;     // rows a list's panel shows at most: a slot list whole
  var MARGIN = 4;         // px kept between a panel and the viewport's edge
  var TAP_SLOP = 10;      // px a finger may move and still tap
  var DOUBLE_TAP = 500;   // ms between the taps of a double tap
  var TAP_REACH = 24;     // px between the taps of a double tap at most
  var OVERSCAN = 12;      // rows drawn beyond each edge of the view
  // The tallest list drawn to scale: engines cap an element's height (Firefox
  // near 17.9 million px), and a list of 833,333 lines of 44 px is 36.7
  // million. A longer list scrolls through its lines in proportion, a whole
  // row at a time.
  var MOST_HEIGHT = 1000000;

  function clamp(value, low, high) {
    return Math.max(low, Math.min(value, high));
  }

  function now() {
    return window.performance ? performance.now() : Date.now();
  }

  function make(tag, className, parent) {
    var element = document.createElement(tag);
    if (className) element.className = className;
    if (parent) parent.appendChild(element);
    return element;
  }

  // A finger, or a pen, which is as coarse on a sheet of 7-px lines.
  function byFinger(pointerType) {
    return pointerType === 'touch' || pointerType === 'pen';
  }

  function coarsePointer() {
    return !!(window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
  }

  // The visible part of the page, in the layout viewport's px: a pinch-zoomed
  // page shows only some of it.
  function viewport() {
    var view = window.visualViewport;
    return view
      ? { left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height }
      : { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
  }

  // Calls `changed` while the viewport resizes or scrolls; the answer stops it.
  function watchViewport(changed) {
    var view = window.visualViewport;
    window.addEventListener('resize', changed);
    if (view) {
      view.addEventListener('resize', changed);
      view.addEventListener('scroll', changed);
    }
    return function () {
      window.removeEventListener('resize', changed);
      if (view) {
        view.removeEventListener('resize', changed);
        view.removeEventListener('scroll', changed);
      }
    };
  }

  // The size of an element's text as the player sees it, through the
  // sheet's scale.
  function shownFontSize(element) {
    var rect = element.getBoundingClientRect();
    var scale = element.offsetWidth ? rect.width / element.offsetWidth : 1;
    return (parseFloat(getComputedStyle(element).fontSize) || 12) * scale;
  }

  // A panel's text and rows for text of `fontSize` px on the screen.
  function metrics(fontSize) {
    var size = Math.max(fontSize || 0, PANEL_FONT);
    return { fontSize: size, rowHeight: Math.max(TOUCH_ROW, Math.round(size * 2)) };
  }

  // A panel at least as wide as its control, and never wider than the view.
  function panelWidth(controlWidth, wanted) {
    return Math.min(Math.max(controlWidth, wanted || PANEL_WIDTH), viewport().width - 2 * MARGIN);
  }

  // Where a popup of `rows` rows of `rowHeight` px and `chrome` px besides
  // (borders, title, buttons) goes beside the control at `rect`: below it
  // where it fits, else on the side with more room, fewer rows where fewer
  // fit there; with `overlap`, as many rows as the whole view holds, over
  // the control when neither side has room. Always inside the view.
  // Answers { top, rows, height }.
  function placeNear(rect, rowHeight, rows, chrome, overlap) {
    var view = viewport();
    var low = view.top + MARGIN;
    var high = view.top + view.height - MARGIN;
    var height, top;
    if (overlap) {
      if (rows > 0) rows = clamp(Math.floor((high - low - chrome) / rowHeight), 1, rows);
      height = rows * rowHeight + chrome;
      if (rect.bottom + height <= high) top = rect.bottom;
      else if (rect.top - height >= low) top = rect.top - height;
      else top = rect.top + rect.height / 2 - height / 2;
    } else {
      var fitBelow = Math.floor((high - rect.bottom - chrome) / rowHeight);
      var fitAbove = Math.floor((rect.top - low - chrome) / rowHeight);
      var below = fitBelow >= rows || fitBelow >= fitAbove;
      rows = clamp(Math.min(rows, below ? fitBelow : fitAbove), 1, rows);
      height = rows * rowHeight + chrome;
      top = below ? rect.bottom : rect.top - height;
    }
    return { top: clamp(top, low, high - height), rows: rows, height: height };
  }

  // The left edge of a popup `width` px wide under the control at `rect`.
  function leftNear(rect, width) {
    var view = viewport();
    var x = rect.left;
    if (x + width > view.left + view.width - MARGIN) x = view.left + view.width - MARGIN - width;
    return Math.max(x, view.left + MARGIN);
  }

  // Which presses and clicks on a panel are a finger's taps to act on: not
  // one that panned the panel, nor one of the gesture that opened it (the
  // second tap of a double tap on the sheet lands on the panel it opened).
  // A click with no finger's press behind it (a mouse, a key, an assistive
  // technology) is taken as it comes.
  function Taps(scroller) {
    this.scroller = scroller || null;
    this.press = null;
    this.shownAt = -Infinity;
  }
  Taps.prototype = {
    shown: function () {
      this.shownAt = now();
      this.press = null;
    },
    down: function (event) {
      if (!byFinger(event.pointerType)) {
        this.press = null;
        return;
      }
      this.press = {
        x: event.clientX, y: event.clientY, moved: false,
        early: now() - this.shownAt < DOUBLE_TAP,
        scrollTop: this.scroller ? this.scroller.scrollTop : 0,
      };
    },
    move: function (event) {
      var press = this.press;
      if (press && Math.abs(event.clientX - press.x) + Math.abs(event.clientY - press.y) > TAP_SLOP) press.moved = true;
    },
    // Whether the click that ends the press acts; each press answers once.
    taken: function () {
      var press = this.press;
      this.press = null;
      if (!press) return true;
      var scrolled = this.scroller && Math.abs(this.scroller.scrollTop - press.scrollTop) > 1;
      return !press.moved && !press.early && !scrolled;
    },
  };

  // The kind of pointer that last pressed `element`: a click after a
  // finger's press is a tap, which opens a panel; any other acts at once.
  function Presses(element) {
    var presses = this;
    this.kind = null;
    element.addEventListener('pointerdown', function (event) { presses.kind = event.pointerType; }, true);
  }
  Presses.prototype = {
    // The browser's mouse events after a tap come from the finger too.
    byFinger: function () { return byFinger(this.kind); },
    tapped: function (click) { return click.detail !== 0 && byFinger(this.kind); },
  };

  // --- the modal panel --------------------------------------------------------

  var openPanel = null;
  var serial = 0;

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
  function Panel(options) {
    var panel = this;
    this.options = options;
    this.control = options.control;
    this.list = options.list || null;
    this.id = 'rk-touch-panel-' + (++serial);
    this.finished = false;
    this.lastTap = null;

    var dialog = this.dialog = make('dialog', 'rk-touch-panel');
    dialog.id = this.id;
    var control = this.control;
    var style = getComputedStyle(control);
    var sizes = metrics(shownFontSize(control));
    this.rowHeight = sizes.rowHeight;
    dialog.style.fontFamily = style.fontFamily;
    dialog.style.fontSize = sizes.fontSize + 'px';
    dialog.style.setProperty('--rk-tp-row', this.rowHeight + 'px');

    if (this.list) {
      var title = make('div', 'rk-tp-title', dialog);
      title.id = this.id + '-title';
      title.textContent = options.title || '';
      dialog.setAttribute('aria-labelledby', title.id);
      var scroller = this.scroller = make('div', 'rk-tp-list', dialog);
      scroller.id = this.id + '-list';
      scroller.setAttribute('role', 'listbox');
      scroller.setAttribute('aria-labelledby', title.id);
      scroller.tabIndex = 0;
      this.spacer = make('div', 'rk-tp-spacer', scroller);
      this.spacer.setAttribute('role', 'none');
      this.block = make('div', 'rk-tp-block', this.spacer);
      this.block.setAttribute('role', 'none');
      // The current line when it is scrolled out of view: it must still
      // exist for aria-activedescendant to name it.
      this.stray = this.makeRow();
      this.stray.classList.add('rk-tp-stray');
      this.stray.hidden = true;
      this.spacer.appendChild(this.stray);
      this.generation = 0;
      this.count = Math.max(0, this.list.count());
      this.current = clamp(this.list.start === undefined ? 0 : this.list.start, 0, Math.max(0, this.count - 1));
    }
    var buttons = make('div', 'rk-tp-buttons', dialog);
    if (options.action) {
      var action = this.actionButton = make('button', 'rk-tp-action', buttons);
      action.type = 'button';
      action.id = this.id + '-action';
      action.textContent = options.action.caption;
      dialog.setAttribute('aria-labelledby', action.id);
    }
    var close = this.closeButton = make('button', 'rk-tp-close', buttons);
    close.type = 'button';
    close.id = this.id + '-close';
    close.textContent = options.closeCaption || '';

    this.taps = new Taps(this.scroller);
    this.listeners = [
      [dialog, 'pointerdown', function (event) { panel.taps.down(event); }],
      [dialog, 'pointermove', function (event) { panel.taps.move(event); }],
      [dialog, 'click', function (event) { panel.onClick(event); }],
      // A press on a line or the title leaves the focus where it is, on
      // the list; only the buttons take it.
      [dialog, 'mousedown', function (event) {
        if (event.target !== panel.scroller && !event.target.closest('button')) event.preventDefault();
      }],
      // A double-click is two clicks here, each taken as a tap.
      [dialog, 'dblclick', function (event) { event.preventDefault(); }],
      [dialog, 'contextmenu', function (event) { event.preventDefault(); }],
      // Escape: the dialog closes itself.
      [dialog, 'close', function () { panel.finish(); }],
    ];
    if (this.list) {
      this.listeners.push([this.scroller, 'scroll', function () { panel.render(); }]);
      this.listeners.push([this.scroller, 'keydown', function (event) { panel.onKeyDown(event); }]);
    }
    for (var i = 0; i < this.listeners.length; ++i) {
      this.listeners[i][0].addEventListener(this.listeners[i][1], this.listeners[i][2]);
    }

    document.body.appendChild(dialog);
    dialog.showModal();
    this.taps.shown();
    this.place(true);
    // The focus comes into the panel: on the list, whose current line a
    // screen reader says; on a button's panel, on the button that closes it,
    // the one that changes nothing.
    (this.list ? this.scroller : close).focus({ preventScroll: true });
    this.stopWatching = watchViewport(function () { if (!panel.finished) panel.place(false); });
  }

  Panel.prototype = {
    isOpen: function () { return !this.finished; },

    // Sizes the panel for the viewport and puts it beside its control; on
    // opening, the line to show first in the middle of the list's view.
    place: function (opening) {
      var dialog = this.dialog;
      var rect = this.control.getBoundingClientRect();
      var width = panelWidth(rect.width);
      dialog.style.width = width + 'px';
      var rows = 0;
      var chrome = dialog.offsetHeight;
      if (this.list) {
        this.scroller.style.height = '0px';
        chrome = dialog.offsetHeight;
        rows = Math.min(this.count, LIST_ROWS);
      }
      var spot = placeNear(rect, this.rowHeight, rows, chrome, true);
      if (this.list) {
        this.viewRows = spot.rows;
        this.scroller.style.height = spot.rows * this.rowHeight + 'px';
        this.layOut();
        if (opening) this.scrollToRow(this.current - Math.floor((spot.rows - 1) / 2));
        this.render();
        width = this.widthForLines(width);
        dialog.style.width = width + 'px';
      }
      dialog.style.top = spot.top + 'px';
      dialog.style.left = leftNear(rect, width) + 'px';
    },

    // Wide enough for the longest line drawn, as far as the view allows.
    widthForLines: function (width) {
      var rows = this.block.children;
      var most = 0;
      for (var k = 0; k < rows.length; ++k) most = Math.max(most, rows[k].scrollWidth - rows[k].clientWidth);
      if (most <= 0) return width;
      return Math.min(width + most + 1, viewport().width - 2 * MARGIN);
    },

    // The list's height at scale, or in proportion when it is taller than
    // an engine draws.
    layOut: function () {
      var h = this.rowHeight;
      this.view = this.viewRows * h;
      var whole = this.count * h;
      this.spacerHeight = Math.max(Math.min(whole, MOST_HEIGHT), this.view);
      this.scaled = whole > MOST_HEIGHT;
      // Rows of the whole list per px of scroll, beyond the view.
      this.ratio = this.scaled ? (this.count - this.viewRows) / (this.spacerHeight - this.view) : 1 / h;
      this.spacer.style.height = this.spacerHeight + 'px';
    },

    // The row at the top of the view, in rows (a fraction when drawn to scale).
    topRow: function () {
      var top = this.scroller.scrollTop * this.ratio;
      return this.scaled ? clamp(Math.round(top), 0, Math.max(0, this.count - this.viewRows)) : top;
    },

    scrollToRow: function (row) {
      this.scroller.scrollTop = Math.max(0, row) / this.ratio;
    },

    makeRow: function () {
      var row = make('div', 'rk-tp-row');
      row.setAttribute('role', 'option');
      row.rkIndex = -1;
      row.rkGeneration = -1;
      return row;
    },

    fill: function (row, index, text) {
      if (row.rkIndex !== index || row.rkGeneration !== this.generation) {
        row.rkIndex = index;
        row.rkGeneration = this.generation;
        row.textContent = text === undefined ? '' : text;
        row.id = this.scroller.id + '-' + index;
        row.setAttribute('aria-posinset', String(index + 1));
      }
      var size = String(this.count);
      if (row.getAttribute('aria-setsize') !== size) row.setAttribute('aria-setsize', size);
      var selected = index === this.list.selected() ? 'true' : 'false';
      if (row.getAttribute('aria-selected') !== selected) row.setAttribute('aria-selected', selected);
      row.classList.toggle('rk-tp-current', index === this.current);
    },

    // Draws the rows in view and a few beyond, in one block moved to where
    // they stand; nothing else of the list exists.
    render: function () {
      if (!this.list || this.finished) return;
      var h = this.rowHeight;
      var top = this.topRow();
      var first = Math.max(0, Math.floor(top) - OVERSCAN);
      var last = Math.min(this.count - 1, Math.ceil(top + this.viewRows) - 1 + OVERSCAN);
      var needed = Math.max(0, last - first + 1);
      var rows = this.block.children;
      while (rows.length < needed) this.block.appendChild(this.makeRow());
      while (rows.length > needed) this.block.removeChild(this.block.lastChild);
      // Drawn to scale, the block stands where its rows are; in proportion,
      // it stands so that the top row fills the top of the view.
      var blockTop = this.scaled ? this.scroller.scrollTop + (first - top) * h : first * h;
      this.block.style.top = blockTop + 'px';
      var stray = this.stray;
      var strayed = this.current >= 0 && this.current < this.count && (this.current < first || this.current > last);
      // One id, one row: the stray gives up the current line's id before
      // the block takes it, and takes it only once the block has let go.
      if (!strayed && !stray.hidden) {
        stray.hidden = true;
        stray.rkIndex = -1;
        stray.removeAttribute('id');
      }
      var texts = needed ? this.list.texts(first, needed) : [];
      for (var k = 0; k < needed; ++k) this.fill(rows[k], first + k, texts[k]);
      if (strayed) {
        this.fill(stray, this.current, this.list.texts(this.current, 1)[0]);
        // Just beyond the rows drawn, which reach past the view.
        stray.style.top = (this.current < first ? blockTop - h : blockTop + needed * h) + 'px';
        stray.hidden = false;
      }
      var active = this.current >= 0 && this.current < this.count ? this.scroller.id + '-' + this.current : '';
      if (this.scroller.getAttribute('aria-activedescendant') !== active) {
        if (active) this.scroller.setAttribute('aria-activedescendant', active);
        else this.scroller.removeAttribute('aria-activedescendant');
      }
    },

    // The lines or their selection changed: drawn again where they are.
    refresh: function () {
      if (!this.list || this.finished) return;
      var count = Math.max(0, this.list.count());
      ++this.generation;
      if (count !== this.count) {
        this.count = count;
        this.current = clamp(this.current, 0, Math.max(0, count - 1));
        this.place(false);
        return;
      }
      this.render();
    },

    // Makes `index` the current line and scrolls it into view.
    moveTo: function (index) {
      if (!this.count) return;
      this.current = clamp(index, 0, this.count - 1);
      var top = this.topRow();
      if (this.current < top) this.scrollToRow(this.current);
      else if (this.current + 1 > top + this.viewRows) this.scrollToRow(this.current + 1 - this.viewRows);
      this.render();
    },

    rowOf: function (target) {
      while (target && target !== this.scroller && target !== this.dialog) {
        if (typeof target.rkIndex === 'number') return target.rkIndex;
        target = target.parentNode;
      }
      return -1;
    },

    onClick: function (event) {
      if (!this.taps.taken() || this.finished) return;
      var target = event.target;
      if (target === this.closeButton) {
        this.close();
        return;
      }
      if (target === this.actionButton) {
        var press = this.options.action.onPress;
        this.close();
        press();
        return;
      }
      if (target === this.dialog) {
        // A tap on the backdrop outside the panel closes it.
        var box = this.dialog.getBoundingClientRect();
        var outside = event.clientX < box.left || event.clientX >= box.right ||
                      event.clientY < box.top || event.clientY >= box.bottom;
        if (outside) this.close();
        return;
      }
      var row = this.list ? this.rowOf(target) : -1;
      if (row < 0) return;
      var tap = { row: row, time: now(), x: event.clientX, y: event.clientY };
      var last = this.lastTap;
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
    },

    // The line is acted on with the focus back on its list, where a screen
    // reader hears what changed.
    activate: function (row) {
      var act = this.list.onActivate;
      this.close();
      act(row);
    },

    // As on the sheet's list: the keys move the selected line, Return acts
    // on the current one, Space changes nothing.
    onKeyDown: function (event) {
      var current = this.current;
      var page = Math.max(1, this.viewRows - 1);
      var to;
      switch (event.key) {
        case 'ArrowDown': to = current + 1; break;
        case 'ArrowUp': to = current - 1; break;
        case 'Home': to = 0; break;
        case 'End': to = this.count - 1; break;
        case 'PageDown': to = current + page; break;
        case 'PageUp': to = current - page; break;
        case 'Enter':
          event.preventDefault();
          if (this.count) this.activate(current);
          return;
        case ' ':
          event.preventDefault();
          return;
        default:
          return;
      }
      event.preventDefault();
      if (!this.count) return;
      this.moveTo(to);
      this.list.onSelect(this.current);
      this.refresh();
    },

    close: function () {
      if (this.finished) return;
      if (this.dialog.open) this.dialog.close();
      this.finish();
    },

    // Gone from the page, and the focus back on the control tapped.
    finish: function () {
      if (this.finished) return;
      this.finished = true;
      if (openPanel === this) openPanel = null;
      this.stopWatching();
      for (var i = 0; i < this.listeners.length; ++i) {
        this.listeners[i][0].removeEventListener(this.listeners[i][1], this.listeners[i][2]);
      }
      this.dialog.remove();
      if (this.control.isConnected) this.control.focus({ preventScroll: true });
    },
  };

  window.RkTouchPanel = {
    TOUCH_ROW: TOUCH_ROW,
    PANEL_ROWS: PANEL_ROWS,
    DOUBLE_TAP: DOUBLE_TAP,
    MARGIN: MARGIN,
    byFinger: byFinger,
    coarsePointer: coarsePointer,
    viewport: viewport,
    watchViewport: watchViewport,
    shownFontSize: shownFontSize,
    metrics: metrics,
    panelWidth: panelWidth,
    placeNear: placeNear,
    leftNear: leftNear,
    Taps: Taps,
    // new RkTouchPanel.Presses(element): whether a click on it was a tap.
    Presses: Presses,

    // Opens the modal panel of a control (see Panel above), closing any
    // other; answers it, with refresh(), close() and isOpen().
    open: function (options) {
      if (openPanel) openPanel.close();
      openPanel = new Panel(options);
      return openPanel;
    },

    // The panel open now, or null.
    current: function () { return openPanel; },

    close: function () {
      if (openPanel) openPanel.close();
    },
  };
})();
