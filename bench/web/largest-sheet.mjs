// The largest sheet on the page: "選択" and "再選択" until painted, with
// the longest task and frame gap of each; the memory it holds; and the
// freeze when the player opens its longest lists with the mouse, or walks
// through every list with Tab.
import {
  clickToPainted, idle, mainThreadFreeze, pageMemory, pickEntry, shownEntry, watchMainThread,
} from './page-timing.mjs';

// Time enough after an action for every task it started to have ended.
const kSettle = 1000;

const longLists = [
  ...Array.from({ length: 11 }, (_, k) => `cboMData(${k})`),
  ...Array.from({ length: 6 }, (_, k) => `cboWeapon(${k})`),
];

async function timedClick(page, id) {
  await watchMainThread(page);
  const painted = await clickToPainted(page, id);
  await idle(kSettle);
  return { painted, ...(await mainThreadFreeze(page)) };
}

export async function measureBuild(page, rounds) {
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
    memory = await pageMemory(page);
    reselect.push(await timedClick(page, 'cmdSelect'));
  }
  return { select, reselect, memory };
}

// A real click opens the list, as the player's does; Escape closes it, and
// a click on the window's empty space takes the focus away again.
export async function measureOpen(page, id, rounds) {
  const open = [];
  const release = [];
  let shownOptions = 0;
  for (let round = 0; round < rounds; ++round) {
    await watchMainThread(page);
    await page.click(`[id="${id}"]`);
    await idle(kSettle);
    open.push(await mainThreadFreeze(page));
    // The rows the open list draws, of all its entries.
    shownOptions = await page.evaluate((id) => {
      const face = document.getElementById(id);
      const popup = document.getElementById(face.getAttribute('aria-controls'));
      const open = document.activeElement === face && window.RkComboBox.of(face).isOpen();
      return open ? popup.querySelectorAll('[role="option"]:not([hidden])').length : -1;
    }, id);
    if (shownOptions < 0) throw new Error(`${id} did not open with the focus`);
    await page.keyboard.press('Escape');
    await watchMainThread(page);
    await page.evaluate(() => document.activeElement.blur());
    await idle(kSettle);
    release.push(await mainThreadFreeze(page));
  }
  return { open, release, shownOptions };
}

// From the first track, Tab through the window until every long list has
// had the focus; the longest freeze on the way, and the longest step.
export async function measureTabWalk(page) {
  const visited = new Set();
  const steps = [];
  await watchMainThread(page);
  await page.focus('[id="cboMData(0)"]');
  for (let press = 0; press < 200 && visited.size < longLists.length; ++press) {
    const id = await page.evaluate(() => document.activeElement.id);
    if (longLists.includes(id)) visited.add(id);
    const start = performance.now();
    await page.keyboard.press('Tab');
    steps.push(performance.now() - start);
  }
  await idle(kSettle);
  const freeze = await mainThreadFreeze(page);
  if (visited.size < longLists.length) throw new Error(`Tab reached only ${visited.size} of the long lists`);
  await page.evaluate(() => document.activeElement.blur());
  return { ...freeze, longestStep: Math.max(...steps), presses: steps.length };
}
