// The largest sheet on the page: "選択" and "再選択" until painted, with
// the freeze of each; the memory it holds; every one of its lists opened
// until painted; its longest list scrolled from end to end, frame by frame;
// and the freeze when the player opens its longest lists with the mouse, or
// walks through every list with Tab.
import {
  clickToPainted, idle, mainThreadFreeze, openToPainted, pageMemory, pickEntry, scrollFrames, shownEntry,
  watchMainThread,
} from './page-timing.mjs';

// Time enough after an action for every task it started to have ended.
const kSettle = 1000;

export const longLists = [
  ...Array.from({ length: 11 }, (_, k) => `cboMData(${k})`),
  ...Array.from({ length: 6 }, (_, k) => `cboWeapon(${k})`),
];

async function timedClick(page, id) {
  await watchMainThread(page);
  const painted = await clickToPainted(page, id);
  await idle(kSettle);
  return { painted, ...(await mainThreadFreeze(page)) };
}

export async function measureBuild(page, rounds, engine) {
  if (!(await pickEntry(page, 'cboName', 0))) throw new Error('the largest mech is not in the roster');
  const select = [];
  const reselect = [];
  let memory = null;
  for (let round = 0; round < rounds; ++round) {
    select.push(await timedClick(page, 'cmdSelect'));
    // The last entry of every track is its full armour, of every bin its
    // full load.
    for (const id of longLists) {
      const text = await shownEntry(page, id);
      if (text !== '32767') throw new Error(`${id} shows ${text}, not the largest sheet's 32767`);
    }
    memory = await pageMemory(page, engine);
    reselect.push(await timedClick(page, 'cmdSelect'));
  }
  return { select, reselect, memory };
}

// Each list opened `rounds` times by its face's click() at the start of a
// frame, until painted; what each list drew while open.
export async function measureOpenEach(page, ids, rounds) {
  const lists = [];
  for (const id of ids) {
    const times = [];
    let rows = 0;
    for (let round = 0; round < rounds; ++round) {
      const open = await openToPainted(page, id);
      if (!open.open) throw new Error(`${id} did not open`);
      times.push(open.ms);
      rows = open.rows;
    }
    lists.push({ id, times, rows });
  }
  return lists;
}

// The list scrolled from its first row to its last in each of `runs`
// numbers of frames.
export async function measureScroll(page, id, runs) {
  const scrolled = [];
  for (const frames of runs) {
    const run = await scrollFrames(page, id, frames);
    if (run.top < run.end - 1) throw new Error(`${id} scrolled to ${run.top} of ${run.end} px`);
    scrolled.push({ frames, ...run });
  }
  return scrolled;
}

// A real click opens the list, as the player's does; Escape closes it, and
// taking the focus away leaves the list.
export async function measureClickOpen(page, id, rounds) {
  const open = [];
  const release = [];
  for (let round = 0; round < rounds; ++round) {
    await watchMainThread(page);
    await page.click(`[id="${id}"]`);
    await idle(kSettle);
    open.push(await mainThreadFreeze(page));
    const opened = await page.evaluate((id) => {
      const face = document.getElementById(id);
      return document.activeElement === face && window.rkTest.comboBox(face).isOpen();
    }, id);
    if (!opened) throw new Error(`${id} did not open with the focus`);
    await page.keyboard.press('Escape');
    await watchMainThread(page);
    await page.evaluate(() => document.activeElement.blur());
    await idle(kSettle);
    release.push(await mainThreadFreeze(page));
  }
  return { open, release };
}

// From the first track, Tab through the window until every long list has
// had the focus; the longest freeze on the way.
export async function measureTabWalk(page) {
  const visited = new Set();
  let presses = 0;
  await page.evaluate(() => document.getElementById('cboMData(0)').focus());
  await watchMainThread(page);
  for (; presses < 200 && visited.size < longLists.length; ++presses) {
    const id = await page.evaluate(() => document.activeElement.id);
    if (longLists.includes(id)) visited.add(id);
    await page.keyboard.press('Tab');
  }
  await idle(kSettle);
  const freeze = await mainThreadFreeze(page);
  if (visited.size < longLists.length) throw new Error(`Tab reached only ${visited.size} of the long lists`);
  await page.evaluate(() => document.activeElement.blur());
  return { ...freeze, presses };
}
