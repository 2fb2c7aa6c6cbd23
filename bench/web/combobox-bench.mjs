// The page's own drop-down list in headless Chromium, on its test page
// (tests/web/combobox/): how long each list takes to open until painted,
// and the frames while the list of 65535 entries scrolls from end to end.
// Prints each figure, then each goal's verdict; exits 1 when one is missed.
// Not a test: the figures depend on the machine.
//
//   node bench/web/combobox-bench.mjs [rounds]     (from the source's top,
//                                                   after npm ci in tests/web)
import { cpus, loadavg } from 'node:os';
import { engineList, launchBrowser } from '../../tests/web/support/browser.mjs';
import { serveComboBoxPage } from '../../tests/web/support/combobox.mjs';
import { Verdicts, median, ms, worst } from './figures.mjs';

const rounds = Number(process.argv[2] || 11);
const kOpenGoal = 50;
const kFrameGoal = 16;
const track = 'cboMData(10)';
const lists = [['cboCode', 3], ['cboWeapon(0)', 101], [track, 65535]];

const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// The face's click() at the start of a frame, until that frame is painted:
// a message posted from there is taken once its style, layout and paint are
// done.
function clickToPainted(page, id) {
  return page.evaluate((id) => new Promise((resolve) => {
    requestAnimationFrame(() => {
      const start = performance.now();
      document.getElementById(id).click();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve({ ms: performance.now() - start, open: window.rkBoxes[id].isOpen() });
      channel.port2.postMessage(0);
    });
  }), id);
}

// A real press of the mouse, from the moment the browser stamped it until
// the frame that shows the open list is painted.
async function pressToPainted(page, id) {
  await page.evaluate((id) => {
    window.rkPressed = new Promise((resolve) => {
      document.getElementById(id).addEventListener('pointerdown', (event) => {
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - event.timeStamp);
          channel.port2.postMessage(0);
        });
      }, { once: true });
    });
  }, id);
  const face = await (await page.$(`[id="${id}"]`)).boundingBox();
  await page.mouse.move(face.x + face.width / 2, face.y + face.height / 2);
  await page.mouse.down();
  const time = await page.evaluate(() => window.rkPressed);
  await page.mouse.up();
  return time;
}

async function closeList(page, id) {
  await page.evaluate((id) => window.rkBoxes[id].close(), id);
  await nextFrame(page);
}

// The list moved from its first row to its last in `frames` frames: each
// frame's scroll and the rows the widget draws for it (as its scroll event
// would), from the frame's start until painted; and the time between frames.
function scrollFrames(page, id, frames) {
  return page.evaluate((id, frames) => new Promise((resolve) => {
    const box = window.rkBoxes[id];
    const list = document.getElementById(`${id}-list`);
    const end = list.scrollHeight - list.clientHeight;
    const costs = [];
    const gaps = [];
    let last = null;
    let frame = 0;
    const step = (now) => {
      if (last !== null) gaps.push(now - last);
      last = now;
      if (frame > frames) {
        resolve({ costs, gaps, top: list.scrollTop, end, rows: list.querySelectorAll('[role="option"]').length });
        return;
      }
      const start = performance.now();
      list.scrollTop = Math.round((end * frame) / frames);
      box.render();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => costs.push(performance.now() - start);
      channel.port2.postMessage(0);
      ++frame;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }), id, frames);
}

// The main thread while the player scrolls with real input: the longest
// task, the time between frames and the widget's own drawing per scroll.
function watch(page, id) {
  return page.evaluate((id) => {
    const box = window.rkBoxes[id];
    const seen = window.rkWatch = { tasks: [], gaps: [], draws: [], on: true, last: performance.now() };
    const render = box.render;
    seen.render = render;
    box.render = function () {
      const start = performance.now();
      render.call(box);
      seen.draws.push(performance.now() - start);
    };
    seen.observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) seen.tasks.push(entry.duration);
    });
    seen.observer.observe({ type: 'longtask' });
    const frame = (now) => {
      if (!seen.on) return;
      seen.gaps.push(now - seen.last);
      seen.last = now;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, id);
}

function unwatch(page, id) {
  return page.evaluate((id) => {
    const seen = window.rkWatch;
    seen.on = false;
    seen.observer.disconnect();
    window.rkBoxes[id].render = seen.render;
    const list = document.getElementById(`${id}-list`);
    return {
      tasks: seen.tasks, gaps: seen.gaps.slice(1), draws: seen.draws,
      top: list.scrollTop, end: list.scrollHeight - list.clientHeight,
    };
  }, id);
}

const over = (values, limit) => values.filter((value) => value > limit).length;

function printFrames(what, frames) {
  console.log(`  ${what}: ${frames.draws.length} scroll events drawn; drawing median ${ms(median(frames.draws))}, ` +
              `worst ${ms(worst(frames.draws))}; longest task ${ms(Math.max(0, ...frames.tasks))}; ` +
              `time between frames median ${ms(median(frames.gaps))}, worst ${ms(worst(frames.gaps))}, ` +
              `${over(frames.gaps, 20)} of ${frames.gaps.length} over 20 ms; reached ${frames.top} of ${frames.end} px`);
}

const verdicts = new Verdicts();
const loadAverage = () => loadavg().map((value) => value.toFixed(1)).join(' ');
console.log(`Headless Chromium on ${cpus().length} logical CPUs, load average ${loadAverage()}; ${rounds} rounds`);
const site = await serveComboBoxPage();
const browser = await launchBrowser(engineList.chromium, { scrollBars: true });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(site.url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');

  console.log('Open until painted:');
  for (const [id, entries] of lists) {
    const clicks = [];
    const presses = [];
    for (let round = 0; round < rounds; ++round) {
      const click = await clickToPainted(page, id);
      if (!click.open) throw new Error(`${id} did not open`);
      clicks.push(click.ms);
      await closeList(page, id);
      presses.push(await pressToPainted(page, id));
      await closeList(page, id);
    }
    console.log(`  ${id} (${entries} entries): click() at a frame's start median ${ms(median(clicks))}, ` +
                `worst ${ms(worst(clicks))}; a real press from its time stamp median ${ms(median(presses))}, ` +
                `worst ${ms(worst(presses))}`);
    verdicts.judge(`open ${id} (${entries} entries) until painted, worst click()`, worst(clicks), kOpenGoal);
  }

  // The touch panel, on a phone's screen with the sheet at 0.6.
  const phone = await browser.newPage();
  await phone.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
  await phone.goto(`${site.url}?scale=0.6`);
  await phone.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  const panels = [];
  for (let round = 0; round < rounds; ++round) {
    const click = await clickToPainted(phone, track);
    const panel = await phone.evaluate((id) => document.getElementById(`${id}-list`).classList.contains('rk-cb-panel'), track);
    if (!click.open || !panel) throw new Error(`${track} did not open as a panel`);
    panels.push(click.ms);
    await closeList(phone, track);
  }
  await phone.close();
  console.log(`  ${track} as a touch panel (390×844, coarse pointer): click() at a frame's start median ` +
              `${ms(median(panels))}, worst ${ms(worst(panels))}`);
  verdicts.judge(`open ${track} as a touch panel until painted, worst click()`, worst(panels), kOpenGoal);

  console.log(`Scrolling ${track} (65535 entries) from end to end:`);
  const costs = [];
  for (const frames of [120, 600]) {
    await page.evaluate((id) => window.rkBoxes[id].setIndex(0), track);
    await page.evaluate((id) => document.getElementById(id).click(), track);
    const run = await scrollFrames(page, track, frames);
    costs.push(...run.costs);
    console.log(`  in ${frames} frames (${Math.round(run.end / frames)} px a frame): frame until painted median ` +
                `${ms(median(run.costs))}, worst ${ms(worst(run.costs))}; time between frames median ` +
                `${ms(median(run.gaps))}, worst ${ms(worst(run.gaps))}; ${run.rows} rows exist at the end`);
    await closeList(page, track);
  }
  verdicts.judge('scroll end to end, worst frame until painted', worst(costs), kFrameGoal);

  // The wheel, a real input event every 10 ms, from the first entry to the last.
  await page.evaluate((id) => window.rkBoxes[id].setIndex(0), track);
  await (await page.$(`[id="${track}"]`)).click();
  const list = await (await page.$(`[id="${track}-list"]`)).boundingBox();
  await page.mouse.move(list.x + list.width / 3, list.y + list.height / 2);
  await watch(page, track);
  for (let scrolled = 0; ; scrolled += 2000) {
    await page.mouse.wheel({ deltaY: 2000 });
    await new Promise((resolve) => setTimeout(resolve, 10));
    const at = await page.evaluate((id) => {
      const l = document.getElementById(`${id}-list`);
      return l.scrollTop >= l.scrollHeight - l.clientHeight - 1;
    }, track);
    if (at || scrolled > 3e6) break;
  }
  await nextFrame(page);
  const wheel = await unwatch(page, track);
  printFrames('the wheel, 2000 px a turn', wheel);
  await closeList(page, track);

  // The scroll bar's thumb dragged from the top to the bottom.
  await page.evaluate((id) => window.rkBoxes[id].setIndex(0), track);
  await (await page.$(`[id="${track}"]`)).click();
  const popup = await (await page.$(`[id="${track}-list"]`)).boundingBox();
  const bar = await page.evaluate((id) => {
    const l = document.getElementById(`${id}-list`);
    return l.offsetWidth - l.clientWidth - 2;
  }, track);
  const x = popup.x + popup.width - 1 - bar / 2;
  await page.mouse.move(x, popup.y + 1 + bar + 4);
  await watch(page, track);
  await page.mouse.down();
  await page.mouse.move(x, popup.y + popup.height + 50, { steps: 240 });
  await page.mouse.up();
  await nextFrame(page);
  const drag = await unwatch(page, track);
  printFrames('the scroll bar\'s thumb dragged down in 240 moves', drag);
  verdicts.judge('scrolling by real input, worst drawing of a scroll', Math.max(worst(wheel.draws), worst(drag.draws)), kFrameGoal);
  await page.close();
} finally {
  await browser.close();
  await site.close();
}
verdicts.print();
console.log(`Load average at the end: ${loadAverage()}`);
process.exit(verdicts.missed ? 1 : 0);
