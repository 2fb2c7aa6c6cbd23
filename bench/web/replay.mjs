// A sheet brought back by a reload: a game of 200 actions is played on the
// page through its own widgets (picks on the lists, double-clicks on slot
// lines, "選択"), then the page is reloaded and plays them again from the
// device's storage. Timed in the page: the replay itself, between the
// program's marks "rk-replay-start" and "rk-replay-end", and the replay to
// the first frame painted after it, which a script given to every new
// document of the tab (outside the page's policy) catches as in
// page-timing.mjs: from the first frame that starts with the page ready, a
// message posted is taken once that frame is painted.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { sourceDir } from '../../tests/web/support/build.mjs';
import { keptLance, writeKeptSheet } from '../../tests/web/support/lance.mjs';
import { wholeSheet } from '../../tests/web/support/sheet.mjs';

export const kActions = 200;

// The roster's mech with the most equipment: the most to build and hit.
export function busiestMech() {
  const lines = readFileSync(join(sourceDir, 'data', 'KOVA.txt'), 'latin1').split(/\r\n|\r|\n/)
    .filter((line) => line.trim() !== '');
  const fields = lines.map((line) => line.split(',').length);
  return fields.indexOf(Math.max(...fields));
}

function watchFirstPaint() {
  const frame = () => {
    if (performance.getEntriesByName('rk-ready').length === 0) {
      requestAnimationFrame(frame);
      return;
    }
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { window.rkPaintedAfterStart = performance.now(); };
    channel.port2.postMessage(0);
  };
  requestAnimationFrame(frame);
}

// Plays `count` actions in the page: the mech picked and "選択", then round
// after round of one entry lower on every track and shown counter and a
// double-click on the next slot line. Each is one action the page reports,
// and each ends its task as a player's does (the page puts back what it
// took off the page while an action changed it).
function playGame(page, mech, count) {
  return page.evaluate(async (mech, count) => {
    const face = (id) => document.getElementById(id);
    const pick = (id, index) => window.rkTest.comboBox(face(id)).pick(index);
    const lower = (id) => {
      const element = face(id);
      const list = window.rkTest.comboBox(element);
      if (!element.getClientRects().length || list.getIndex() <= 0) return false;
      list.pick(list.getIndex() - 1);
      return true;
    };
    let played = 0;
    pick('cboCode', mech);
    face('cmdSelect').click();
    played += 2;
    await null;
    const lists = ['cboMData(0)', 'cboMData(1)', 'cboMData(2)', 'cboMData(3)', 'cboMData(4)', 'cboMData(5)',
      'cboMData(6)', 'cboMData(7)', 'cboMData(8)', 'cboMData(9)', 'cboMData(10)',
      'cboWeapon(0)', 'cboWeapon(1)', 'cboWeapon(2)', 'cboWeapon(3)', 'cboWeapon(4)', 'cboWeapon(5)'];
    for (let round = 0; played < count; ++round) {
      for (const id of lists) {
        if (played < count && lower(id)) ++played;
        await null;
      }
      const body = round % 8;
      const line = document.getElementById(`lstBody(${body})-${Math.floor(round / 8) % 6}`);
      if (played < count && line) {
        line.dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
        ++played;
        await null;
      }
      if (round > 10 * count) throw new Error('the game ran out of actions');
    }
    return played;
  }, mech, count);
}

// What the page keeps of its one sheet, as the device holds it: two lines
// that name the sheet and its file, then an action a line.
async function keptActions(page) {
  const text = (await keptLance(page)).lance?.sheets[0]?.text || '';
  return { lines: text.split('\n').filter(Boolean).length - 2, bytes: text.length, text };
}
const nothingPlayed = (text) => text.split('\n').slice(0, 2).concat('').join('\n');

async function startTimes(page) {
  await page.reload();
  await page.waitForFunction(() => window.rkPaintedAfterStart !== undefined);
  return page.evaluate(() => {
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    const start = mark('rk-replay-start');
    return {
      replay: mark('rk-replay-end') - start,
      painted: window.rkPaintedAfterStart - start,
      ready: mark('rk-ready'),
      readyToPainted: window.rkPaintedAfterStart - mark('rk-ready'),
    };
  });
}

// A game of kActions on a fresh tab of the site at `url`, then `rounds`
// reloads that bring it back, each followed by one with nothing kept.
export async function measureReplay(browser, url, mech, rounds) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1024, height: 768 });
    await page.evaluateOnNewDocument(watchFirstPaint);
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0);
    const played = await playGame(page, mech, kActions);
    const kept = await keptActions(page);
    if (played !== kActions || kept.lines !== kActions) {
      throw new Error(`the game played ${played} actions and the tab kept ${kept.lines}, not ${kActions}`);
    }
    const before = await wholeSheet(page);
    const { text } = kept;
    // Turn about, the kept game and nothing kept, so that neither has the
    // warmer browser.
    const restored = [];
    const fresh = [];
    for (let k = 0; k < rounds; ++k) {
      await writeKeptSheet(page, 0, text);
      restored.push(await startTimes(page));
      if (JSON.stringify(await wholeSheet(page)) !== JSON.stringify(before)) {
        throw new Error('the reload did not bring the same sheet back');
      }
      await writeKeptSheet(page, 0, nothingPlayed(text));
      fresh.push(await startTimes(page));
    }
    return { restored, fresh, keptBytes: kept.bytes };
  } finally {
    await page.close();
  }
}
