// The bridge between the program and the page's DOM (WebDom.h): it decodes
// what the program sends and hands it on to the page's side of the platform
// (DomPlatform.js), which the page gives the program as Module.rkDom. The
// program's calls come in batches (rk_dom_run): each call's numbers in a
// run of words, all their texts in one block of UTF-8, decoded once. Texts
// the program answers with come back through rk_dom_take_texts, one batch a
// call. Nothing else lives here.

var RkDomLibrary = {
  $RK: {
    dom: null,
    decoder: null,
    taken: [],
    // The calls a batch runs, by the numbers the program gave their names.
    calls: [],
    // The batch being run: its words and texts, and how far it has got.
    run: null,

    text: function (ptr, length) {
      if (!length) return '';
      if (!RK.decoder) RK.decoder = new TextDecoder('utf-8');
      return RK.decoder.decode(HEAPU8.subarray(ptr, ptr + length));
    },

    // `count` texts end to end in `bytes` bytes of UTF-8, the k-th ending at
    // UTF-16 unit ends[k] of the whole: one decoding for them all.
    split: function (ptr, bytes, ends, count) {
      var all = RK.text(ptr, bytes);
      var at = ends >> 2;
      var texts = new Array(count);
      var begin = 0;
      for (var k = 0; k < count; ++k) {
        var end = HEAPU32[at + k];
        texts[k] = all.substring(begin, end);
        begin = end;
      }
      return texts;
    },

    // The next number and the next text of the batch being run.
    int: function () { return RK.run.words[RK.run.word++]; },
    str: function () { return RK.run.texts[RK.run.text++]; },
    flag: function () { return RK.run.words[RK.run.word++] !== 0; },
    control: function () { return RK.dom.control(RK.int()); },

    // What the page makes under the number the program gave it.
    made: function (expected, handle) {
      if (handle !== expected) throw new Error('the page made element ' + handle + ' as the program\'s ' + expected);
    },

    // What the program answers to `ask`, given as rk_dom_take_texts.
    texts: function (ask) {
      RK.taken = [];
      ask();
      var texts = RK.taken;
      RK.taken = [];
      return texts;
    },

    // The page's side of each call, by name; each takes its numbers and
    // texts in the order the program put them in (DomCalls.cpp).
    named: {
      name: function () { RK.dom.name(RK.str(), RK.str(), RK.int()); },
      systemColour: function () { RK.dom.systemColour(RK.str(), RK.str()); },
      pageText: function () { RK.dom.pageText(RK.str(), RK.str()); },
      window: function () {
        var expected = RK.int();
        RK.made(expected, RK.dom.createWindow(RK.str(), RK.str(), RK.int(), RK.int()));
      },
      showWindow: function () { RK.dom.showWindow(RK.int()); },
      unloadWindow: function () { RK.dom.unloadWindow(RK.int(), RK.str()); },
      attachWindow: function () { RK.dom.attachWindow(RK.int()); },
      dropWindow: function () { RK.dom.dropWindow(RK.int()); },
      // Places are CSS pixels at scale 1, from the container's corner.
      create: function () {
        var expected = RK.int();
        RK.made(expected, RK.dom.create(RK.int(), RK.str(), RK.int(), RK.int(), RK.int(), RK.int(), RK.int(),
                                        RK.int(), RK.str(), RK.int(), RK.int()));
      },
      line: function () {
        var expected = RK.int();
        RK.made(expected, RK.dom.createLine(RK.str(), RK.int(), RK.int(), RK.int(), RK.int(), RK.int(), RK.int(),
                                            RK.int(), RK.int(), RK.int(), RK.int()));
      },
      setVisible: function () { RK.control().setVisible(RK.flag()); },
      setReach: function () { RK.control().setReach(RK.flag(), RK.flag()); },
      setColours: function () { RK.control().setColours(RK.str(), RK.str()); },
      setText: function () { RK.control().setText(RK.str()); },
      setChecked: function () { RK.control().setChecked(RK.flag()); },
      setLabel: function () { RK.control().setLabel(RK.str()); },
      setDescription: function () { RK.control().setDescription(RK.str()); },
      tie: function () {
        var label = RK.control();
        RK.control().labelledBy(label.element.id);
      },
      tabOrder: function () {
        var handles = new Array(RK.int());
        for (var k = 0; k < handles.length; ++k) handles[k] = RK.int();
        RK.dom.tabOrder(handles);
      },
      announce: function () { RK.dom.announce(RK.str()); },
      // The text first: the widget may ask the program for another meanwhile.
      dropDownEntries: function () {
        var control = RK.control();
        var count = RK.int();
        var index = RK.int();
        control.setEntries(count, index, RK.str());
      },
      dropDownChoose: function () {
        var control = RK.control();
        var index = RK.int();
        control.choose(index, RK.str());
      },
      listClear: function () { RK.control().clear(); },
      listChanged: function () { RK.control().changed(); },
      listSelect: function () {
        var control = RK.control();
        control.select(RK.int());
      },
      stopMessage: function () { RK.dom.stopMessage(RK.str(), RK.str()); },
    },
  },

  // The page starts afresh; the page's side learns how to call the program,
  // and the bridge the numbers of the calls.
  rk_dom_start: function (callsPtr, callsLength) {
    RK.calls = RK.text(callsPtr, callsLength).split(',').map(function (name) {
      var call = RK.named[name];
      if (!call) throw new Error('the page has no call ' + name);
      return call;
    });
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

  // The words are copied out first: the program may run while the batch
  // does (a widget asks for texts), and its memory may grow.
  rk_dom_run: function (wordsPtr, count, utf8, bytes, ends, textCount) {
    var outer = RK.run;
    RK.run = {
      words: HEAP32.slice(wordsPtr >> 2, (wordsPtr >> 2) + count),
      word: 0,
      texts: RK.split(utf8, bytes, ends, textCount),
      text: 0,
    };
    try {
      while (RK.run.word < count) RK.calls[RK.int()]();
    } finally {
      RK.run = outer;
    }
  },

  rk_dom_take_texts: function (ptr, bytes, ends, count) {
    RK.taken = RK.split(ptr, bytes, ends, count);
  },

  rk_dom_has_focus: function (handle) {
    return RK.dom.control(handle).hasFocus() ? 1 : 0;
  },

  // A field's text, malloc'ed for the program to free; its byte length in
  // `lengthPtr`.
  rk_dom_get_text: function (handle, lengthPtr) {
    var text = RK.dom.control(handle).text();
    HEAP32[lengthPtr >> 2] = lengthBytesUTF8(text);
    return allocateUTF8(text);
  },

  rk_dom_checked: function (handle) {
    return RK.dom.control(handle).checked() ? 1 : 0;
  },
};

autoAddDeps(RkDomLibrary, '$RK');
mergeInto(LibraryManager.library, RkDomLibrary);
