// What the benchmark reads inside the page, the same in every engine. Every
// time is taken in the page by its own clock, so that the milliseconds a
// WebDriver command costs are in none of them. "Painted" is the end of the
// frame that shows a change: the change is made at the start of a frame,
// in a requestAnimationFrame callback, and a message posted from there is
// taken only once that frame's style, layout and paint are done. A freeze
// is the longest time between two frames, and in Chromium, which alone has
// the Long Tasks API, the longest task when that is longer.

// The tools, put into the page once it has loaded (a navigation takes them
// away again): window.rkBench.
function benchTools() {
  if (window.rkBench) return;
  const face = (id) => document.getElementById(id);
  const widget = (id) => window.rkTest.comboBox(face(id));
  const popupOf = (id) => document.getElementById(face(id).getAttribute('aria-controls'));
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));

  // `act` at the start of a frame: the milliseconds until that frame is
  // painted, and what `act` gave. One channel serves every timing, made
  // once: WebKitGTK keeps every port made, closed or not, and each frame
  // grows slower with their number (from 1 to 5 ms in 8,000 frames). Its
  // messages come in the order posted, so the first waiting is the one.
  const channel = new MessageChannel();
  const waiting = [];
  channel.port1.onmessage = () => waiting.shift()();
  const toPainted = (act) => new Promise((resolve, reject) => {
    requestAnimationFrame(() => {
      const start = performance.now();
      let result;
      try {
        result = act();
      } catch (error) {
        reject(error);
        return;
      }
      waiting.push(() => resolve({ ms: performance.now() - start, result }));
      channel.port2.postMessage(0);
    });
  });

  const longTasks = typeof PerformanceObserver !== 'undefined' &&
    (PerformanceObserver.supportedEntryTypes || []).includes('longtask');

  window.rkBench = {
    longTasks,

    // The element's click(), the click event the page listens to. What
    // changed before is painted first, in a frame of its own, so that the
    // frame timed holds only what the click changed.
    async clickToPainted(id) {
      await nextFrame();
      return (await toPainted(() => face(id).click())).ms;
    },

    // Entry `index` of a drop-down list picked as the player does with the
    // keyboard: the list opens, Home and Down walk to the entry, and Return
    // takes it, which tells the program; the focus leaves again.
    pick(id, index) {
      const list = widget(id);
      const key = (name) => face(id).dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
      face(id).focus();
      key('Enter');
      key('Home');
      for (let k = 0; k < index; ++k) key('ArrowDown');
      key('Enter');
      const picked = list.getIndex() === index && !list.isOpen();
      face(id).blur();
      return picked;
    },

    // A list's entries as its widget reads them from the program, and the
    // entry it shows.
    entries(id) {
      const list = widget(id);
      return Array.from({ length: list.getCount() }, (_, k) => list.text(k));
    },
    shown(id) {
      return widget(id).getIndex() < 0 ? null : face(id).textContent;
    },

    // A roster mech picked in 名称, then "選択" and "再選択", each clicked at
    // the start of a frame and timed until painted; what 型式 and the
    // button showed on the way.
    async selectRound(mech) {
      const picked = this.pick('cboName', mech);
      const code = this.shown('cboCode');
      const select = await this.clickToPainted('cmdSelect');
      const built = face('cmdSelect').textContent;
      const reselect = await this.clickToPainted('cmdSelect');
      const cleared = face('cmdSelect').textContent;
      return { picked, code, select, built, reselect, cleared };
    },

    // The list opened by its face's click() at the start of a frame, until
    // painted, with the rows it then draws; closed again without a pick.
    async openToPainted(id) {
      const list = widget(id);
      await nextFrame();
      const { ms } = await toPainted(() => face(id).click());
      const open = list.isOpen();
      const rows = popupOf(id).querySelectorAll('[role="option"]:not([hidden])').length;
      list.close();
      face(id).blur();
      await nextFrame();
      return { ms, open, rows };
    },

    // The open list moved from its first row to its last in `frames`
    // frames: each frame's scroll and the rows the widget draws for it (as
    // its scroll event would), from the frame's start until painted; and
    // the time between frames. Then closed without a pick.
    async scrollFrames(id, frames) {
      const list = widget(id);
      if (!list.isOpen()) face(id).click();
      if (!list.isOpen()) throw new Error(`${id} did not open`);
      const popup = popupOf(id);
      const end = popup.scrollHeight - popup.clientHeight;
      const costs = [];
      const gaps = [];
      let last = null;
      for (let frame = 0; frame <= frames; ++frame) {
        const { ms } = await toPainted(() => {
          const now = performance.now();
          if (last !== null) gaps.push(now - last);
          last = now;
          popup.scrollTop = Math.round((end * frame) / frames);
          list.render();
        });
        costs.push(ms);
      }
      const reached = { top: popup.scrollTop, end };
      const rows = popup.querySelectorAll('[role="option"]').length;
      list.close();
      face(id).blur();
      await nextFrame();
      return { costs, gaps, rows, ...reached };
    },

    // Long tasks (50 ms and more, where the engine reports them) and the
    // gaps between frames, from now on.
    watch() {
      const watch = this.watching = { tasks: [], gaps: [], last: performance.now(), on: true, observer: null };
      if (longTasks) {
        watch.observer = new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) watch.tasks.push(entry.duration);
        });
        watch.observer.observe({ type: 'longtask' });
      }
      const frame = (now) => {
        if (!watch.on) return;
        watch.gaps.push(now - watch.last);
        watch.last = now;
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    },

    // The longest task (null where the engine does not report them) and
    // the longest time between two frames since the watch began; the
    // watch ends.
    freeze() {
      const watch = this.watching;
      watch.on = false;
      if (watch.observer) {
        for (const entry of watch.observer.takeRecords()) watch.tasks.push(entry.duration);
        watch.observer.disconnect();
      }
      return {
        longestTask: longTasks ? Math.max(0, ...watch.tasks) : null,
        longestFrameGap: Math.max(0, ...watch.gaps),
      };
    },

    // The milliseconds a fixed piece of work takes, the median of three:
    // how fast the page's CPU is, as against another setting of it.
    spin() {
      const runs = [];
      let sum = 0;
      for (let run = 0; run < 3; ++run) {
        const start = performance.now();
        for (let k = 0; k < 2e7; ++k) sum += Math.sqrt(k);
        runs.push(performance.now() - start);
      }
      return { ms: runs.sort((a, b) => a - b)[1], sum };
    },

    // The smallest step the page's clock takes: engines coarsen it.
    clockStep() {
      let step = Infinity;
      for (let k = 0; k < 20 && step === Infinity; ++k) {
        const from = performance.now();
        let now = from;
        while (now === from) now = performance.now();
        step = Math.min(step, now - from);
      }
      return step;
    },

    // The page's element count (the rows of the drop-down lists' popups
    // among them) and its wasm memory, in bytes.
    memory() {
      return {
        elements: document.getElementsByTagName('*').length,
        options: document.querySelectorAll('[role="option"]').length,
        wasm: window.rkTest.program.HEAP8.length,
      };
    },
  };
}

// After every navigation, before the tools are used.
export const installBenchTools = (page) => page.evaluate(benchTools);

export const clickToPainted = (page, id) => page.evaluate((id) => window.rkBench.clickToPainted(id), id);
export const pickEntry = (page, id, index) => page.evaluate((id, index) => window.rkBench.pick(id, index), id, index);
export const listedEntries = (page, id) => page.evaluate((id) => window.rkBench.entries(id), id);
export const shownEntry = (page, id) => page.evaluate((id) => window.rkBench.shown(id), id);
export const selectRound = (page, mech) => page.evaluate((mech) => window.rkBench.selectRound(mech), mech);
export const openToPainted = (page, id) => page.evaluate((id) => window.rkBench.openToPainted(id), id);
export const scrollFrames = (page, id, frames) =>
  page.evaluate((id, frames) => window.rkBench.scrollFrames(id, frames), id, frames);
export const watchMainThread = (page) => page.evaluate(() => window.rkBench.watch());
export const mainThreadFreeze = (page) => page.evaluate(() => window.rkBench.freeze());
export const clockStep = (page) => page.evaluate(() => window.rkBench.clockStep());
export const spin = async (page) => (await page.evaluate(() => window.rkBench.spin())).ms;

// The longest freeze of samples from mainThreadFreeze.
export const freezeOf = (samples) =>
  Math.max(...samples.map((s) => Math.max(s.longestTask ?? 0, s.longestFrameGap)));

// The page's memory; the JS heap only where the DevTools protocol tells it.
export async function pageMemory(page, engine) {
  const inPage = await page.evaluate(() => window.rkBench.memory());
  if (!engine.devTools) return { jsHeapUsed: null, nodes: null, ...inPage };
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  await cdp.detach();
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? NaN;
  return { jsHeapUsed: metric('JSHeapUsedSize'), nodes: metric('Nodes'), ...inPage };
}

export const idle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
