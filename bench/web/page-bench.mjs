// The web page's benchmark in headless Chromium: page ready, "選択" on
// every roster mech, the largest sheet, weapons lists of many lines, and a
// sheet of 200 actions brought back by a reload.
// Prints each figure, then each goal's verdict; exits 1 when a goal is
// missed. Not a test: the figures depend on the machine.
//
//   make web-bench                              (five rounds)
//   node bench/web/page-bench.mjs [rounds [parts]]
//                                               (after make web; RK_WEB_BUILD
//                                                names another web build;
//                                                parts: roster,largest,long-lists,
//                                                replay)
import { join } from 'node:path';
import { cpus, loadavg } from 'node:os';
import { launchBrowser, openPage } from '../../tests/web/support/browser.mjs';
import { serveFolder } from '../../tests/web/support/server.mjs';
import { webBuild } from '../../tests/web/support/build.mjs';
import { Verdicts, median, ms, worst } from './figures.mjs';
import { largestCounterEntries, largestRoster, largestTrackEntries } from './largest-roster.mjs';
import { measurePageReady } from './page-ready.mjs';
import { measureRosterSelect } from './roster-select.mjs';
import { measureBuild, measureOpen, measureTabWalk } from './largest-sheet.mjs';
import { listedEntries } from './page-timing.mjs';
import { kFiveMegabyteItems, longListRoster, measureLongList } from './long-list.mjs';
import { busiestMech, kActions, measureReplay } from './replay.mjs';

const rounds = Number(process.argv[2] || 5);
const parts = new Set((process.argv[3] || 'roster,largest,long-lists,replay').split(','));
const kReadyGoal = 300;
const kFrameGoal = 16;
const kFreezeGoal = 2000;
// Twice the desktop program's "選択" on the same 5 MB line on this machine
// (make bench: Qt/Select+paint/weapons/833333, 478 to 507 ms).
const kLongListGoal = 1000;
const kReplayGoal = 100;
const longListSizes = [10000, 40000, 160000, kFiveMegabyteItems];

const verdicts = new Verdicts();
const site = join(webBuild, 'site');

async function openSheetPage(browser, url) {
  const page = await openPage(browser, url);
  const message = await page.evaluate(() => document.getElementById('rk-message')?.open ?? false);
  if (message) throw new Error('the page opened with a message about its roster');
  return page;
}

const slowest = (perMech) => {
  const medians = perMech.map(median);
  const mech = medians.indexOf(worst(medians));
  return { mech, median: medians[mech], medians };
};

async function benchRoster(browser) {
  const server = await serveFolder(site);
  try {
    const ready = await measurePageReady(browser, server.url, 2 * rounds + 1);
    console.log(`Page ready, roster of ${ready.mechs} in both selectors, ${ready.cold.length} samples:`);
    console.log(`  cold (fresh context): median ${ms(median(ready.cold))}, worst ${ms(worst(ready.cold))}`);
    console.log(`  warm (reload):        median ${ms(median(ready.warm))}, worst ${ms(worst(ready.warm))}`);
    verdicts.judge('page ready, cold, median', median(ready.cold), kReadyGoal);

    const page = await openSheetPage(browser, server.url);
    const { select, reselect } = await measureRosterSelect(page, ready.mechs, rounds);
    const names = await listedEntries(page, 'cboName');
    const slow = slowest(select);
    const slowBack = slowest(reselect);
    console.log(`"選択" to painted, ${ready.mechs} mechs, ${rounds} rounds each:`);
    console.log(`  slowest mech ${names[slow.mech]} (entry ${slow.mech}): median ${ms(slow.median)}, ` +
                `its worst ${ms(worst(select[slow.mech]))}; median of all mechs ${ms(median(slow.medians))}`);
    console.log(`"再選択" to painted: slowest mech ${names[slowBack.mech]}: median ${ms(slowBack.median)}; ` +
                `median of all mechs ${ms(median(slowBack.medians))}`);
    verdicts.judge('"選択" to painted, slowest mech (its median)', slow.median, kFrameGoal);
    await page.close();
  } finally {
    await server.close();
  }
}

const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;

function printClicks(what, samples) {
  const painted = samples.map((s) => s.painted);
  console.log(`  ${what} to painted: median ${ms(median(painted))}, worst ${ms(worst(painted))}; ` +
              `longest task ${ms(worst(samples.map((s) => s.longestTask)))}, ` +
              `longest frame gap ${ms(worst(samples.map((s) => s.longestFrameGap)))}`);
}

// The sheet built again, for its lists to be opened.
async function clickToSelect(page) {
  await page.click('#cmdSelect');
  await page.waitForFunction(() => document.getElementById('cmdSelect').textContent === '再選択');
}

const freezeOf = (samples) => worst(samples.map((s) => Math.max(s.longestTask, s.longestFrameGap)));

async function benchLargest(browser) {
  const server = await serveFolder(site, { 'KOVA.txt': largestRoster() });
  try {
    const page = await openSheetPage(browser, server.url);
    console.log(`Largest sheet (11 tracks of ${largestTrackEntries} entries, 6 counters of ` +
                `${largestCounterEntries}), ${rounds} rounds:`);
    const build = await measureBuild(page, rounds);
    printClicks('"選択"', build.select);
    printClicks('"再選択"', build.reselect);
    const m = build.memory;
    console.log(`  built: JS heap ${mib(m.jsHeapUsed)}, wasm memory ${mib(m.wasm)}, ` +
                `${m.elements} elements with ${m.options} option rows, ${m.nodes} DOM nodes`);
    verdicts.judge('largest sheet, "選択": longest freeze', freezeOf(build.select), kFreezeGoal);

    await clickToSelect(page);
    for (const [id, entries] of [['cboMData(10)', largestTrackEntries], ['cboWeapon(0)', largestCounterEntries]]) {
      const open = await measureOpen(page, id, rounds);
      console.log(`  click to open ${id} (${entries} entries, ${open.shownOptions} rows drawn while open): ` +
                  `longest task ${ms(worst(open.open.map((s) => s.longestTask)))}, longest frame gap ` +
                  `${ms(worst(open.open.map((s) => s.longestFrameGap)))}; on leaving it ${ms(freezeOf(open.release))}`);
      verdicts.judge(`largest sheet, click to open ${id}: longest freeze`, freezeOf(open.open), kFreezeGoal);
      verdicts.judge(`largest sheet, leaving ${id}: longest freeze`, freezeOf(open.release), kFreezeGoal);
    }
    const walk = await measureTabWalk(page);
    console.log(`  Tab through every track and counter (${walk.presses} presses): longest task ` +
                `${ms(walk.longestTask)}, longest frame gap ${ms(walk.longestFrameGap)}, longest press ${ms(walk.longestStep)}`);
    verdicts.judge('largest sheet, Tab walk: longest freeze', Math.max(walk.longestTask, walk.longestFrameGap), kFreezeGoal);
    await page.close();
  } finally {
    await server.close();
  }
}

// Weapons lists of 10,000 to 833,333 lines, each on a page of its own.
async function benchLongLists(browser) {
  console.log(`Weapons lists of many lines, "選択" to painted, ${rounds} rounds each:`);
  for (const items of longListSizes) {
    const server = await serveFolder(site, { 'KOVA.txt': longListRoster(items) });
    try {
      const page = await openSheetPage(browser, server.url);
      const ready = await page.evaluate(() => performance.getEntriesByName('rk-ready')[0].startTime);
      const { select, reselect, rows } = await measureLongList(page, items, rounds);
      const painted = select.map((s) => s.painted);
      console.log(`  ${items} lines: median ${ms(median(painted))}, worst ${ms(worst(painted))}; longest task ` +
                  `${ms(worst(select.map((s) => s.longestTask)))}; "再選択" median ${ms(median(reselect))}; ` +
                  `${rows} line elements; page ready ${ms(ready)}`);
      if (items === kFiveMegabyteItems) {
        verdicts.judge(`weapons list of ${items} lines, "選択" to painted, median`, median(painted), kLongListGoal);
      }
      await page.close();
    } finally {
      await server.close();
    }
  }
}

// A reload after a game of 200 actions, on the roster's busiest mech and
// on the largest sheet; the goal is the roster's.
async function benchReplay(browser) {
  console.log(`A sheet of ${kActions} actions brought back by a reload, ${rounds} reloads each:`);
  const games = [
    { what: `roster mech ${busiestMech()}`, roster: null, mech: busiestMech(), goal: true },
    { what: 'largest sheet', roster: largestRoster(), mech: 0, goal: false },
  ];
  for (const game of games) {
    const server = await serveFolder(site, game.roster ? { 'KOVA.txt': game.roster } : {});
    try {
      const { restored, fresh, keptBytes } = await measureReplay(browser, server.url, game.mech, rounds);
      const painted = restored.map((s) => s.painted);
      console.log(`  ${game.what}: replay median ${ms(median(restored.map((s) => s.replay)))}, worst ` +
                  `${ms(worst(restored.map((s) => s.replay)))}; replay to painted median ${ms(median(painted))}, ` +
                  `worst ${ms(worst(painted))}; ${keptBytes} characters kept`);
      console.log(`    page ready median ${ms(median(restored.map((s) => s.ready)))} with the sheet, ` +
                  `${ms(median(fresh.map((s) => s.ready)))} without; ready to painted ` +
                  `${ms(median(restored.map((s) => s.readyToPainted)))} with, ${ms(median(fresh.map((s) => s.readyToPainted)))} without`);
      if (game.goal) verdicts.judge(`${kActions} actions brought back, replay to painted, median`, median(painted), kReplayGoal);
    } finally {
      await server.close();
    }
  }
}

// Other work on the machine shows in every figure; the load says how much.
const loadAverage = () => loadavg().map((value) => value.toFixed(1)).join(' ');
console.log(`Headless Chromium on ${cpus().length} logical CPUs, load average ${loadAverage()}; ${rounds} rounds`);
const browser = await launchBrowser();
try {
  if (parts.has('roster')) await benchRoster(browser);
  if (parts.has('largest')) await benchLargest(browser);
  if (parts.has('long-lists')) await benchLongLists(browser);
  if (parts.has('replay')) await benchReplay(browser);
} finally {
  await browser.close();
}
verdicts.print();
console.log(`Load average at the end: ${loadAverage()}`);
process.exit(verdicts.missed ? 1 : 0);
