// What this device keeps of the lances played on this page, in the page's
// own IndexedDB database and nowhere else, until the player ends them: for
// each lance the strip's order of its sheets and the one shown, for each
// sheet the program's record of it (KeptSheet.h) and its tab's text, and the
// rosters dropped on the page, each once, by the SHA-256 of its bytes.
//
// IndexedDB and not localStorage: a record is written in a transaction of
// its own, off the page's thread, committed to the disk before it counts
// ("strict" durability), so that an action painted is an action kept even
// if the browser is killed a moment later; and a dropped roster of a few
// megabytes is kept as its bytes, where localStorage holds a few megabytes
// of text in all.
//
// A tab holds one lance, by a Web Lock of the lance's name for as long as
// its page lives, so that two tabs never write one lance; the tab's own
// storage (sessionStorage) names the lance the tab holds, for its next
// start. A page that holds none (a new tab, a duplicated one, an installed
// app the system ended) takes the most recently used lance no open page
// holds, else starts a new one.

const databaseName = 'rivetkeeper';
const tabKey = 'rivetkeeper.lance';
const shownKey = 'rivetkeeper.lance.shown';
const lockPrefix = 'rivetkeeper-lance-';
// A duplicated tab names the lance its original holds: it waits this long
// before it takes another.
const ownLockWait = 1000;
// A roster no sheet names goes, once no page can be about to name it.
const rosterGrace = 60 * 1000;

function requestDone(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function transactionDone(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error || new Error('aborted'));
  });
}

function openDatabase() {
  const request = indexedDB.open(databaseName, 1);
  request.onupgradeneeded = () => {
    const db = request.result;
    db.createObjectStore('lances', { keyPath: 'id' });
    db.createObjectStore('sheets', { keyPath: ['lance', 'sheet'] });
    db.createObjectStore('rosters', { keyPath: 'digest' });
  };
  return requestDone(request);
}

// The lock of the lance, held until the page goes; false when another page
// holds it. `wait`: how long to wait for it, in ms, for the tab's own lance,
// whose lock the tab's page before a reload may not have let go yet.
function holdLock(id, wait = 0) {
  return new Promise((resolve) => {
    const options = wait ? { signal: AbortSignal.timeout(wait) } : { ifAvailable: true };
    navigator.locks.request(lockPrefix + id, options, (lock) => {
      resolve(!!lock);
      return lock ? new Promise(() => {}) : undefined;
    }).catch(() => resolve(false));
  });
}

function tabsLance() {
  try {
    return window.sessionStorage.getItem(tabKey);
  } catch {
    return null;
  }
}

function nameTabsLance(id) {
  try {
    window.sessionStorage.setItem(tabKey, id);
  } catch {
    // a tab without storage of its own takes a lance anew at its next start
  }
}

// The sheet the tab shows, kept in the tab's own storage too, which takes it
// at once: a reload a moment after a switch comes back on the sheet shown,
// though the database may not have it yet.
function keepTabsShown(id, shown) {
  try {
    window.sessionStorage.setItem(shownKey, JSON.stringify({ id, shown }));
  } catch {
    // the database has it, once written
  }
}

function tabsShown(id) {
  try {
    const kept = JSON.parse(window.sessionStorage.getItem(shownKey) || 'null');
    return kept && kept.id === id ? kept.shown : null;
  } catch {
    return null;
  }
}

function sheetRange(id) {
  return IDBKeyRange.bound([id, -Infinity], [id, Infinity]);
}

// The lance this page takes: its own, where no other page holds it; else the
// most recently used one that no page holds; else a new one.
async function takeLance(db) {
  const own = tabsLance();
  if (own && await holdLock(own, ownLockWait)) return own;
  const lances = await requestDone(db.transaction('lances').objectStore('lances').getAll());
  lances.sort((a, b) => b.used - a.used);
  for (const lance of lances) {
    if (lance.id !== own && await holdLock(lance.id)) return lance.id;
  }
  for (;;) {
    const id = crypto.randomUUID ? crypto.randomUUID() : String(Date.now()) + Math.random().toString(16).slice(2);
    if (await holdLock(id)) return id;
  }
}

// The page's storage, with what it keeps of this tab's lance.
//   keeping   whether anything is kept; refused: this device refused it
//   kept      { sheets: [{ sheet, text, label, roster }], shown } as kept
//   rosters   the dropped rosters the kept sheets were played on, by digest
//   keepSheet(id, text, label, roster), forgetSheet(id), keepOrder(ids,
//   shown), forget(), keepRoster(digest, bytes) → whether it was kept
//   onFailed  called once when a write fails; nothing is kept after it
export async function openLanceStore() {
  const store = new LanceStore();
  if (!window.indexedDB || !navigator.locks || !window.crypto || !crypto.subtle) return store;
  let db;
  try {
    db = await openDatabase();
  } catch {
    store.refused = true;
    return store;
  }
  try {
    store.db = db;
    store.id = await takeLance(db);
    nameTabsLance(store.id);
    const reading = db.transaction(['lances', 'sheets', 'rosters']);
    const lance = await requestDone(reading.objectStore('lances').get(store.id));
    const sheets = await requestDone(reading.objectStore('sheets').getAll(sheetRange(store.id)));
    const byId = new Map(sheets.map((sheet) => [sheet.sheet, sheet]));
    const order = lance ? lance.order.filter((id) => byId.has(id)) : [];
    const shownByTab = tabsShown(store.id);
    const shown = order.includes(shownByTab) ? shownByTab : lance ? lance.shown : -1;
    store.kept = { sheets: order.map((id) => byId.get(id)), shown };
    store.order = order;
    store.shown = store.kept.shown;
    for (const sheet of store.kept.sheets) {
      if (!sheet.roster || store.rosters.has(sheet.roster)) continue;
      const roster = await requestDone(reading.objectStore('rosters').get(sheet.roster));
      if (roster) store.rosters.set(sheet.roster, new Uint8Array(roster.bytes));
    }
    store.keeping = true;
  } catch {
    store.refused = true;
    store.keeping = false;
  }
  return store;
}

class LanceStore {
  constructor() {
    this.db = null;
    this.id = null;
    this.keeping = false;
    this.refused = false;
    this.kept = { sheets: [], shown: -1 };
    this.rosters = new Map();
    this.order = [];
    this.shown = -1;
    this.onFailed = () => {};
    // Writes not yet begun, by record: the latest of each is all that counts.
    this.pending = new Map();
    this.writing = false;
    // Resolves once every write asked for so far is on the disk.
    this.settled = Promise.resolve();
  }

  keepSheet(sheet, text, label, roster) {
    if (!this.keeping) return;
    this.pending.set('sheet ' + sheet, (tx) => tx.objectStore('sheets').put({ lance: this.id, sheet, text, label, roster }));
    this.touch();
  }

  forgetSheet(sheet) {
    if (!this.keeping) return;
    this.pending.set('sheet ' + sheet, (tx) => tx.objectStore('sheets').delete([this.id, sheet]));
    this.pending.set('rosters', (tx) => this.dropUnnamedRosters(tx));
    this.touch();
  }

  keepOrder(order, shown) {
    this.order = order;
    this.shown = shown;
    if (this.id) keepTabsShown(this.id, shown);
    this.touch();
  }

  // The lance's record, as used now.
  touch() {
    if (!this.keeping) return;
    const record = { id: this.id, order: this.order.slice(), shown: this.shown, used: Date.now() };
    this.pending.set('lance', (tx) => tx.objectStore('lances').put(record));
    this.write();
  }

  // The last sheet has ended: nothing of the lance stays.
  forget() {
    if (!this.keeping) return;
    this.pending.clear();
    this.pending.set('lance', (tx) => {
      tx.objectStore('lances').delete(this.id);
      tx.objectStore('sheets').delete(sheetRange(this.id));
    });
    this.pending.set('rosters', (tx) => this.dropUnnamedRosters(tx));
    this.write();
    this.keeping = false;
  }

  // Keeps a dropped roster before any sheet names it; whether it was kept.
  keepRoster(digest, bytes) {
    if (!this.keeping) return Promise.resolve(false);
    try {
      const tx = this.db.transaction('rosters', 'readwrite', { durability: 'strict' });
      tx.objectStore('rosters').put({ digest, bytes: bytes.slice(0), at: Date.now() });
      return transactionDone(tx).then(() => true, () => false);
    } catch {
      return Promise.resolve(false);
    }
  }

  dropUnnamedRosters(tx) {
    const sheets = tx.objectStore('sheets').getAll();
    sheets.onsuccess = () => {
      const named = new Set(sheets.result.map((sheet) => sheet.roster).filter(Boolean));
      const rosters = tx.objectStore('rosters');
      const all = rosters.getAll();
      all.onsuccess = () => {
        for (const roster of all.result) {
          if (!named.has(roster.digest) && Date.now() - roster.at > rosterGrace) rosters.delete(roster.digest);
        }
      };
    };
  }

  // One transaction at a time, each with all the writes asked for while the
  // one before was on its way.
  write() {
    if (this.writing) return;
    this.writing = true;
    this.settled = new Promise((resolve) => {
      const next = () => {
        if (!this.pending.size) {
          this.writing = false;
          resolve();
          return;
        }
        const writes = Array.from(this.pending.values());
        this.pending.clear();
        let done;
        try {
          const tx = this.db.transaction(['lances', 'sheets', 'rosters'], 'readwrite', { durability: 'strict' });
          for (const write of writes) write(tx);
          done = transactionDone(tx);
        } catch (error) {
          done = Promise.reject(error);
        }
        done.then(next, () => {
          this.fail();
          this.writing = false;
          resolve();
        });
      };
      queueMicrotask(next);
    });
  }

  // A write failed (the device's storage full, or refused): the lance goes
  // from the device whole, so that no part of it is ever played again, and
  // nothing more is written.
  fail() {
    if (!this.keeping) return;
    this.keeping = false;
    this.pending.clear();
    try {
      const tx = this.db.transaction(['lances', 'sheets'], 'readwrite');
      tx.objectStore('lances').delete(this.id);
      tx.objectStore('sheets').delete(sheetRange(this.id));
    } catch {
      // nothing more can be done here
    }
    this.onFailed();
  }
}

// Asks the browser to keep the page's storage when it runs short of room,
// where it allows that; the answer changes nothing on the page.
export function askToPersist() {
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
}
