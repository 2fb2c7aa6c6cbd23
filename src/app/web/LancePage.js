// The program's way to the page's side of the lance (LancePage.h): what
// this device keeps of it (Module.rkLance, page.js and LanceStore.js), the
// strip of sheet tabs (Module.rkStrip, SheetStrip.js) and the notice above
// the window. Every text is the program's, set as text.

var RkLancePageLibrary = {
  rk_lance_page_digest: function () {
    return allocateUTF8(Module['rkLance'].pageDigest || '');
  },

  rk_lance_refused: function () {
    return Module['rkLance'].refused ? 1 : 0;
  },

  rk_lance_kept_count: function () {
    return Module['rkLance'].kept.sheets.length;
  },

  rk_lance_kept_id: function (index) {
    return Module['rkLance'].kept.sheets[index].sheet;
  },

  rk_lance_kept_text: function (index) {
    return allocateUTF8(Module['rkLance'].kept.sheets[index].text || '');
  },

  rk_lance_kept_label: function (index) {
    return allocateUTF8(Module['rkLance'].kept.sheets[index].label || '');
  },

  rk_lance_kept_shown: function () {
    var shown = Module['rkLance'].kept.shown;
    return typeof shown === 'number' ? shown : -1;
  },

  // A copy the program frees; an empty roster is a file of no bytes, not none.
  rk_lance_roster__deps: ['malloc'],
  rk_lance_roster: function (ptr, length, sizePtr) {
    var bytes = Module['rkLance'].rosterBytes(length ? UTF8ToString(ptr, length) : '');
    if (!bytes) return 0;
    var copy = _malloc(bytes.length || 1);
    HEAPU8.set(bytes, copy);
    HEAP32[sizePtr >> 2] = bytes.length;
    return copy;
  },

  rk_lance_has_roster: function (ptr, length) {
    return Module['rkLance'].hasRoster(UTF8ToString(ptr, length)) ? 1 : 0;
  },

  rk_lance_dropped_digest: function () {
    return allocateUTF8(Module['rkLance'].dropped || '');
  },

  rk_lance_lost_roster: function () {
    return allocateUTF8(Module['rkLance'].lostRoster || '');
  },

  rk_lance_keep_sheet: function (id, ptr, length, labelPtr, labelLength, rosterPtr, rosterLength) {
    Module['rkLance'].keepSheet(id, UTF8ToString(ptr, length), labelLength ? UTF8ToString(labelPtr, labelLength) : '',
                                rosterLength ? UTF8ToString(rosterPtr, rosterLength) : '');
  },

  rk_lance_forget_sheet: function (id) {
    Module['rkLance'].forgetSheet(id);
  },

  rk_lance_keep_order: function (ptr, count, shown) {
    Module['rkLance'].keepOrder(Array.from(HEAP32.subarray(ptr >> 2, (ptr >> 2) + count)), shown);
  },

  rk_lance_forget: function () {
    Module['rkLance'].forget();
  },

  rk_strip_texts: function (namePtr, nameLength, addPtr, addLength) {
    Module['rkStrip'].texts(UTF8ToString(namePtr, nameLength), UTF8ToString(addPtr, addLength));
  },

  rk_strip_tab: function (index, labelPtr, labelLength, placePtr, placeLength) {
    Module['rkStrip'].tab(index, labelLength ? UTF8ToString(labelPtr, labelLength) : '',
                          UTF8ToString(placePtr, placeLength));
  },

  rk_strip_done: function (count, shown) {
    Module['rkStrip'].done(count, shown);
  },

  // A line of the page itself, before the window's stage, which fits the
  // window into what is left of the viewport.
  rk_page_notice: function (ptr, length) {
    var notice = document.getElementById('rk-notice');
    if (!length) {
      if (notice) notice.parentNode.removeChild(notice);
      return;
    }
    if (!notice) {
      notice = document.createElement('p');
      notice.id = 'rk-notice';
      notice.className = 'rk-notice';
      notice.setAttribute('role', 'status');
      var stage = document.getElementById('rk-stage');
      stage.parentNode.insertBefore(notice, stage);
    }
    notice.textContent = UTF8ToString(ptr, length);
  },

  rk_page_mark: function (ptr, length) {
    if (window.performance && performance.mark) performance.mark(UTF8ToString(ptr, length));
  },
};

mergeInto(LibraryManager.library, RkLancePageLibrary);
