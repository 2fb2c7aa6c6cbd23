// The page's start against the floor page (bench/web/floor): from a cold
// navigation until the window shows both selectors filled, painted. The
// floor page draws the same controls at the same places as plain elements,
// with no wasm, and fills the two selectors from the same KOVA.txt through
// the browser's Shift_JIS decoder: what any page must do before its
// selectors show. Both are served alike, each load in a fresh tab that
// shares nothing with the ones before, in pairs whose order alternates, so
// that the machine's load falls on both alike.
//
// "Painted" is the same for both: the engine's first contentful paint
// (Paint Timing). Neither page paints anything contentful before its window
// with the filled selectors, so that paint is the one that shows them; no
// message posted from the page waits behind the page's own timers, its
// icon's decoding or the browser's tasks.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { sourceDir } from '../../tests/web/support/build.mjs';
import { serveFolder } from '../../tests/web/support/server.mjs';
import { median } from './figures.mjs';
import { freshTab } from './page-ready.mjs';

const floorFolder = join(dirname(fileURLToPath(import.meta.url)), 'floor');
const roster = () => readFileSync(join(sourceDir, 'data', 'KOVA.txt'));

// The window's controls as the program's page places them, read off the
// page: each one's kind, place (CSS pixels at scale 1 from the window's
// corner), text, a list box's lines and whether it is hidden.
async function pageLayout(browser, url) {
  const tab = await freshTab(browser);
  try {
    await tab.page.goto(url);
    await tab.page.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0);
    return await tab.page.evaluate(() => {
      const window = document.querySelector('.rk-window');
      const kinds = {
        'rk-label': 'label', 'rk-text': 'text', 'rk-check': 'check', 'rk-button': 'button',
        'rk-dropdown': 'dropdown', 'rk-listbox': 'listbox', 'rk-frame': 'frame', 'rk-drawn-line': 'line',
      };
      const px = (value) => Number.parseInt(value, 10) || 0;
      const controls = [];
      for (const element of window.querySelectorAll('.rk-control')) {
        const kind = [...element.classList].map((name) => kinds[name]).find(Boolean);
        if (!kind) throw new Error(`no kind of control for ${element.id}`);
        let left = 0;
        let top = 0;
        for (let at = element; at !== window; at = at.parentElement) {
          left += px(at.style.left);
          top += px(at.style.top);
        }
        let text = '';
        if (kind === 'label' || kind === 'button') text = element.textContent;
        else if (kind === 'text') text = element.value;
        else if (kind === 'frame') text = element.querySelector('.rk-frame-caption')?.textContent ?? '';
        // A list box's lines as drawn.
        const lines = kind === 'listbox' ? [...element.querySelectorAll('.rk-line')].map((line) => line.textContent) : [];
        controls.push({
          id: element.id, kind, left, top, width: px(element.style.width), height: px(element.style.height), text,
          lines, hidden: element.closest('[hidden]') !== null,
        });
      }
      return { width: px(window.style.width), height: px(window.style.height), controls };
    });
  } finally {
    await tab.close();
  }
}

// The floor page, served with the page's layout put into it and the same
// roster; `close` stops its server.
export async function serveFloor(browser, pageUrl) {
  const layout = await pageLayout(browser, pageUrl);
  const html = readFileSync(join(floorFolder, 'index.html'), 'utf8')
    .replace('<script type="application/json" id="floor-layout">[]</script>',
             `<script type="application/json" id="floor-layout">${JSON.stringify(layout)}</script>`);
  const server = await serveFolder(floorFolder, { 'index.html': html, 'KOVA.txt': roster() });
  return { ...server, controls: layout.controls.length };
}

// The roster's first mech as the selectors must show it.
function firstMech() {
  const line = new TextDecoder('shift_jis').decode(roster()).split(/\r\n|\r|\n/)[0];
  const [code, name] = line.slice(1).split(',');
  return { code, name };
}

// One cold start of the page at `url` in a fresh tab: its ready mark and its
// first contentful paint, from the navigation's start.
async function coldStart(browser, url, prepare, expected) {
  const tab = await freshTab(browser);
  try {
    await prepare(tab.page);
    await tab.page.goto(url);
    await tab.page.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0 &&
                                         performance.getEntriesByName('first-contentful-paint').length > 0);
    const sample = await tab.page.evaluate(() => {
      const shown = (id) => {
        const element = document.getElementById(id);
        return element.tagName === 'SELECT' ? element.value : element.textContent;
      };
      return {
        ready: performance.getEntriesByName('rk-ready')[0].startTime,
        painted: performance.getEntriesByName('first-contentful-paint')[0].startTime,
        code: shown('cboCode'),
        name: shown('cboName'),
      };
    });
    if (sample.code !== expected.code || sample.name !== expected.name) {
      throw new Error(`${url} shows ${sample.code} and ${sample.name}, not ${expected.code} and ${expected.name}`);
    }
    return sample;
  } finally {
    await tab.close();
  }
}

// `pairs` cold starts of each page, alternating which goes first; the
// medians and their ratio. `prepare(page)` runs on each fresh tab first
// (the CPU slowed, for one).
export async function measureStartAgainstFloor(browser, pageUrl, floorUrl, pairs, prepare = async () => {}) {
  const expected = firstMech();
  const page = [];
  const floor = [];
  for (let k = 0; k < pairs; ++k) {
    const order = k % 2 ? [[floorUrl, floor], [pageUrl, page]] : [[pageUrl, page], [floorUrl, floor]];
    for (const [url, samples] of order) samples.push(await coldStart(browser, url, prepare, expected));
  }
  const painted = (samples) => median(samples.map((s) => s.painted));
  const ready = (samples) => median(samples.map((s) => s.ready));
  return {
    page: { painted: painted(page), ready: ready(page), worst: Math.max(...page.map((s) => s.painted)) },
    floor: { painted: painted(floor), ready: ready(floor), worst: Math.max(...floor.map((s) => s.painted)) },
    ratio: painted(page) / painted(floor),
  };
}
