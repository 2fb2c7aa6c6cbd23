// The page's elements for the web window platform (WebDom.h). This side knows
// elements and DOM events only: what a control holds, what an event means,
// how far the player reaches a control and what a screen reader hears is
// decided in C++, and every text comes from there. Every text from the
// program is set as text, never as markup.

var RkDomLibrary = {
  $RK: {
    // The program's control kinds, events and fonts, by name; the program
    // hands over their numbers at start (rk_dom_name), so this side holds
    // none of its own.
    kind: {},
    event: {},
    font: {},

    elements: [],
    // The drop-down widget (ComboBox.js) of each drop-down list, by handle.
    dropDowns: {},
    busy: false,
    queue: [],
    messages: [],
    decoder: null,
    windowElement: null,
    fit: null,

    text: function (ptr, length) {
      if (!length) return '';
      if (!RK.decoder) RK.decoder = new TextDecoder('utf-8');
      return RK.decoder.decode(HEAPU8.subarray(ptr, ptr + length));
    },

    // Every element carries its handle too: object names may repeat on a
    // page of tests, handles never do.
    keep: function (element) {
      RK.elements.push(element);
      element.setAttribute('data-rk-handle', String(RK.elements.length - 1));
      return RK.elements.length - 1;
    },

    // One event at a time, each handled to its end: an event that the
    // program's own changes raise while it handles another waits its turn.
    dispatch: function (handle, event, arg) {
      if (event === undefined) throw new Error('an event the program has not named');
      if (RK.busy) {
        RK.queue.push([handle, event, arg]);
        return;
      }
      RK.busy = true;
      try {
        Module['_rk_dispatch'](handle, event, arg);
        while (RK.queue.length) {
          var next = RK.queue.shift();
          Module['_rk_dispatch'](next[0], next[1], next[2]);
        }
      } finally {
        RK.busy = false;
        RK.queue.length = 0;
        // The action is over: the program says what it made heard.
        Module['_rk_dispatch_done']();
      }
    },

    // Where a field's text is wider than the field, its start shows. Setting
    // the scroll lays the page out, so the fields that one event filled are
    // scrolled together once it has been handled: one layout, not one a field.
    unscrolled: [],
    scrollToStart: function (element) {
      if (RK.unscrolled.push(element) > 1) return;
      queueMicrotask(function () {
        var fields = RK.unscrolled.splice(0);
        for (var i = 0; i < fields.length; ++i) fields[i].scrollLeft = 0;
      });
    },

    stage: function () {
      return document.getElementById('rk-stage') || document.body;
    },

    place: function (element, left, top, width, height) {
      element.style.left = left + 'px';
      element.style.top = top + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    },

    // The drop-down list: the page's own widget, which paints exactly the
    // colours it is given in every engine, reports every pick the player
    // makes (the entry already chosen too), and draws only the rows in view.
    // It asks for each text it draws; the entries stay in the program.
    makeDropDown: function (handle, element) {
      RK.dropDowns[handle] = window.RkComboBox.attach(element, {
        text: function (index) { return RK.entryText(handle, index); },
        onPick: function (index) { RK.dispatch(handle, RK.event.pick, index); },
      });
    },

    entryText: function (handle, index) {
      var answer = Module['_rk_entry_text'](handle, index) >> 2;
      return RK.text(HEAPU32[answer], HEAPU32[answer + 1]);
    },

    // The widgets' popups stand outside the window, on the page itself.
    dropAllDropDowns: function () {
      for (var handle in RK.dropDowns) RK.dropDowns[handle].destroy();
      RK.dropDowns = {};
    },

    // The list box: lines as options of an ARIA listbox. A double-click, or
    // Return on the current line, activates it. A finger's tap opens the
    // list's lines in a touch panel, where a tap selects a line and a double
    // tap activates it (openListPanel). The page keeps no lines: the program
    // keeps them, says when they changed, and hands out the texts of the
    // rows drawn. A list that shows all its lines has one element a line; a
    // longer one draws only the rows in view and a few beyond, on
    // fixed-height rows in a spacer as high as all of them.
    lists: {},
    pendingLists: [],
    renderQueued: false,

    makeListBox: function (handle, element, rowHeight, height) {
      var list = {
        handle: handle, element: element, count: 0, selected: -1, current: -1,
        rowHeight: rowHeight > 0 ? rowHeight : 12, height: height, capacity: -1,
        // The program changed the lines since the page looked; the page has
        // drawn them as they were in generation `drawn`.
        stale: false, generation: 0, drawn: -1,
        queued: false, reveal: false, cleared: false,
        long: false, lines: [], spacer: null, block: null, stray: null, empty: null,
      };
      RK.lists[handle] = list;
      RK.markEmpty(list);
      var presses = new window.RkTouchPanel.Presses(element);
      var lineOf = function (target) {
        while (target && target !== element) {
          if (typeof target.rkIndex === 'number') return target.rkIndex;
          target = target.parentNode;
        }
        return -1;
      };
      // The mouse's events that follow a finger's tap act on nothing: the
      // finger acts in the panel its tap opens.
      element.addEventListener('mousedown', function (event) {
        if (presses.byFinger()) return;
        var line = lineOf(event.target);
        if (line >= 0) RK.dispatch(handle, RK.event.select, line);
      });
      element.addEventListener('dblclick', function (event) {
        if (presses.byFinger()) return;
        var line = lineOf(event.target);
        if (line >= 0) RK.dispatch(handle, RK.event.activate, line);
      });
      element.addEventListener('click', function (event) {
        if (presses.tapped(event)) RK.openListPanel(list, lineOf(event.target));
      });
      // On taking the focus the list has a current line, the selected one or
      // else its first, so that a screen reader can say where the player is.
      element.addEventListener('focus', function () {
        RK.syncList(list);
        if (list.current >= 0 && list.current < list.count) return;
        RK.setCurrent(list, list.selected >= 0 ? list.selected : 0);
      });
      element.addEventListener('keydown', function (event) {
        RK.syncList(list);
        var count = list.count;
        var current = list.current;
        var to = -2;
        switch (event.key) {
          case 'ArrowDown': to = current < 0 ? 0 : Math.min(current + 1, count - 1); break;
          case 'ArrowUp': to = current < 0 ? 0 : Math.max(current - 1, 0); break;
          case 'Home': to = 0; break;
          case 'End': to = count - 1; break;
          case 'PageDown': to = Math.min(Math.max(current, 0) + 10, count - 1); break;
          case 'PageUp': to = Math.max(current - 10, 0); break;
          case 'Enter':
            event.preventDefault();
            if (current >= 0) RK.dispatch(handle, RK.event.activate, current);
            return;
          case ' ':
            event.preventDefault();  // no page scroll; Space changes no line
            return;
          default:
            return;
        }
        event.preventDefault();
        if (count > 0 && to >= 0) RK.dispatch(handle, RK.event.select, to);
      });
      // The rows in view follow the scroll, in the same frame.
      element.addEventListener('scroll', function () {
        if (list.long) RK.renderList(list);
      });
      // Every line, the drawn and the undrawn, for what reads the list as a
      // whole (the page's tests): from the program, `count` lines from `first`.
      Object.defineProperty(element, 'rkLineCount', {
        get: function () { RK.syncList(list); return list.count; },
      });
      element.rkLines = function (first, count) {
        RK.syncList(list);
        var from = first || 0;
        return RK.listTexts(list, from, count === undefined ? list.count - from : count);
      };
    },

    // The lines changed, or the current line moved: the list is drawn anew
    // once the program has done with the event, before the frame is painted.
    queueRender: function (list) {
      if (!list.queued) {
        list.queued = true;
        RK.pendingLists.push(list);
      }
      if (RK.renderQueued) return;
      RK.renderQueued = true;
      queueMicrotask(function () {
        RK.renderQueued = false;
        var lists = RK.pendingLists.splice(0);
        for (var i = 0; i < lists.length; ++i) {
          lists[i].queued = false;
          if (RK.lists[lists[i].handle] === lists[i]) RK.renderList(lists[i]);
        }
      });
    },

    // The count as the program has it now.
    syncList: function (list) {
      if (!list.stale) return;
      list.stale = false;
      list.count = Math.max(0, Module['_rk_list_sync'](list.handle));
      ++list.generation;
      if (list.selected >= list.count) list.selected = -1;
      if (list.current >= list.count) list.current = -1;
    },

    // The texts of `count` lines from `first`, from the program.
    listTexts: function (list, first, count) {
      if (count <= 0) return [];
      var answer = Module['_rk_list_lines'](list.handle, first, count);
      if (!answer) return [];
      var at = answer >> 2;
      var offsets = HEAPU32[at + 3] >> 2;
      var given = HEAPU32[at + 2];
      var all = RK.text(HEAPU32[at], HEAPU32[at + 1]);
      var texts = new Array(given);
      for (var k = 0; k < given; ++k) texts[k] = all.substring(HEAPU32[offsets + k], HEAPU32[offsets + k + 1]);
      return texts;
    },

    // How many rows the box shows: its height inside its border.
    listCapacity: function (list) {
      var style = getComputedStyle(list.element);
      var border = (parseFloat(style.borderTopWidth) || 0) + (parseFloat(style.borderBottomWidth) || 0);
      return Math.max(1, Math.floor((list.height - border) / list.rowHeight));
    },

    renderList: function (list) {
      RK.syncList(list);
      if (list.capacity < 0) list.capacity = RK.listCapacity(list);
      var long = list.count > list.capacity;
      if (long !== list.long) RK.rebuildList(list, long);
      if (long) RK.renderLongList(list); else RK.renderShortList(list);
      list.cleared = false;
      list.reveal = false;
      RK.markEmpty(list);
      var element = list.element;
      if (list.current >= 0) {
        var active = element.id + '-' + list.current;
        if (element.getAttribute('aria-activedescendant') !== active) element.setAttribute('aria-activedescendant', active);
      } else if (element.hasAttribute('aria-activedescendant')) {
        element.removeAttribute('aria-activedescendant');
      }
    },

    rebuildList: function (list, long) {
      var element = list.element;
      element.textContent = '';
      list.lines = [];
      list.long = long;
      list.drawn = -1;
      list.spacer = list.block = list.stray = list.empty = null;
      if (!long) return;
      list.spacer = document.createElement('div');
      list.spacer.className = 'rk-list-spacer';
      list.spacer.setAttribute('role', 'none');
      list.block = document.createElement('div');
      list.block.className = 'rk-list-block';
      list.block.setAttribute('role', 'none');
      // The current line when it is scrolled out of view: it must still
      // exist for aria-activedescendant to name it.
      list.stray = RK.makeLine('');
      list.stray.classList.add('rk-stray');
      list.stray.hidden = true;
      list.spacer.appendChild(list.block);
      list.spacer.appendChild(list.stray);
      element.appendChild(list.spacer);
    },

    // A list that shows all its lines: one element a line, ids by place.
    renderShortList: function (list) {
      var element = list.element;
      var rows = list.lines;
      while (rows.length < list.count) {
        var line = RK.makeLine('');
        line.rkIndex = rows.length;
        line.id = element.id + '-' + rows.length;
        element.appendChild(line);
        rows.push(line);
      }
      while (rows.length > list.count) element.removeChild(rows.pop());
      if (list.drawn !== list.generation) {
        var texts = RK.listTexts(list, 0, rows.length);
        for (var i = 0; i < rows.length; ++i) {
          if (rows[i].textContent !== texts[i]) rows[i].textContent = texts[i];
        }
        list.drawn = list.generation;
      }
      for (var k = 0; k < rows.length; ++k) {
        RK.markLine(list, rows[k], k);
        RK.placeLine(list, rows[k], k);
      }
    },

    // A longer list: the rows in view and a few beyond, in one block moved
    // to where they stand among all the lines.
    renderLongList: function (list) {
      var element = list.element;
      var h = list.rowHeight;
      var view = list.capacity * h;
      var height = list.count * h + 'px';
      if (list.spacer.style.height !== height) list.spacer.style.height = height;
      if (list.cleared) element.scrollTop = 0;
      if (list.reveal && list.current >= 0) {
        var top = list.current * h;
        if (top < element.scrollTop) element.scrollTop = top;
        else if (top + h > element.scrollTop + view) element.scrollTop = top + h - view;
      }
      var scrollTop = element.scrollTop;
      var first = Math.max(0, Math.floor(scrollTop / h) - RK.LIST_OVERSCAN);
      var last = Math.min(list.count - 1, Math.ceil((scrollTop + view) / h) - 1 + RK.LIST_OVERSCAN);
      var needed = Math.max(0, last - first + 1);
      var rows = list.lines;
      while (rows.length < needed) {
        var row = RK.makeLine('');
        list.block.appendChild(row);
        rows.push(row);
      }
      while (rows.length > needed) list.block.removeChild(rows.pop());
      var stray = list.stray;
      var strayed = list.current >= 0 && (list.current < first || list.current > last);
      // One id, one row: the stray gives up the current line's id before
      // the block takes it, and takes it only once the block has let go.
      if (!strayed && !stray.hidden) {
        stray.hidden = true;
        stray.rkIndex = -1;
        stray.removeAttribute('id');
      }
      list.block.style.top = first * h + 'px';
      var texts = RK.listTexts(list, first, needed);
      for (var k = 0; k < needed; ++k) RK.fillRow(list, rows[k], first + k, texts[k]);
      if (strayed) {
        RK.fillRow(list, stray, list.current, RK.listTexts(list, list.current, 1)[0]);
        stray.style.top = list.current * h + 'px';
        stray.hidden = false;
      }
      list.drawn = list.generation;
    },

    LIST_OVERSCAN: 12,

    // A list with no lines holds one empty group, which is no line: Orca
    // reads a focused list's first child to count its lines, and says
    // nothing at all of a list that has none.
    markEmpty: function (list) {
      if (list.count > 0) {
        if (list.empty) list.empty.remove();
        list.empty = null;
      } else if (!list.empty) {
        list.empty = document.createElement('div');
        list.empty.className = 'rk-list-empty';
        list.empty.setAttribute('role', 'group');
        list.element.appendChild(list.empty);
      }
    },

    ANNOUNCE_PAUSE: 100,  // ms from an action to its live region's text

    fillRow: function (list, row, index, text) {
      if (row.rkIndex !== index) {
        row.rkIndex = index;
        row.id = list.element.id + '-' + index;
        row.setAttribute('aria-posinset', String(index + 1));
      }
      if (text === undefined) text = '';
      if (row.textContent !== text) row.textContent = text;
      var size = String(list.count);
      if (row.getAttribute('aria-setsize') !== size) row.setAttribute('aria-setsize', size);
      RK.markLine(list, row, index);
      RK.placeLine(list, row, index);
    },

    // A line tells a screen reader where it stands, "12 行中 2 行目", as the
    // program's lines do on the desktop: the slot lines' own numbers count
    // slots, not lines, and a screen reader says a line's place only when
    // asked.
    placeLine: function (list, row, index) {
      var place = RK.texts.linePlace.replace('%1', String(list.count)).replace('%2', String(index + 1));
      if (row.getAttribute('aria-description') !== place) row.setAttribute('aria-description', place);
    },

    // The selected line stands out; the current one, where the keyboard is,
    // is outlined while the list has the focus.
    markLine: function (list, row, index) {
      var selected = index === list.selected;
      if (row.classList.contains('rk-selected') !== selected) {
        row.classList.toggle('rk-selected', selected);
        row.setAttribute('aria-selected', selected ? 'true' : 'false');
      }
      var current = index === list.current;
      if (row.classList.contains('rk-current') !== current) row.classList.toggle('rk-current', current);
    },

    // The line the keyboard is on: what Return acts on and what a screen
    // reader reads, whether or not it is selected yet. A list longer than
    // its box scrolls to the line; nothing else moves.
    setCurrent: function (list, index) {
      list.current = index >= 0 && index < list.count ? index : -1;
      list.reveal = true;
      RK.queueRender(list);
    },

    // A push button: a click, a key or an assistive technology presses it;
    // a finger's tap opens a panel with the one large button that does.
    makeButton: function (handle, element) {
      var presses = new window.RkTouchPanel.Presses(element);
      element.addEventListener('click', function (event) {
        if (presses.tapped(event)) RK.openButtonPanel(handle, element);
        else RK.dispatch(handle, RK.event.click, 0);
      });
    },

    // The name a screen reader gives the element: its label's text, or its own.
    nameOf: function (element) {
      var by = element.getAttribute('aria-labelledby');
      var label = by ? document.getElementById(by) : null;
      if (label) return label.textContent;
      return element.getAttribute('aria-label') || '';
    },

    // A finger's tap on a list box: its lines in a panel of large rows,
    // titled with the list's name, the line tapped in the middle of its view.
    // Nothing changes until a tap in the panel.
    openListPanel: function (list, tappedLine) {
      var element = list.element;
      if (element.getAttribute('aria-disabled') === 'true' || element.closest('[hidden]')) return;
      RK.syncList(list);
      if (!list.count) return;
      var handle = list.handle;
      window.RkTouchPanel.open({
        control: element,
        title: RK.nameOf(element),
        closeCaption: RK.texts.close,
        list: {
          count: function () { RK.syncList(list); return list.count; },
          texts: function (first, count) { return RK.listTexts(list, first, count); },
          selected: function () { return list.selected; },
          start: tappedLine >= 0 ? tappedLine : Math.max(list.selected, 0),
          onSelect: function (line) { RK.dispatch(handle, RK.event.select, line); },
          onActivate: function (line) { RK.dispatch(handle, RK.event.activate, line); },
        },
      });
    },

    openButtonPanel: function (handle, element) {
      window.RkTouchPanel.open({
        control: element,
        closeCaption: RK.texts.close,
        action: {
          caption: element.textContent,
          onPress: function () { RK.dispatch(handle, RK.event.click, 0); },
        },
      });
    },

    // The page's own texts, from the program at start (rk_dom_page_text).
    texts: {},

    fontClass: function (font) {
      switch (font) {
        case RK.font.Default: return 'rk-font-default';
        case RK.font.Bold9pt: return 'rk-font-bold9';
        case RK.font.Bold11_25pt: return 'rk-font-bold11';
      }
      throw new Error('no style for font ' + font);
    },

    makeLine: function (text) {
      var line = document.createElement('div');
      line.className = 'rk-line';
      line.setAttribute('role', 'option');
      line.setAttribute('aria-selected', 'false');
      line.textContent = text;
      return line;
    },

    fitToViewport: function () {
      var element = RK.windowElement;
      if (!element) return;
      var width = Number(element.dataset.width);
      var height = Number(element.dataset.height);
      // What the page shows above the window (a notice) takes its share;
      // with nothing there, the page is not laid out to learn it.
      var stage = RK.stage();
      var above = stage !== document.body && stage.previousElementSibling
        ? Math.max(0, stage.getBoundingClientRect().top + window.scrollY) : 0;
      var scale = Math.min(window.innerWidth / width, (window.innerHeight - above) / height);
      if (!(scale > 0)) scale = 1;
      element.style.transform = 'scale(' + scale + ')';
      stage.style.width = Math.floor(width * scale) + 'px';
      stage.style.height = Math.floor(height * scale) + 'px';
    },

    showNextMessage: function () {
      if (!RK.messages.length) return;
      var dialog = document.getElementById('rk-message');
      if (dialog && dialog.open) return;
      if (!dialog) {
        dialog = document.createElement('dialog');
        dialog.id = 'rk-message';
        dialog.className = 'rk-message';
        dialog.setAttribute('role', 'alertdialog');
        dialog.setAttribute('aria-labelledby', 'rk-message-title');
        dialog.setAttribute('aria-describedby', 'rk-message-text');
        var title = document.createElement('div');
        title.id = 'rk-message-title';
        title.className = 'rk-message-title';
        var body = document.createElement('div');
        body.className = 'rk-message-body';
        var icon = document.createElement('div');
        icon.className = 'rk-message-icon';
        icon.setAttribute('aria-hidden', 'true');
        var text = document.createElement('div');
        text.id = 'rk-message-text';
        text.className = 'rk-message-text';
        body.appendChild(icon);
        body.appendChild(text);
        var buttons = document.createElement('div');
        buttons.className = 'rk-message-buttons';
        var ok = document.createElement('button');
        ok.type = 'button';
        ok.id = 'rk-message-ok';
        ok.textContent = 'OK';
        ok.addEventListener('click', function () { dialog.close(); });
        buttons.appendChild(ok);
        dialog.appendChild(title);
        dialog.appendChild(body);
        dialog.appendChild(buttons);
        dialog.addEventListener('close', function () { RK.showNextMessage(); });
        document.body.appendChild(dialog);
      }
      var message = RK.messages.shift();
      document.getElementById('rk-message-title').textContent = message.title;
      document.getElementById('rk-message-text').textContent = message.text;
      dialog.showModal();
      document.getElementById('rk-message-ok').focus();
    },
  },

  rk_dom_name: function (groupPtr, groupLength, namePtr, nameLength, value) {
    var groups = { kind: RK.kind, event: RK.event, font: RK.font };
    var group = groups[RK.text(groupPtr, groupLength)];
    if (!group) throw new Error('the page knows no such group of names');
    group[RK.text(namePtr, nameLength)] = value;
  },

  rk_dom_window: function (namePtr, nameLength, captionPtr, captionLength, width, height) {
    var element = document.createElement('div');
    element.id = RK.text(namePtr, nameLength);
    element.className = 'rk-window';
    element.setAttribute('role', 'dialog');
    var caption = RK.text(captionPtr, captionLength);
    element.setAttribute('aria-label', caption);
    element.dataset.width = width;
    element.dataset.height = height;
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.hidden = true;
    var announcer = document.createElement('div');
    announcer.id = 'rk-announcer';
    announcer.className = 'rk-announcer';
    announcer.setAttribute('role', 'status');
    announcer.setAttribute('aria-live', 'polite');
    announcer.setAttribute('aria-atomic', 'true');
    element.appendChild(announcer);
    document.title = caption;
    RK.stage().appendChild(element);
    RK.windowElement = element;
    if (!RK.fit) {
      RK.fit = function () { RK.fitToViewport(); };
      window.addEventListener('resize', RK.fit);
    }
    RK.fitToViewport();
    return RK.keep(element);
  },

  rk_dom_window_show: function (handle) {
    RK.elements[handle].hidden = false;
    RK.fitToViewport();
  },

  rk_dom_window_unload: function (handle, endedPtr, endedLength) {
    // The keyboard is in the window that goes: the notice takes it, and a
    // screen reader reads it there, as a window that opened, named with its
    // text (Orca reads a plain text that takes the keyboard as a move of
    // its own place, and says nothing). The notice stands before the
    // window's place, not in it: Orca, told that the window went before it
    // is told where the keyboard went, looks for its own place in what held
    // the window and after it, and one found there, the notice, would be
    // its place without a word, with nothing new to say when the keyboard
    // comes.
    var ended = document.createElement('p');
    ended.className = 'rk-ended';
    ended.id = 'rk-ended';
    ended.textContent = RK.text(endedPtr, endedLength);
    ended.setAttribute('role', 'dialog');
    ended.setAttribute('aria-label', ended.textContent);
    ended.tabIndex = -1;
    var stage = RK.stage();
    if (stage === document.body) stage.appendChild(ended);
    else stage.parentNode.insertBefore(ended, stage);
    ended.focus({ preventScroll: true });
    RK.dropAllDropDowns();
    window.RkTouchPanel.close();
    var element = RK.elements[handle];
    if (element && element.parentNode) element.parentNode.removeChild(element);
    RK.windowElement = null;
    // Only a page that a script opened (it has an opener) may close itself;
    // for any other the browser refuses and logs an error. That page stays,
    // saying that the program has ended.
    if (window.opener) window.close();
  },

  rk_dom_create: function (kind, namePtr, nameLength, container, left, top, width, height, font, textPtr, textLength,
                           rowHeight, rowPitch) {
    var name = RK.text(namePtr, nameLength);
    var text = RK.text(textPtr, textLength);
    var element;
    var kindClass;
    var wire = null;
    switch (kind) {
      case RK.kind.DropDownList:
        element = document.createElement('div');
        kindClass = 'rk-dropdown';
        wire = RK.makeDropDown;
        break;
      case RK.kind.ListBox:
        element = document.createElement('div');
        element.setAttribute('role', 'listbox');
        element.dataset.selected = '-1';
        element.tabIndex = 0;
        kindClass = 'rk-listbox';
        wire = RK.makeListBox;
        break;
      case RK.kind.TextField:
        element = document.createElement('input');
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.value = text;
        // A locked field is read, not typed over: reached by Tab it keeps
        // its text unselected, which a screen reader would otherwise speak
        // as a selection with the field and on leaving it.
        element.addEventListener('focus', function () {
          if (this.readOnly) this.setSelectionRange(0, 0);
        });
        kindClass = 'rk-text';
        break;
      case RK.kind.Label:
        element = document.createElement('div');
        element.textContent = text;
        kindClass = 'rk-label';
        break;
      case RK.kind.CheckBox:
        element = document.createElement('input');
        element.type = 'checkbox';
        kindClass = 'rk-check';
        break;
      case RK.kind.PushButton:
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = text;
        kindClass = 'rk-button';
        wire = RK.makeButton;
        break;
      case RK.kind.Frame:
        element = document.createElement('div');
        element.setAttribute('role', 'group');
        var caption = document.createElement('span');
        caption.className = 'rk-frame-caption';
        caption.id = name + '-caption';
        caption.textContent = text;
        element.setAttribute('aria-labelledby', caption.id);
        var border = document.createElement('div');
        border.className = 'rk-frame-border';
        element.appendChild(border);
        element.appendChild(caption);
        kindClass = 'rk-frame';
        break;
      default:
        throw new Error('the page makes no element for control kind ' + kind);
    }
    element.id = name;
    element.className = 'rk-control ' + kindClass + ' ' + RK.fontClass(font);
    RK.place(element, left, top, width, height);
    // The rows a text's lines stand on, as laid out; the style sheet reads them.
    if (rowHeight) element.style.setProperty('--rk-row-height', rowHeight + 'px');
    if (rowPitch) element.style.setProperty('--rk-row-pitch', rowPitch + 'px');
    var handle = RK.keep(element);
    if (wire) wire(handle, element, rowHeight, height);
    RK.elements[container].appendChild(element);
    return handle;
  },

  rk_dom_line: function (namePtr, nameLength, container, left, top, width, height, x1, y1, x2, y2, pen) {
    var svgNs = 'http://www.w3.org/2000/svg';
    var svg = document.createElementNS(svgNs, 'svg');
    svg.id = RK.text(namePtr, nameLength);
    svg.setAttribute('class', 'rk-control rk-drawn-line');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('width', width);
    svg.setAttribute('height', height);
    RK.place(svg, left, top, width, height);
    var line = document.createElementNS(svgNs, 'line');
    // Through the middle of the pixels, so that the pen covers whole ones.
    line.setAttribute('x1', x1 + pen / 2);
    line.setAttribute('y1', y1 + pen / 2);
    line.setAttribute('x2', x2 + pen / 2);
    line.setAttribute('y2', y2 + pen / 2);
    line.setAttribute('stroke-width', pen);
    svg.appendChild(line);
    RK.elements[container].appendChild(svg);
    return RK.keep(svg);
  },

  rk_dom_set_visible: function (handle, visible) {
    var dropDown = RK.dropDowns[handle];
    if (dropDown) dropDown.setVisible(!!visible);
    else RK.elements[handle].hidden = !visible;
  },

  // How far the player reaches the element, as the program decided: a
  // read-only element keeps the focus; one out of reach is disabled.
  rk_dom_set_reach: function (handle, enabled, readOnly) {
    var dropDown = RK.dropDowns[handle];
    if (dropDown) {
      dropDown.setEnabled(!!enabled);
      return;
    }
    var element = RK.elements[handle];
    if ('readOnly' in element) {
      element.readOnly = !!readOnly;
      element.classList.toggle('rk-locked', !!readOnly);
    }
    if ('disabled' in element) {
      element.disabled = !enabled;
      return;
    }
    // A list box is no form element: it leaves the tab order instead.
    element.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    element.classList.toggle('rk-disabled', !enabled);
    if (element.dataset.tabIndex) element.tabIndex = enabled ? Number(element.dataset.tabIndex) : -1;
  },

  rk_dom_set_colours: function (handle, backPtr, backLength, forePtr, foreLength) {
    var back = RK.text(backPtr, backLength);
    var fore = RK.text(forePtr, foreLength);
    var dropDown = RK.dropDowns[handle];
    if (dropDown) {
      dropDown.setColours(back, fore);
      return;
    }
    var element = RK.elements[handle];
    element.style.backgroundColor = back;
    element.style.color = fore;
  },

  // The page's palette, on the root so that the widgets' popups outside the
  // window have it too.
  rk_dom_system_colour: function (namePtr, nameLength, cssPtr, cssLength) {
    document.documentElement.style.setProperty('--rk-' + RK.text(namePtr, nameLength), RK.text(cssPtr, cssLength));
  },

  rk_dom_set_text: function (handle, ptr, length) {
    var element = RK.elements[handle];
    var text = RK.text(ptr, length);
    if (element.tagName === 'INPUT') {
      element.value = text;
      RK.scrollToStart(element);
    } else {
      element.textContent = text;
    }
  },

  rk_dom_has_focus: function (handle) {
    return document.activeElement === RK.elements[handle] && document.hasFocus() ? 1 : 0;
  },

  // What a screen reader is told beyond the control it is on. The region
  // says it a moment later, once the page has drawn all the action
  // changed: 選択 redraws the whole sheet, and Orca drops the changes of a
  // live region that reach it in the middle of such a flood of events. The
  // count tells at once that something is said, and the said mark when the
  // region says it; of two said within the pause the later stands. A text
  // the region holds already gives way to a blank (a no-break space, which
  // a screen reader says as nothing) until the pause is over: set again as
  // it stands, the text changes nothing in Chromium's tree, and Orca takes
  // a text that comes in as the last one it was told came in for the same
  // message. A region made anew instead has Orca in Firefox name the list
  // the keyboard is on once more at the next key.
  rk_dom_announce: function (ptr, length) {
    var region = document.getElementById('rk-announcer');
    if (!region) return;
    var text = RK.text(ptr, length);
    if (region.textContent === text) region.textContent = '\u00a0';
    var count = String(Number(region.dataset.count || 0) + 1);
    region.dataset.count = count;
    setTimeout(function () {
      if (region.dataset.count !== count) return;
      region.textContent = text;
      region.dataset.said = count;
    }, RK.ANNOUNCE_PAUSE);
  },

  rk_dom_set_description: function (handle, ptr, length) {
    var dropDown = RK.dropDowns[handle];
    if (dropDown) {
      dropDown.setDescription(RK.text(ptr, length));
      return;
    }
    var element = RK.elements[handle];
    if (length) element.setAttribute('aria-description', RK.text(ptr, length));
    else element.removeAttribute('aria-description');
  },

  rk_dom_get_text: function (handle, lengthPtr) {
    var text = RK.elements[handle].value;
    HEAP32[lengthPtr >> 2] = lengthBytesUTF8(text);
    return allocateUTF8(text);
  },

  rk_dom_set_checked: function (handle, checked) {
    RK.elements[handle].checked = !!checked;
  },

  rk_dom_checked: function (handle) {
    return RK.elements[handle].checked ? 1 : 0;
  },

  rk_dom_set_label: function (handle, ptr, length) {
    var dropDown = RK.dropDowns[handle];
    if (dropDown) dropDown.setLabel(RK.text(ptr, length));
    else RK.elements[handle].setAttribute('aria-label', RK.text(ptr, length));
  },

  rk_dom_tie: function (label, control) {
    var dropDown = RK.dropDowns[control];
    if (dropDown) {
      dropDown.setLabelledBy(RK.elements[label].id);
      return;
    }
    var element = RK.elements[control];
    element.removeAttribute('aria-label');
    element.setAttribute('aria-labelledby', RK.elements[label].id);
  },

  // The keyboard visits the controls in the laid-out order, whatever their
  // places and containers.
  rk_dom_tab_order: function (handles, count) {
    for (var i = 0; i < count; ++i) {
      var handle = HEAP32[(handles >> 2) + i];
      var dropDown = RK.dropDowns[handle];
      if (dropDown) {
        dropDown.setTabIndex(i + 1);
        continue;
      }
      var element = RK.elements[handle];
      element.dataset.tabIndex = String(i + 1);
      element.tabIndex = element.getAttribute('aria-disabled') === 'true' ? -1 : i + 1;
    }
  },

  rk_dom_dropdown_entries: function (handle, count, index, ptr, length) {
    // The text first: the widget may ask the program for another meanwhile.
    var text = RK.text(ptr, length);
    var dropDown = RK.dropDowns[handle];
    dropDown.setCount(count);
    dropDown.setIndex(index, text);
  },

  rk_dom_dropdown_choose: function (handle, index, ptr, length) {
    RK.dropDowns[handle].setIndex(index, RK.text(ptr, length));
  },

  rk_dom_list_clear: function (handle) {
    var list = RK.lists[handle];
    list.selected = -1;
    list.current = -1;
    list.element.dataset.selected = '-1';
    list.stale = true;
    list.cleared = true;
    RK.queueRender(list);
  },

  rk_dom_list_changed: function (handle) {
    var list = RK.lists[handle];
    list.stale = true;
    RK.queueRender(list);
  },

  rk_dom_list_select: function (handle, index) {
    var list = RK.lists[handle];
    list.selected = index;
    list.current = index;
    list.element.dataset.selected = String(index);
    list.reveal = true;
    RK.queueRender(list);
  },

  rk_dom_stop_message: function (titlePtr, titleLength, textPtr, textLength) {
    RK.messages.push({ title: RK.text(titlePtr, titleLength), text: RK.text(textPtr, textLength) });
    RK.showNextMessage();
  },

  rk_dom_page_text: function (namePtr, nameLength, textPtr, textLength) {
    RK.texts[RK.text(namePtr, nameLength)] = RK.text(textPtr, textLength);
  },

  rk_dom_reset: function () {
    RK.dropAllDropDowns();
    window.RkTouchPanel.close();
    for (var i = 0; i < RK.elements.length; ++i) {
      var element = RK.elements[i];
      if (element && element.parentNode && !element.parentNode.closest('.rk-window')) {
        element.parentNode.removeChild(element);
      }
    }
    RK.elements.length = 0;
    RK.lists = {};
    RK.pendingLists.length = 0;
    RK.queue.length = 0;
    RK.messages.length = 0;
    RK.windowElement = null;
    var ended = document.getElementById('rk-ended');
    if (ended) ended.parentNode.removeChild(ended);
    var dialog = document.getElementById('rk-message');
    if (dialog) {
      if (dialog.open) dialog.close();
      dialog.parentNode.removeChild(dialog);
    }
  },
};

autoAddDeps(RkDomLibrary, '$RK');
mergeInto(LibraryManager.library, RkDomLibrary);
