// The bridge between the program and the page's DOM (WebDom.h): each
// function the program imports takes its texts as UTF-8 in the program's
// memory and hands them on as strings, to the page's side of the platform
// (DomPlatform.js), which the page gives the program as Module.rkDom. Texts
// the program answers with come back through rk_dom_take_texts, one batch a
// call. Nothing else lives here.

var RkDomLibrary = {
  $RK: {
    dom: null,
    decoder: null,
    taken: [],

    text: function (ptr, length) {
      if (!length) return '';
      if (!RK.decoder) RK.decoder = new TextDecoder('utf-8');
      return RK.decoder.decode(HEAPU8.subarray(ptr, ptr + length));
    },

    control: function (handle) {
      return RK.dom.control(handle);
    },

    // What the program answers to `ask`, given as rk_dom_take_texts.
    texts: function (ask) {
      RK.taken = [];
      ask();
      var texts = RK.taken;
      RK.taken = [];
      return texts;
    },
  },

  // The page starts afresh; the page's side learns how to call the program.
  rk_dom_start: function () {
    RK.dom = Module['rkDom'];
    RK.dom.reset();
    RK.dom.start({
      dispatch: function (handle, event, arg) { _rk_dispatch(handle, event, arg); },
      dispatchDone: function () { _rk_dispatch_done(); },
      entryTexts: function (handle, first, count) {
        return RK.texts(function () { _rk_entry_texts(handle, first, count); });
      },
      listCount: function (handle) { return Math.max(0, _rk_list_sync(handle)); },
      listRows: function (handle, first, count) {
        return RK.texts(function () { _rk_list_lines(handle, first, count); });
      },
    });
  },

  rk_dom_stop: function () {
    if (RK.dom) RK.dom.reset();
  },

  // `count` texts end to end in `bytes` bytes of UTF-8, the k-th ending at
  // UTF-16 unit ends[k] of the whole: one decoding for them all.
  rk_dom_take_texts: function (ptr, bytes, ends, count) {
    var all = RK.text(ptr, bytes);
    var at = ends >> 2;
    var texts = new Array(count);
    var begin = 0;
    for (var k = 0; k < count; ++k) {
      var end = HEAPU32[at + k];
      texts[k] = all.substring(begin, end);
      begin = end;
    }
    RK.taken = texts;
  },

  rk_dom_name: function (groupPtr, groupLength, namePtr, nameLength, value) {
    RK.dom.name(RK.text(groupPtr, groupLength), RK.text(namePtr, nameLength), value);
  },

  rk_dom_system_colour: function (namePtr, nameLength, cssPtr, cssLength) {
    RK.dom.systemColour(RK.text(namePtr, nameLength), RK.text(cssPtr, cssLength));
  },

  rk_dom_page_text: function (namePtr, nameLength, textPtr, textLength) {
    RK.dom.pageText(RK.text(namePtr, nameLength), RK.text(textPtr, textLength));
  },

  rk_dom_window: function (namePtr, nameLength, captionPtr, captionLength, width, height) {
    return RK.dom.createWindow(RK.text(namePtr, nameLength), RK.text(captionPtr, captionLength), width, height);
  },

  rk_dom_window_show: function (handle) {
    RK.dom.showWindow(handle);
  },

  rk_dom_window_unload: function (handle, endedPtr, endedLength) {
    RK.dom.unloadWindow(handle, RK.text(endedPtr, endedLength));
  },

  rk_dom_window_attach: function (handle) {
    RK.dom.attachWindow(handle);
  },

  rk_dom_window_drop: function (handle) {
    RK.dom.dropWindow(handle);
  },

  rk_dom_create: function (kind, namePtr, nameLength, container, left, top, width, height, font, textPtr, textLength,
                           rowHeight, rowPitch) {
    return RK.dom.create(kind, RK.text(namePtr, nameLength), container, left, top, width, height, font,
                         RK.text(textPtr, textLength), rowHeight, rowPitch);
  },

  rk_dom_line: function (namePtr, nameLength, container, left, top, width, height, x1, y1, x2, y2, pen) {
    return RK.dom.createLine(RK.text(namePtr, nameLength), container, left, top, width, height, x1, y1, x2, y2, pen);
  },

  rk_dom_set_visible: function (handle, visible) {
    RK.control(handle).setVisible(!!visible);
  },

  rk_dom_set_reach: function (handle, enabled, readOnly) {
    RK.control(handle).setReach(!!enabled, !!readOnly);
  },

  rk_dom_has_focus: function (handle) {
    return RK.control(handle).hasFocus() ? 1 : 0;
  },

  rk_dom_set_colours: function (handle, backPtr, backLength, forePtr, foreLength) {
    RK.control(handle).setColours(RK.text(backPtr, backLength), RK.text(forePtr, foreLength));
  },

  rk_dom_set_text: function (handle, ptr, length) {
    RK.control(handle).setText(RK.text(ptr, length));
  },

  // A field's text, malloc'ed for the program to free; its byte length in
  // `lengthPtr`.
  rk_dom_get_text: function (handle, lengthPtr) {
    var text = RK.control(handle).text();
    HEAP32[lengthPtr >> 2] = lengthBytesUTF8(text);
    return allocateUTF8(text);
  },

  rk_dom_set_checked: function (handle, checked) {
    RK.control(handle).setChecked(!!checked);
  },

  rk_dom_checked: function (handle) {
    return RK.control(handle).checked() ? 1 : 0;
  },

  rk_dom_set_label: function (handle, ptr, length) {
    RK.control(handle).setLabel(RK.text(ptr, length));
  },

  rk_dom_set_description: function (handle, ptr, length) {
    RK.control(handle).setDescription(RK.text(ptr, length));
  },

  rk_dom_tie: function (label, control) {
    RK.control(control).labelledBy(RK.control(label).element.id);
  },

  rk_dom_tab_order: function (handles, count) {
    RK.dom.tabOrder(Array.from(HEAP32.subarray(handles >> 2, (handles >> 2) + count)));
  },

  rk_dom_announce: function (ptr, length) {
    RK.dom.announce(RK.text(ptr, length));
  },

  rk_dom_dropdown_entries: function (handle, count, index, ptr, length) {
    // The text first: the widget may ask the program for another meanwhile.
    RK.control(handle).setEntries(count, index, RK.text(ptr, length));
  },

  rk_dom_dropdown_choose: function (handle, index, ptr, length) {
    RK.control(handle).choose(index, RK.text(ptr, length));
  },

  rk_dom_list_clear: function (handle) {
    RK.control(handle).clear();
  },

  rk_dom_list_changed: function (handle) {
    RK.control(handle).changed();
  },

  rk_dom_list_select: function (handle, index) {
    RK.control(handle).select(index);
  },

  rk_dom_stop_message: function (titlePtr, titleLength, textPtr, textLength) {
    RK.dom.stopMessage(RK.text(titlePtr, titleLength), RK.text(textPtr, textLength));
  },
};

autoAddDeps(RkDomLibrary, '$RK');
mergeInto(LibraryManager.library, RkDomLibrary);
