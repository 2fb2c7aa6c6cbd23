// The program's way to the roster page.js fetched or was given, to what it
// keeps in the tab's storage, and to the notice above the window
// (PageSession.h). The notice's text is the
// program's, set as text.

var RkPageSessionLibrary = {
  // A copy the program frees; an empty roster is a file of no bytes, not none.
  rk_session_roster__deps: ['malloc'],
  rk_session_roster: function (lengthPtr) {
    var bytes = Module['rkSession'].roster;
    if (!bytes) return 0;
    var ptr = _malloc(bytes.length || 1);
    HEAPU8.set(bytes, ptr);
    HEAP32[lengthPtr >> 2] = bytes.length;
    return ptr;
  },

  rk_session_digest: function () {
    return allocateUTF8(Module['rkSession'].digest || '');
  },

  rk_session_read: function () {
    var text = Module['rkSession'].read();
    return text === null ? 0 : allocateUTF8(text);
  },

  rk_session_write: function (ptr, length) {
    return Module['rkSession'].write(length ? UTF8ToString(ptr, length) : '') ? 1 : 0;
  },

  rk_session_forget: function () {
    Module['rkSession'].forget();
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

mergeInto(LibraryManager.library, RkPageSessionLibrary);
