// The lance on the page as a player meets it: the strip of sheet tabs above
// the window, as drawn and as a screen reader is told it; and, for the
// tests about what this device keeps, the page's own storage read as it is.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';

export const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');
export const keptText = (actions, bytes, word = 'file') =>
  ['rivetkeeper-sheet 1', `${word} ${digest(bytes)}`, ...actions, ''].join('\n');

// The strip: each tab's text, place and whether it is selected, in order,
// with the add button's caption.
export const strip = (page) => page.evaluate(() => {
  const list = document.querySelector('[role="tablist"]');
  if (!list) return null;
  return {
    name: list.getAttribute('aria-label'),
    tabs: Array.from(list.querySelectorAll('[role="tab"]'), (tab) => ({
      text: tab.textContent, place: tab.getAttribute('aria-description'),
      selected: tab.getAttribute('aria-selected') === 'true',
    })),
    add: document.getElementById('rk-sheet-add')?.textContent,
  };
});

export const shownTab = async (page) => (await strip(page)).tabs.findIndex((tab) => tab.selected);

// The element the keyboard is on: its id, or the tab's text.
export const focusedId = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return null;
  return e.getAttribute('role') === 'tab' ? `tab ${e.textContent}` : e.id || e.closest('[id]')?.id;
});

// Everything the page's storage holds, for the lance of this tab and in
// all: { lance: {order, shown, sheets: [{sheet, text, label, roster}]},
// lances: count, rosters: [digest] }. Once the page's writes are on the
// disk.
export async function keptLance(page) {
  await page.evaluate(() => window.rkTest.program.rkLance.settled());
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('rivetkeeper');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction(['lances', 'sheets', 'rosters']);
      const all = (name) => new Promise((done) => { const r = tx.objectStore(name).getAll(); r.onsuccess = () => done(r.result); });
      Promise.all([all('lances'), all('sheets'), all('rosters')]).then(([lances, sheets, rosters]) => {
        db.close();
        const id = sessionStorage.getItem('rivetkeeper.lance');
        const lance = lances.find((l) => l.id === id);
        const mine = sheets.filter((s) => s.lance === id);
        resolve({
          lance: lance ? { order: lance.order, shown: lance.shown,
                           sheets: lance.order.map((n) => mine.find((s) => s.sheet === n)).map(({ sheet, text, label, roster }) => ({ sheet, text, label, roster })) } : null,
          lances: lances.length,
          rosters: rosters.map((r) => r.digest).sort(),
          rosterBytes: Object.fromEntries(rosters.map((r) => [r.digest, Array.from(new Uint8Array(r.bytes)).length])),
        });
      });
    };
  }));
}

// Writes `text` as what is kept of the tab's sheet at `index` of the strip,
// as a device might hold it after another build or a fault of its own.
export const writeKeptSheet = (page, index, text) => page.evaluate((index, text) => new Promise((resolve, reject) => {
  const open = indexedDB.open('rivetkeeper');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const db = open.result;
    const tx = db.transaction(['lances', 'sheets'], 'readwrite');
    const id = sessionStorage.getItem('rivetkeeper.lance');
    const get = tx.objectStore('lances').get(id);
    get.onsuccess = () => {
      const sheet = get.result.order[index];
      const sheets = tx.objectStore('sheets');
      const old = sheets.get([id, sheet]);
      old.onsuccess = () => sheets.put({ ...old.result, text });
    };
    tx.oncomplete = () => { db.close(); resolve(); };
    tx.onerror = () => reject(tx.error);
  };
}), index, text);

// A tab of the strip clicked with the mouse, as the player sees it.
export async function clickTab(page, index) {
  const tab = await page.$(`[role="tab"]:nth-child(${index + 1})`);
  assert.ok(tab, `a tab ${index}`);
  await tab.click();
}

export async function addSheet(page) {
  const before = (await strip(page)).tabs.length;
  await (await page.$('#rk-sheet-add')).click();
  await page.waitForFunction((n) => document.querySelectorAll('[role="tab"]').length === n, {}, before + 1);
}
