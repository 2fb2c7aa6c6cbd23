// The web page's benchmark in each engine players use, the engines of
// RK_ENGINES (Chromium, Firefox ESR and WebKitGTK by default, as the page's
// tests): the page's weight, its start against the floor page (the same
// controls as plain elements, no wasm; page-start.mjs), page ready, "選択" on every roster mech, every
// list opened and the longest scrolled, the largest sheet, weapons lists of
// many lines against the desktop program, and in Chromium the same with the
// CPU slowed four times; and a sheet of 200 actions brought back by a
// reload, in Chromium; and a lance: switching sheets, a reload of a company
// of 12 sheets of 200 actions each, memory per sheet. Prints each figure,
// then each goal's verdict;
// exits 1 when a goal is missed. Not a test: the figures depend on the
// machine.
//
//   make web-bench                              (five rounds)
//   node bench/web/page-bench.mjs [rounds [parts]]
//                                               (after make web; RK_WEB_BUILD
//                                                names another web build;
//                                                parts: weight,start,roster,
//                                                largest,long-lists,throttled,
//                                                replay,lance)
import { join } from 'node:path';
import { cpus, loadavg } from 'node:os';
import { engineList, engines, launchBrowser, openPage } from '../../tests/web/support/browser.mjs';
import { serveFolder } from '../../tests/web/support/server.mjs';
import { webBuild } from '../../tests/web/support/build.mjs';
import { desktopSelectLongList } from './desktop-figure.mjs';
import { Verdicts, frames, kb, median, ms, times, worst } from './figures.mjs';
import { largestCounterEntries, largestRoster, largestTrackEntries } from './largest-roster.mjs';
import { freshTab, loadPage, measurePageReady } from './page-ready.mjs';
import { measureRosterSelect, slowest } from './roster-select.mjs';
import {
  longLists, measureBuild, measureClickOpen, measureOpenEach, measureScroll, measureTabWalk,
} from './largest-sheet.mjs';
import { clockStep, freezeOf, installBenchTools, listedEntries, spin } from './page-timing.mjs';
import { kFiveMegabyteItems, longListRoster, measureLongList } from './long-list.mjs';
import { busiestMech, kActions, measureReplay } from './replay.mjs';
import { pageWeight } from './page-weight.mjs';
import { kLanceActions, kSheets, lanceRecords, memoryOf, reloadToPainted, switchInPage, writeLance } from './lance.mjs';
import { measureStartAgainstFloor, serveFloor } from './page-start.mjs';

const kParts = ['weight', 'start', 'roster', 'largest', 'long-lists', 'throttled', 'replay', 'lance'];
const rounds = Number(process.argv[2] || 5);
const parts = new Set((process.argv[3] || kParts.join(',')).split(','));
for (const part of parts) if (!kParts.includes(part)) throw new Error(`no part "${part}"; the parts are ${kParts.join(', ')}`);

const kReadyGoal = 300;
const kFrameGoal = 16;
const kOpenGoal = 50;
const kFreezeGoal = 200;
const kWeightGoal = 100 * 1000;
// The page's "選択" on the 5 MB line, against the desktop program's.
const kLongListRatioGoal = 2;
// A mid-range tablet, as Chromium's DevTools slow the CPU.
const kThrottle = 4;
const kThrottledReadyGoal = 1000;
// A frame at 60 Hz, the page's first "選択" included.
const kThrottledSelectGoal = 16;
const kReplayGoal = 100;
// The page's start against the floor page's, painted, medians.
const kStartRatioGoal = 1.1;
const longListSizes = [10000, 40000, 160000, kFiveMegabyteItems];
// Frames for the longest list to scroll from end to end in: 2 s and 10 s.
const kScrollRuns = [120, 600];
const kScrolled = 'cboMData(10)';

const verdicts = new Verdicts();
// The page is timed as the tests drive it, through the test site's hooks;
// it is weighed as it ships.
const site = join(webBuild, 'site-test');
const shipped = join(webBuild, 'site');

async function openSheetPage(browser, url) {
  const page = await openPage(browser, url);
  await installBenchTools(page);
  const message = await page.evaluate(() => document.getElementById('rk-message')?.open ?? false);
  if (message) throw new Error('the page opened with a message about its roster');
  return page;
}

const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;

function printClicks(what, samples) {
  const painted = samples.map((s) => s.painted);
  const tasks = samples.map((s) => s.longestTask).filter((t) => t !== null);
  console.log(`  ${what} to painted: median ${ms(median(painted))}, worst ${ms(worst(painted))}; ` +
              `longest task ${tasks.length ? ms(worst(tasks)) : '(not reported)'}, ` +
              `longest frame gap ${ms(worst(samples.map((s) => s.longestFrameGap)))}`);
}

// Each list's opening until painted, and the verdict on the slowest.
function judgeOpenings(title, what, lists) {
  for (const list of lists) {
    console.log(`  open ${list.id} until painted: median ${ms(median(list.times))}, worst ${ms(worst(list.times))}; ` +
                `${list.rows} rows drawn`);
  }
  const slow = lists.reduce((a, b) => (worst(b.times) > worst(a.times) ? b : a));
  verdicts.judge(`${title}: open ${what} until painted, worst`, worst(slow.times), kOpenGoal,
                 { detail: `${slow.id}, ${lists.length} lists × ${rounds} rounds` });
}

function benchWeight() {
  const weight = pageWeight(shipped);
  console.log(`Page weight, gzip level 6, ${weight.files.length} files:`);
  for (const file of weight.files) console.log(`  ${file.name}: ${file.bytes} bytes, ${file.gzip} gzip`);
  console.log(`  in all: ${weight.bytes} bytes, ${weight.gzip} gzip (${kb(weight.gzip)})`);
  verdicts.judge('page weight, gzip', weight.gzip, kWeightGoal,
                 { unit: kb, detail: weight.files.map((f) => f.name).join(', ') });
}

async function benchRoster(engine, browser) {
  const { title } = engine;
  const server = await serveFolder(site);
  try {
    const ready = await measurePageReady(browser, server.url, 2 * rounds + 1);
    console.log(`Page ready, roster of ${ready.mechs} in both selectors, ${ready.cold.length} samples:`);
    console.log(`  cold (fresh tab):  median ${ms(median(ready.cold))}, worst ${ms(worst(ready.cold))}`);
    console.log(`  warm (again in that tab): median ${ms(median(ready.warm))}, worst ${ms(worst(ready.warm))}`);
    verdicts.judge(`${title}: page ready, cold, median`, median(ready.cold), kReadyGoal,
                   { detail: `worst ${ms(worst(ready.cold))}` });

    const page = await openSheetPage(browser, server.url);
    console.log(`  the page's clock steps by ${(await clockStep(page)).toFixed(3)} ms`);
    judgeOpenings(title, 'the selectors', await measureOpenEach(page, ['cboCode', 'cboName'], rounds));
    const { select, reselect } = await measureRosterSelect(page, ready.mechs, rounds);
    const names = await listedEntries(page, 'cboName');
    const slow = slowest(select);
    const slowBack = slowest(reselect);
    console.log(`"選択" to painted, ${ready.mechs} mechs, ${rounds} rounds each:`);
    console.log(`  slowest mech ${names[slow.mech]} (entry ${slow.mech}): median ${ms(slow.median)}, ` +
                `its worst ${ms(worst(select[slow.mech]))}; median of all mechs ${ms(median(slow.medians))}`);
    console.log(`"再選択" to painted: slowest mech ${names[slowBack.mech]}: median ${ms(slowBack.median)}; ` +
                `median of all mechs ${ms(median(slowBack.medians))}`);
    verdicts.judge(`${title}: "選択" to painted, slowest roster mech (its median)`, slow.median, kFrameGoal,
                   { detail: names[slow.mech] });
    await page.close();
  } finally {
    await server.close();
  }
}

// The sheet built again, for its lists to be opened.
async function clickToSelect(page) {
  await page.click('#cmdSelect');
  await page.waitForFunction(() => document.getElementById('cmdSelect').textContent === '再選択');
}

async function benchLargest(engine, browser) {
  const { title } = engine;
  const server = await serveFolder(site, { 'KOVA.txt': largestRoster() });
  try {
    const page = await openSheetPage(browser, server.url);
    console.log(`Largest sheet (11 tracks of ${largestTrackEntries} entries, 6 counters of ` +
                `${largestCounterEntries}), ${rounds} rounds:`);
    const build = await measureBuild(page, rounds, engine);
    printClicks('"選択"', build.select);
    printClicks('"再選択"', build.reselect);
    const m = build.memory;
    const heap = m.jsHeapUsed === null ? 'JS heap (Chromium only)' : `JS heap ${mib(m.jsHeapUsed)}`;
    console.log(`  built: ${heap}, wasm memory ${mib(m.wasm)}, ${m.elements} elements with ` +
                `${m.options} option rows${m.nodes === null ? '' : `, ${m.nodes} DOM nodes`}`);
    verdicts.judge(`${title}: largest sheet, "選択": longest freeze`, freezeOf(build.select), kFreezeGoal,
                   { detail: `${rounds} rounds` });

    await clickToSelect(page);
    judgeOpenings(title, 'the largest sheet\'s lists', await measureOpenEach(page, longLists, rounds));

    const scrolled = await measureScroll(page, kScrolled, kScrollRuns);
    const costs = scrolled.flatMap((run) => run.costs);
    for (const run of scrolled) {
      const slow = run.gaps.filter((gap) => gap > 1.5 * median(run.gaps)).length;
      console.log(`  scroll ${kScrolled} (${largestTrackEntries} entries) end to end in ${run.frames} frames ` +
                  `(${Math.round(run.end / run.frames)} px a frame): a frame until painted median ` +
                  `${ms(median(run.costs))}, worst ${ms(worst(run.costs))}; time between frames median ` +
                  `${ms(median(run.gaps))}, worst ${ms(worst(run.gaps))}, ${slow} over 1.5 times the median; ` +
                  `${run.rows} rows exist at the end`);
    }
    verdicts.judge(`${title}: scroll a list of ${largestTrackEntries} end to end, frames over ${kFrameGoal} ms until painted`,
                   costs.filter((cost) => cost > kFrameGoal).length, 0,
                   { unit: frames, detail: `worst ${ms(worst(costs))} of ${costs.length} frames` });

    for (const [id, entries] of [[kScrolled, largestTrackEntries], ['cboWeapon(0)', largestCounterEntries]]) {
      const click = await measureClickOpen(page, id, rounds);
      console.log(`  a real click opens ${id} (${entries} entries): longest freeze ${ms(freezeOf(click.open))}; ` +
                  `on leaving it ${ms(freezeOf(click.release))}`);
      verdicts.judge(`${title}: largest sheet, a click opens ${id}: longest freeze`, freezeOf(click.open), kFreezeGoal);
      verdicts.judge(`${title}: largest sheet, leaving ${id}: longest freeze`, freezeOf(click.release), kFreezeGoal);
    }
    const walk = await measureTabWalk(page);
    console.log(`  Tab through every track and counter (${walk.presses} presses): longest freeze ${ms(freezeOf([walk]))}`);
    verdicts.judge(`${title}: largest sheet, Tab walk: longest freeze`, freezeOf([walk]), kFreezeGoal);
    await page.close();
  } finally {
    await server.close();
  }
}

// Weapons lists of 10,000 to 833,333 lines, each on a page of its own.
async function benchLongLists(engine, browser, desktop) {
  const { title } = engine;
  console.log(`Weapons lists of many lines, "選択" to painted, ${rounds} rounds each:`);
  for (const items of longListSizes) {
    const server = await serveFolder(site, { 'KOVA.txt': longListRoster(items) });
    try {
      const page = await openSheetPage(browser, server.url);
      const ready = await page.evaluate(() => performance.getEntriesByName('rk-ready')[0].startTime);
      const { select, reselect, rows } = await measureLongList(page, items, rounds);
      const painted = select.map((s) => s.painted);
      console.log(`  ${items} lines: median ${ms(median(painted))}, worst ${ms(worst(painted))}; longest freeze ` +
                  `${ms(freezeOf(select))}; "再選択" median ${ms(median(reselect))}; ` +
                  `${rows} line elements; page ready ${ms(ready)}`);
      if (items === kFiveMegabyteItems) {
        verdicts.judge(`${title}: weapons list of ${items} lines, "選択" to painted, median, against the desktop's`,
                       median(painted) / desktop, kLongListRatioGoal,
                       { unit: times, detail: `${ms(median(painted))} against ${ms(desktop)}` });
      }
      await page.close();
    } finally {
      await server.close();
    }
  }
}

// A reload after a game of 200 actions, on the roster's busiest mech and
// on the largest sheet; the goal is the roster's.
async function benchReplay(engine, browser) {
  const { title } = engine;
  if (!engine.devTools) {
    verdicts.unmeasured(`${title}: ${kActions} actions brought back, replay to painted`,
                        'the goal is Chromium\'s, and the bench watches a reload\'s first paint through its DevTools');
    return;
  }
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
      if (game.goal) verdicts.judge(`${title}: ${kActions} actions brought back, replay to painted, median`, median(painted), kReplayGoal);
    } finally {
      await server.close();
    }
  }
}

// Cold pairs of the shipped page and the floor page, at full speed and, in
// Chromium, with the CPU slowed; the goal is Chromium's, the ratio is
// printed for every engine.
async function benchStart(engine, browser) {
  const { title } = engine;
  const server = await serveFolder(shipped);
  const floor = await serveFloor(browser, server.url);
  try {
    const pairs = 2 * rounds + 1;
    console.log(`Start, from a cold navigation to both selectors filled and painted (first contentful paint), ` +
                `against the floor page (${floor.controls} controls as plain elements, no wasm), ${pairs} cold pairs:`);
    const settings = [{ what: 'full speed', prepare: undefined }];
    if (engine.devTools) settings.push({ what: `CPU slowed ${kThrottle}×`, prepare: throttle });
    for (const { what, prepare } of settings) {
      const start = await measureStartAgainstFloor(browser, server.url, floor.url, pairs, prepare);
      console.log(`  ${what}: page median ${ms(start.page.painted)} (worst ${ms(start.page.worst)}, ready ` +
                  `${ms(start.page.ready)}), floor median ${ms(start.floor.painted)} (worst ${ms(start.floor.worst)}, ` +
                  `ready ${ms(start.floor.ready)}): ${times(start.ratio)}`);
      const figure = `${title}: ${what}, start to painted against the floor page, medians`;
      const detail = `${ms(start.page.painted)} against ${ms(start.floor.painted)}`;
      if (engine.devTools) verdicts.judge(figure, start.ratio, kStartRatioGoal, { unit: times, detail });
      else verdicts.figure(figure, start.ratio, { unit: times, detail });
    }
  } finally {
    await floor.close();
    await server.close();
  }
}

async function throttle(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: kThrottle });
  return cdp;
}

// The largest sheet built with the CPU slowed, in a fresh tab: its first
// "選択" lays out and runs for the first time all that the later ones reuse.
async function benchThrottledLargest(title, browser, what) {
  const server = await serveFolder(site, { 'KOVA.txt': largestRoster() });
  const tab = await freshTab(browser);
  try {
    await throttle(tab.page);
    await loadPage(tab.page, server.url);
    const build = await measureBuild(tab.page, rounds, engineList.chromium);
    const firstFreeze = freezeOf(build.select.slice(0, 1));
    const later = build.select.length > 1 ? `; later ones' longest freeze ${ms(freezeOf(build.select.slice(1)))}` : '';
    console.log(`  largest sheet, "選択": first to painted ${ms(build.select[0].painted)}, its freeze ` +
                `${ms(firstFreeze)}${later}`);
    verdicts.judge(`${title}: ${what}, largest sheet, first "選択": longest freeze`, firstFreeze, kFreezeGoal);
  } finally {
    await tab.close();
    await server.close();
  }
}

// Only Chromium's DevTools slow a page's CPU; the other engines' drivers
// have no such command.
async function benchThrottled(engine, browser) {
  const { title } = engine;
  const what = `CPU slowed ${kThrottle}×`;
  if (!engine.devTools) {
    const why = 'only Chromium\'s DevTools slow the CPU (Emulation.setCPUThrottlingRate); ' +
                `${title}'s driver has no such command`;
    verdicts.unmeasured(`${title}: ${what}, page ready`, why);
    verdicts.unmeasured(`${title}: ${what}, "選択" to painted`, why);
    verdicts.unmeasured(`${title}: ${what}, largest sheet, first "選択"`, why);
    return;
  }
  const server = await serveFolder(site);
  try {
    console.log(`With the ${what} (Emulation.setCPUThrottlingRate ${kThrottle}):`);
    const ready = await measurePageReady(browser, server.url, 2 * rounds + 1, throttle);
    console.log(`  page ready, cold: median ${ms(median(ready.cold))}, worst ${ms(worst(ready.cold))}; ` +
                `warm: median ${ms(median(ready.warm))}, worst ${ms(worst(ready.warm))}`);
    verdicts.judge(`${title}: ${what}, page ready, cold, median`, median(ready.cold), kThrottledReadyGoal,
                   { detail: `worst ${ms(worst(ready.cold))}` });

    const tab = await freshTab(browser);
    try {
      const cdp = await throttle(tab.page);
      await loadPage(tab.page, server.url);
      const { select } = await measureRosterSelect(tab.page, ready.mechs, rounds);
      const names = await listedEntries(tab.page, 'cboName');
      const slow = slowest(select);
      // The page's first "選択", its code and the sheet's elements laid out
      // for the first time.
      const first = select[0][0];
      // The same work in the page with the CPU slowed and at full speed.
      const slowed = await spin(tab.page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      const full = await spin(tab.page);
      console.log(`  "選択" to painted, slowest mech ${names[slow.mech]}: median ${ms(slow.median)}, its worst ` +
                  `${ms(worst(select[slow.mech]))}; median of all mechs ${ms(median(slow.medians))}; the page's ` +
                  `first (${names[0]}) ${ms(first)}`);
      console.log(`  the page's CPU, slowed against full speed: ${ms(slowed)} against ${ms(full)}, ${times(slowed / full)}`);
      if (slowed / full < kThrottle / 2) throw new Error(`the CPU was slowed only ${times(slowed / full)}`);
      verdicts.judge(`${title}: ${what}, "選択" to painted, slowest roster mech (its median)`, slow.median,
                     kThrottledSelectGoal, { detail: names[slow.mech] });
      verdicts.judge(`${title}: ${what}, the page's first "選択" to painted`, first, kThrottledSelectGoal,
                     { detail: names[0] });
    } finally {
      await tab.close();
    }
    await benchThrottledLargest(title, browser, what);
  } finally {
    await server.close();
  }
}

// The lance: a click on a tab to painted, a company's reload to the shown
// sheet painted, and memory per added sheet; at full speed, and in Chromium
// with the CPU slowed too.
const kSwitchGoal = 16;
const kSwitchSlowedGoal = 50;
const kLanceReloadGoal = 300;
const kLanceReloadSlowedGoal = 1000;
async function benchLance(engine, browser) {
  const { title } = engine;
  const server = await serveFolder(site);
  try {
    const speeds = engine.devTools ? [1, kThrottle] : [1];
    for (const rate of speeds) {
      const tab = await freshTab(browser);
      try {
        const cdp = rate > 1 ? await throttle(tab.page) : null;
        await loadPage(tab.page, server.url);
        const one = await memoryOf(tab.page);
        await writeLance(tab.page, lanceRecords());
        const reloads = [];
        for (let k = 0; k < rounds; ++k) reloads.push(await reloadToPainted(tab.page));
        // Every sheet built, then each shown in turn.
        await tab.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
        const switches = [];
        for (let k = 0; k < Math.max(rounds, 3); ++k) {
          for (let index = 1; index <= kSheets; ++index) switches.push(await switchInPage(tab.page, index % kSheets));
        }
        const all = await memoryOf(tab.page);
        const what = rate > 1 ? `, CPU slowed ${rate}×` : '';
        console.log(`Lance${what}: a click on a tab to painted, median ${ms(median(switches))}, worst ${ms(worst(switches))}; ` +
                    `a reload of ${kSheets} sheets of ${kLanceActions} actions to the shown sheet painted, median ` +
                    `${ms(median(reloads))}, worst ${ms(worst(reloads))}`);
        const perSheet = (bytes) => `${kb(bytes / (kSheets - 1))}`;
        console.log(`  per added sheet: wasm memory ${perSheet(all.wasm - one.wasm)}` +
                    (all.js !== null ? `, script heap ${perSheet(all.js - one.js)}` : ', script heap not told by this engine'));
        verdicts.judge(`${title}: lance${what}, a click on a tab to painted, median`, median(switches),
                       rate > 1 ? kSwitchSlowedGoal : kSwitchGoal, { detail: `worst ${ms(worst(switches))}` });
        verdicts.judge(`${title}: lance${what}, reload of ${kSheets}×${kLanceActions} actions to painted, median`,
                       median(reloads), rate > 1 ? kLanceReloadSlowedGoal : kLanceReloadGoal);
        await cdp?.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      } finally {
        await tab.close();
      }
    }
    if (!engine.devTools) {
      verdicts.unmeasured(`${title}: lance, CPU slowed ${kThrottle}×`, 'only Chromium\'s DevTools slow the CPU');
    }
  } finally {
    await server.close();
  }
}

// Other work on the machine shows in every figure; the load says how much.
const loadAverage = () => loadavg().map((value) => value.toFixed(1)).join(' ');
console.log(`${engines.map((e) => e.title).join(', ')} on ${cpus().length} logical CPUs, ` +
            `load average ${loadAverage()}; ${rounds} rounds`);
if (parts.has('weight')) benchWeight();
let desktop = null;
if (parts.has('long-lists')) {
  desktop = await desktopSelectLongList(kFiveMegabyteItems, rounds);
  console.log(`The desktop program's "選択" on ${kFiveMegabyteItems} lines (Qt/Select+paint/weapons, ` +
              `median of ${rounds}): ${ms(desktop)}`);
}
for (const engine of engines) {
  const browser = await launchBrowser(engine);
  try {
    console.log(`\n${engine.title}: ${await browser.version()}; load average ${loadAverage()}`);
    if (parts.has('start')) await benchStart(engine, browser);
    if (parts.has('roster')) await benchRoster(engine, browser);
    if (parts.has('largest')) await benchLargest(engine, browser);
    if (parts.has('long-lists')) await benchLongLists(engine, browser, desktop);
    if (parts.has('throttled')) await benchThrottled(engine, browser);
    if (parts.has('replay')) await benchReplay(engine, browser);
    if (parts.has('lance')) await benchLance(engine, browser);
  } finally {
    await browser.close();
  }
}
verdicts.print();
console.log(`Load average at the end: ${loadAverage()}`);
process.exit(verdicts.missed ? 1 : 0);
