// What the benchmark reads inside the page. "Painted" is the end of the
// frame that shows a change: the change is made at the start of a frame,
// in a requestAnimationFrame callback, and a message posted from there is
// taken only once that frame's style, layout and paint are done.

// Clicks the element (element.click(), the click event the page listens
// to) at the start of a frame; the milliseconds until that frame is painted.
export function clickToPainted(page, id) {
  return page.evaluate((id) => new Promise((resolve) => {
    requestAnimationFrame(() => {
      const start = performance.now();
      document.getElementById(id).click();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - start);
      channel.port2.postMessage(0);
    });
  }), id);
}

// Picks entry `index` of a drop-down list as the player does with the
// keyboard: the list opens, Home and Down walk to the entry, and Return
// takes it, which tells the program; the focus leaves again.
export function pickEntry(page, id, index) {
  return page.evaluate((id, index) => {
    const face = document.getElementById(id);
    const list = window.RkComboBox.of(face);
    const key = (name) => face.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
    face.focus();
    key('Enter');
    key('Home');
    for (let k = 0; k < index; ++k) key('ArrowDown');
    key('Enter');
    const picked = list.getIndex() === index && !list.isOpen();
    face.blur();
    return picked;
  }, id, index);
}

// A list's entries, as its widget reads them from the program, and the
// entry it shows.
export const listedEntries = (page, id) => page.evaluate((id) => {
  const list = window.RkComboBox.of(document.getElementById(id));
  return Array.from({ length: list.getCount() }, (_, k) => list.text(k));
}, id);

export const shownEntry = (page, id) => page.evaluate((id) => {
  const face = document.getElementById(id);
  return window.RkComboBox.of(face).getIndex() < 0 ? null : face.textContent;
}, id);

// Long tasks (50 ms and more) and the gaps between frames, from now on.
export function watchMainThread(page) {
  return page.evaluate(() => {
    const watch = window.rkBenchWatch = { tasks: [], gaps: [], last: performance.now(), on: true };
    watch.observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) watch.tasks.push(entry.duration);
    });
    watch.observer.observe({ type: 'longtask' });
    const frame = (now) => {
      if (!watch.on) return;
      watch.gaps.push(now - watch.last);
      watch.last = now;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

// The longest task and the longest time between two frames since the watch
// began; the watch ends.
export function mainThreadFreeze(page) {
  return page.evaluate(() => {
    const watch = window.rkBenchWatch;
    watch.on = false;
    watch.observer.disconnect();
    for (const entry of watch.observer.takeRecords()) watch.tasks.push(entry.duration);
    return { longestTask: Math.max(0, ...watch.tasks), longestFrameGap: Math.max(0, ...watch.gaps) };
  });
}

// The JS heap, the page's element count (the rows of the drop-down lists'
// popups among them) and the wasm memory, in bytes.
export async function pageMemory(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  await cdp.detach();
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? NaN;
  const inPage = await page.evaluate(() => ({
    elements: document.getElementsByTagName('*').length,
    options: document.querySelectorAll('[role="option"]').length,
    wasm: window.Module.HEAP8.length,
  }));
  return { jsHeapUsed: metric('JSHeapUsedSize'), nodes: metric('Nodes'), ...inPage };
}

export const idle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
