// The lance on the page: switching sheets, a click on a tab to the first
// frame painted after it; a reload of a company (12 sheets) of 200 actions
// each, the navigation's start to the first frame painted with the shown
// sheet; the program's memory and the page's script heap per added sheet.
// The kept lance is written into the page's database as the page writes
// it (a record per sheet, KeptSheet.h), so that each sheet's 200 actions
// are the same whatever the engine.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { sourceDir } from '../../tests/web/support/build.mjs';

export const kSheets = 12;
export const kLanceActions = 200;

// Sheet `k`'s 200 actions: its mech picked and locked, then round after
// round of one entry lower on the next track.
function actionsOf(k, mechs) {
  const actions = [`pick cboCode ${k % mechs}`, 'click cmdSelect 0'];
  for (let n = 0; actions.length < kLanceActions; ++n) actions.push(`pick cboMData(${n % 11}) ${3 + (n % 5)}`);
  return actions;
}

export function lanceRecords() {
  const bytes = readFileSync(join(sourceDir, 'data', 'KOVA.txt'));
  const digest = createHash('sha256').update(bytes).digest('hex');
  const mechs = bytes.toString('latin1').split(/\r\n|\r|\n/).filter((line) => line.trim() !== '').length;
  return Array.from({ length: kSheets }, (_, k) => ({
    sheet: k, label: '', roster: '',
    text: ['rivetkeeper-sheet 1', `file ${digest}`, ...actionsOf(k, mechs), ''].join('\n'),
  }));
}

// The tab's lance, as the page names it, replaced by `sheets`.
export const writeLance = (page, sheets) => page.evaluate((sheets) => new Promise((resolve, reject) => {
  const open = indexedDB.open('rivetkeeper');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const db = open.result;
    const id = sessionStorage.getItem('rivetkeeper.lance');
    const tx = db.transaction(['lances', 'sheets'], 'readwrite');
    tx.objectStore('sheets').delete(IDBKeyRange.bound([id, -Infinity], [id, Infinity]));
    for (const sheet of sheets) tx.objectStore('sheets').put({ lance: id, ...sheet });
    tx.objectStore('lances').put({ id, order: sheets.map((s) => s.sheet), shown: 0, used: Date.now() });
    tx.oncomplete = () => { db.close(); resolve(); };
    tx.onerror = () => reject(tx.error);
  };
}), sheets);

// A click on tab `index`, to the first frame painted after the sheet shows.
export async function switchToPainted(page, index) {
  await page.evaluate(() => {
    window.rkSwitched = new Promise((resolve) => {
      const started = performance.now();
      document.addEventListener('click', () => {
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - started);
          channel.port2.postMessage(0);
        });
      }, { once: true });
    });
  });
  const [tab] = await page.$$(`[role="tab"]:nth-child(${index + 1})`);
  const box = await tab.boundingBox();
  const start = Date.now();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await page.evaluate(() => window.rkSwitched);
  return Date.now() - start;
}

// In the page: a tab's click, timed from the event to the first frame
// painted after it.
export async function switchInPage(page, index) {
  return page.evaluate((index) => new Promise((resolve) => {
    const tab = document.querySelectorAll('[role="tab"]')[index];
    const started = performance.now();
    tab.click();
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - started);
      channel.port2.postMessage(0);
    });
  }), index);
}

// A reload to the first frame painted once the program has started with the
// shown sheet, from the navigation's start.
export async function reloadToPainted(page) {
  await page.evaluate(() => { window.rkReloaded = true; });
  await page.reload();
  await page.waitForFunction(() => !window.rkReloaded && performance.getEntriesByName('rk-ready').length > 0);
  return page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now());
      channel.port2.postMessage(0);
    });
  }));
}

// The program's memory and, where the engine tells it, the script heap.
export const memoryOf = (page) => page.evaluate(() => ({
  wasm: window.rkTest.program.HEAP8.length,
  js: performance.memory ? performance.memory.usedJSHeapSize : null,
}));


