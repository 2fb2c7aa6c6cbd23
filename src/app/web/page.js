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

import { DomPlatform } from '../../console/platform/web/DomPlatform.js';
import './page.css';

const folder = '/program';
const path = folder + '/KOVA.txt';
const sheetKey = 'rivetkeeper.sheet';
const rosterKey = 'rivetkeeper.roster';

// The tab's storage, where the browser gives one and a digest to check what
// it kept against (a page served securely); else nothing is kept.
function tabStorage() {
  try {
    if (window.crypto && crypto.subtle && window.sessionStorage) {
      window.sessionStorage.getItem(sheetKey);
      return window.sessionStorage;
    }
  } catch {
    // refused, as in some private windows
  }
  return null;
}

function sha256(bytes) {
  return crypto.subtle.digest('SHA-256', bytes).then((digest) =>
    Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join(''));
}

// The storage holds texts: a roster is kept one character a byte.
function textOfBytes(bytes) {
  const view = new Uint8Array(bytes);
  const parts = [];
  for (let at = 0; at < view.length; at += 0x8000) {
    parts.push(String.fromCharCode.apply(null, view.subarray(at, at + 0x8000)));
  }
  return parts.join('');
}

function bytesOfText(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The program's code, fetched and compiled from the page's first moment on,
// beside the roster and while the rest of the program's start is made; as
// a whole where the host does not say it is wasm.
function compileProgram() {
  const fetched = () => fetch(new URL('rivetkeeper.wasm', import.meta.url), { credentials: 'same-origin' });
  const whole = () => fetched().then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
  if (!WebAssembly.compileStreaming) return whole();
  return WebAssembly.compileStreaming(fetched()).catch(whole);
}

// `createProgram`: the program's module factory, which the build links with
// this page; `dom`: the page's side of the window platform.
export function startPage(createProgram, dom = new DomPlatform()) {
  const roster = fetch('KOVA.txt', { cache: 'no-cache', credentials: 'same-origin' })
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .catch(() => null);
  const code = compileProgram();
  const storage = tabStorage();

  function tryStorage(work) {
    if (!storage) return false;
    try {
      work();
      return true;
    } catch {
      return false;
    }
  }

  // The data file's digest, once the file stands in the program folder:
  // empty where nothing can be kept.
  function settle(bytes) {
    if (!bytes || !storage) return Promise.resolve('');
    return sha256(bytes).catch(() => '');
  }

  const session = {
    digest: '',
    read() {
      let text = null;
      tryStorage(() => { text = storage.getItem(sheetKey); });
      return text;
    },
    write(text) {
      return tryStorage(() => {
        if (text) storage.setItem(sheetKey, text); else storage.removeItem(sheetKey);
      });
    },
    forget() {
      tryStorage(() => {
        storage.removeItem(sheetKey);
        storage.removeItem(rosterKey);
      });
    },
  };

  // A roster dropped in this tab stands in the program folder at every
  // start of the tab's page, until the program ends.
  function keptRoster() {
    let text = null;
    tryStorage(() => { text = storage.getItem(rosterKey); });
    return text === null ? null : bytesOfText(text);
  }

  const program = {
    rkDom: dom,
    rkSession: session,
    instantiateWasm(imports, receive) {
      code.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => console.error('the program did not start: ' + error));
      return {};
    },
    preRun: [() => {
      program.FS.mkdir(folder);
      program.addRunDependency('KOVA.txt');
      const dropped = keptRoster();
      (dropped ? Promise.resolve(dropped) : roster).then((bytes) => {
        if (bytes) program.FS.writeFile(path, new Uint8Array(bytes));
        return settle(bytes);
      }).then((digest) => {
        session.digest = digest;
        program.removeRunDependency('KOVA.txt');
      });
    }],
    // The program has started: what it made goes on the page in one pass,
    // and a mark on the page's timeline says so, where a profile (and the
    // page's bench) finds it.
    postRun: [() => {
      program._rk_dom_flush();
      performance.mark('rk-ready');
    }],
  };
  createProgram(program);

  // Once the page has all it needs, so that the worker's copies of the
  // files take nothing from the first start.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service-worker.js').catch(() => {});
    });
  }

  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const files = event.dataTransfer ? event.dataTransfer.files : null;
    if (!files || !files.length || !program.calledRun) return;
    files[0].arrayBuffer().then((bytes) => {
      // The roster the tab kept before goes, whether or not this one fits.
      tryStorage(() => storage.removeItem(rosterKey));
      const kept = tryStorage(() => storage.setItem(rosterKey, textOfBytes(bytes)));
      program.FS.writeFile(path, new Uint8Array(bytes));
      return settle(bytes).then((digest) => {
        session.digest = digest;
        program._rk_restart(kept ? 1 : 0);
        program._rk_dom_flush();
      });
    });
  });
}
