// Starts the program on this page. KOVA.txt comes from the page's own
// folder, as the program's comes from its own, and the program is handed its
// bytes as they are; a roster dropped on the page opens a new sheet on that
// file. Nothing is sent anywhere. The browser
// keeps the page's own files, KOVA.txt among them, for the next start
// without the network (service-worker.js); this device keeps the lance of
// sheets the program asks it to, and the rosters dropped on the page, until
// the player ends them (LanceStore.js). This side only reads and writes that
// storage, works out the data files' digests and draws the strip of sheet
// tabs the program describes (SheetStrip.js); what is kept, and what is done
// with it, is the program's.

import { DomPlatform } from '../../console/platform/web/DomPlatform.js';
import { askToPersist, openLanceStore } from './LanceStore.js';
import { SheetStrip } from './SheetStrip.js';
import './page.css';

function sha256(bytes) {
  return crypto.subtle.digest('SHA-256', bytes).then((digest) =>
    Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join(''));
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
  const opened = openLanceStore();
  let store = null;

  // The page's side of the lance, as the program asks it (LancePage.js).
  const lance = {
    pageDigest: '',
    refused: false,
    kept: { sheets: [], shown: -1 },
    dropped: '',
    lostRoster: '',
    // The page's own roster's bytes, null where it has none.
    pageRoster: null,
    hasRoster(digest) { return store.rosters.has(digest); },
    // The bytes a sheet reads at its start: a dropped roster's by its
    // digest, the page's own for none.
    rosterBytes(digest) { return digest ? store.rosters.get(digest) || null : lance.pageRoster; },
    keepSheet(id, text, label, rosterDigest) { store.keepSheet(id, text, label, rosterDigest); },
    forgetSheet(id) { store.forgetSheet(id); },
    keepOrder(ids, shown) { store.keepOrder(ids, shown); },
    forget() { store.forget(); },
    // Once every write asked for so far is on the disk.
    settled() { return store ? store.settled : Promise.resolve(); },
  };

  const strip = new SheetStrip({
    onShow: (index) => program._rk_lance_show(index),
    onAdd: () => program._rk_lance_add(),
    onStep: (step) => {
      program._rk_lance_step(step);
      dom.focusWindow();
    },
    onDrawn: () => dom.fitToViewport(),
  });

  const program = {
    rkDom: dom,
    rkLance: lance,
    rkStrip: strip,
    instantiateWasm(imports, receive) {
      code.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => console.error('the program did not start: ' + error));
      return {};
    },
    preRun: [() => {
      program.addRunDependency('lance');
      Promise.all([roster, opened]).then(([bytes, taken]) => {
        store = taken;
        store.onFailed = () => program._rk_lance_unkept();
        lance.refused = store.refused;
        lance.kept = store.kept;
        lance.pageRoster = bytes ? new Uint8Array(bytes) : null;
        return bytes && store.keeping ? sha256(bytes).catch(() => '') : '';
      }).then((digest) => {
        lance.pageDigest = digest;
        program.removeRunDependency('lance');
      });
    }],
    // The program has started: what it made goes on the page in one pass,
    // and a mark on the page's timeline says so, where a profile (and the
    // page's bench) finds it. The sheets kept beside the shown one are built
    // once it is painted.
    postRun: [() => {
      program._rk_dom_flush();
      performance.mark('rk-ready');
      if (store.keeping) askToPersist();
      requestAnimationFrame(() => setTimeout(() => program._rk_lance_settle(), 0));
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
    files[0].arrayBuffer().then((bytes) => Promise.resolve(bytes).then(sha256).catch(() => null).then((digest) => {
      // Where no digest can be made, the roster stands by a name of its own
      // and nothing of its sheet is kept.
      const name = digest || 'dropped-' + Date.now();
      store.rosters.set(name, new Uint8Array(bytes));
      const kept = digest ? store.keepRoster(digest, bytes) : Promise.resolve(false);
      lance.dropped = name;
      program._rk_lance_open_dropped();
      kept.then((done) => {
        if (done || !store.keeping) return;
        lance.lostRoster = name;
        program._rk_lance_roster_lost();
      });
    }));
  });
}
