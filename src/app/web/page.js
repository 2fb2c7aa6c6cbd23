// Starts the program on this page. KOVA.txt comes from the page's own
// folder, as the program's comes from its own; a roster dropped on the page
// starts the program afresh on that file. Nothing is sent anywhere: a
// dropped file lives in the page's memory only. The browser keeps the
// page's own files, KOVA.txt among them, for the next start without the
// network (service-worker.js).
(function () {
  'use strict';

  var folder = '/program';
  var path = folder + '/KOVA.txt';

  var roster = fetch('KOVA.txt', { cache: 'no-cache', credentials: 'same-origin' })
    .then(function (response) { return response.ok ? response.arrayBuffer() : null; })
    .catch(function () { return null; });

  var Module = window.Module = {
    preRun: [function () {
      Module.FS.mkdir(folder);
      Module.addRunDependency('KOVA.txt');
      roster.then(function (bytes) {
        if (bytes) Module.FS.writeFile(path, new Uint8Array(bytes));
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
      Module.FS.writeFile(path, new Uint8Array(bytes));
      Module._rk_restart();
    });
  });
})();
