// Starts the program on this page. KOVA.txt comes from the page's own
// folder, as the program's comes from its own; a roster dropped on the page
// starts the program afresh on that file. Nothing is sent anywhere. The
// browser keeps the page's own files, KOVA.txt among them, for the next
// start without the network (service-worker.js); and the tab's own storage
// (sessionStorage, which the browser drops with the tab) keeps what the
// program asks of it for the sheet, and a roster dropped in this tab, so
// that the sheet lives as long as the tab does. This side only reads and
// writes that storage and works out the data file's digest; what is kept,
// and what is done with it, is the program's.
(function () {
  'use strict';

  var folder = '/program';
  var path = folder + '/KOVA.txt';
  var sheetKey = 'rivetkeeper.sheet';
  var rosterKey = 'rivetkeeper.roster';

  var roster = fetch('KOVA.txt', { cache: 'no-cache', credentials: 'same-origin' })
    .then(function (response) { return response.ok ? response.arrayBuffer() : null; })
    .catch(function () { return null; });

  // The tab's storage, where the browser gives one and a digest to check
  // what it kept against (a page served securely); else nothing is kept.
  var storage = null;
  try {
    if (window.crypto && crypto.subtle && window.sessionStorage) {
      storage = window.sessionStorage;
      storage.getItem(sheetKey);
    }
  } catch (e) {
    storage = null;
  }

  function sha256(bytes) {
    return crypto.subtle.digest('SHA-256', bytes).then(function (digest) {
      return Array.from(new Uint8Array(digest), function (b) { return (b < 16 ? '0' : '') + b.toString(16); }).join('');
    });
  }

  // The storage holds texts: a roster is kept one character a byte.
  function textOfBytes(bytes) {
    var view = new Uint8Array(bytes);
    var parts = [];
    for (var at = 0; at < view.length; at += 0x8000) {
      parts.push(String.fromCharCode.apply(null, view.subarray(at, at + 0x8000)));
    }
    return parts.join('');
  }
  function bytesOfText(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  function tryStorage(work) {
    if (!storage) return false;
    try {
      work();
      return true;
    } catch (e) {
      return false;
    }
  }

  // The data file's digest, once the file stands in the program folder:
  // empty where nothing can be kept.
  function settle(bytes) {
    if (!bytes || !storage) return Promise.resolve('');
    return sha256(bytes).catch(function () { return ''; });
  }

  var session = {
    digest: '',
    read: function () {
      var text = null;
      tryStorage(function () { text = storage.getItem(sheetKey); });
      return text;
    },
    write: function (text) {
      return tryStorage(function () {
        if (text) storage.setItem(sheetKey, text); else storage.removeItem(sheetKey);
      });
    },
    forget: function () {
      tryStorage(function () {
        storage.removeItem(sheetKey);
        storage.removeItem(rosterKey);
      });
    },
  };

  // A roster dropped in this tab stands in the program folder at every
  // start of the tab's page, until the program ends.
  function keptRoster() {
    var text = null;
    tryStorage(function () { text = storage.getItem(rosterKey); });
    return text === null ? null : bytesOfText(text);
  }

  var Module = window.Module = {
    rkSession: session,
    preRun: [function () {
      Module.FS.mkdir(folder);
      Module.addRunDependency('KOVA.txt');
      var dropped = keptRoster();
      (dropped ? Promise.resolve(dropped) : roster).then(function (bytes) {
        if (bytes) Module.FS.writeFile(path, new Uint8Array(bytes));
        return settle(bytes);
      }).then(function (digest) {
        session.digest = digest;
        Module.removeRunDependency('KOVA.txt');
      });
    }],
    postRun: [function () {
      document.documentElement.dataset.ready = 'true';
      if (window.performance && performance.mark) performance.mark('rk-ready');
    }],
  };

  // Once the page has all it needs, so that the worker's copies of the
  // files take nothing from the first start.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function () {});
    });
  }

  document.addEventListener('dragover', function (event) {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', function (event) {
    event.preventDefault();
    var files = event.dataTransfer ? event.dataTransfer.files : null;
    if (!files || !files.length || !Module.calledRun) return;
    files[0].arrayBuffer().then(function (bytes) {
      // The roster the tab kept before goes, whether or not this one fits.
      tryStorage(function () { storage.removeItem(rosterKey); });
      var kept = tryStorage(function () { storage.setItem(rosterKey, textOfBytes(bytes)); });
      Module.FS.writeFile(path, new Uint8Array(bytes));
      return settle(bytes).then(function (digest) {
        session.digest = digest;
        Module._rk_restart(kept ? 1 : 0);
      });
    });
  });
})();
