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

    // The list box: lines as options of an ARIA listbox. A double-click, a
    // double tap, or Return on the current line, activates it.
    makeListBox: function (handle, element) {
      var lastTap = null;
      var lastTouchActivation = -1e9;
      var lineOf = function (target) {
        while (target && target !== element) {
          if (target.parentNode === element) return Array.prototype.indexOf.call(element.children, target);
          target = target.parentNode;
        }
        return -1;
      };
      element.addEventListener('mousedown', function (event) {
        var line = lineOf(event.target);
        if (line >= 0) RK.dispatch(handle, RK.event.select, line);
      });
      element.addEventListener('dblclick', function (event) {
        // A double tap has already been taken as one.
        if (event.timeStamp - lastTouchActivation < 800) return;
        var line = lineOf(event.target);
        if (line >= 0) RK.dispatch(handle, RK.event.activate, line);
      });
      element.addEventListener('pointerup', function (event) {
        if (event.pointerType !== 'touch') return;
        var line = lineOf(event.target);
        if (line < 0) { lastTap = null; return; }
        var tap = { line: line, time: event.timeStamp, x: event.clientX, y: event.clientY };
        if (lastTap && lastTap.line === line && tap.time - lastTap.time < 500 &&
            Math.abs(tap.x - lastTap.x) < 24 && Math.abs(tap.y - lastTap.y) < 24) {
          lastTap = null;
          lastTouchActivation = event.timeStamp;
          RK.dispatch(handle, RK.event.activate, line);
          return;
        }
        lastTap = tap;
        RK.dispatch(handle, RK.event.select, line);
      });
      // On taking the focus the list has a current line, the selected one or
      // else its first, so that a screen reader can say where the player is.
      element.addEventListener('focus', function () {
        var current = Number(element.dataset.current);
        if (current < 0 || current >= element.children.length) RK.setCurrent(element, Number(element.dataset.selected) >= 0 ? Number(element.dataset.selected) : 0);
      });
      element.addEventListener('keydown', function (event) {
        var count = element.children.length;
        var current = Number(element.dataset.current);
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
    },

    // The line the keyboard is on: what Return acts on and what a screen
    // reader reads, whether or not it is selected yet.
    setCurrent: function (element, index) {
      var before = element.children[Number(element.dataset.current)];
      if (before) before.classList.remove('rk-current');
      var line = element.children[index];
      element.dataset.current = line ? String(index) : '-1';
      if (!line) {
        element.removeAttribute('aria-activedescendant');
        return;
      }
      line.classList.add('rk-current');
      element.setAttribute('aria-activedescendant', line.id);
      // A list longer than its box scrolls to the line; nothing else moves.
      if (line.offsetTop < element.scrollTop) element.scrollTop = line.offsetTop;
      var bottom = line.offsetTop + line.offsetHeight;
      if (bottom > element.scrollTop + element.clientHeight) element.scrollTop = bottom - element.clientHeight;
    },

    makeButton: function (handle, element) {
      element.addEventListener('click', function () { RK.dispatch(handle, RK.event.click, 0); });
    },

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
      var scale = Math.min(window.innerWidth / width, window.innerHeight / height);
      if (!(scale > 0)) scale = 1;
      element.style.transform = 'scale(' + scale + ')';
      var stage = RK.stage();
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
    element.setAttribute('role', 'main');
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
    RK.dropAllDropDowns();
    var element = RK.elements[handle];
    if (element && element.parentNode) element.parentNode.removeChild(element);
    RK.windowElement = null;
    // Only a page that a script opened (it has an opener) may close itself;
    // for any other the browser refuses and logs an error. That page stays,
    // saying that the program has ended.
    if (window.opener) window.close();
    var ended = document.createElement('p');
    ended.className = 'rk-ended';
    ended.id = 'rk-ended';
    ended.textContent = RK.text(endedPtr, endedLength);
    RK.stage().appendChild(ended);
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
        element.dataset.current = '-1';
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
    if (wire) wire(handle, element);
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

  // What a screen reader is told beyond the control it is on.
  rk_dom_announce: function (ptr, length) {
    var region = document.getElementById('rk-announcer');
    if (!region) return;
    region.textContent = RK.text(ptr, length);
    region.dataset.count = String(Number(region.dataset.count || 0) + 1);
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
    var element = RK.elements[handle];
    element.textContent = '';
    element.dataset.selected = '-1';
    element.dataset.current = '-1';
    element.removeAttribute('aria-activedescendant');
  },

  rk_dom_list_add: function (handle, ptr, length) {
    var element = RK.elements[handle];
    var line = RK.makeLine(RK.text(ptr, length));
    line.id = element.id + '-' + element.children.length;
    element.appendChild(line);
  },

  rk_dom_list_set: function (handle, index, ptr, length) {
    var element = RK.elements[handle];
    var line = element.children[index];
    if (!line) return;
    line.textContent = RK.text(ptr, length);
  },

  rk_dom_list_select: function (handle, index) {
    var element = RK.elements[handle];
    var before = element.children[Number(element.dataset.selected)];
    if (before) {
      before.classList.remove('rk-selected');
      before.setAttribute('aria-selected', 'false');
    }
    element.dataset.selected = String(index);
    var line = element.children[index];
    if (!line) return;
    line.classList.add('rk-selected');
    line.setAttribute('aria-selected', 'true');
    RK.setCurrent(element, index);
  },

  rk_dom_stop_message: function (titlePtr, titleLength, textPtr, textLength) {
    RK.messages.push({ title: RK.text(titlePtr, titleLength), text: RK.text(textPtr, textLength) });
    RK.showNextMessage();
  },

  rk_dom_reset: function () {
    RK.dropAllDropDowns();
    for (var i = 0; i < RK.elements.length; ++i) {
      var element = RK.elements[i];
      if (element && element.parentNode && !element.parentNode.closest('.rk-window')) {
        element.parentNode.removeChild(element);
      }
    }
    RK.elements.length = 0;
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
