// The drop-down list's test page (tests/web/combobox/) served with the
// widget's own files beside it, as the page will load them, and what its
// tests read from it. Only the part of puppeteer's Page API that drives
// Firefox and WebKit alike is used: goto, evaluate, $ and $$, boundingBox,
// click, mouse, keyboard, touchscreen.tap, setViewport, screenshot and
// waitForFunction; the runner plays the same in every engine of RK_ENGINES.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, afterEach, before } from 'node:test';
import { PNG } from 'pngjs';
import { launchBrowser } from './browser.mjs';
import { sourceDir } from './build.mjs';
import { serveFolder } from './server.mjs';

const pageDir = join(sourceDir, 'tests/web/combobox');

// The test page's lists.js bundled with the widget's modules, as the page's
// own bundle is (esbuild, which the build uses too), with their style sheets.
function bundleLists() {
  const out = mkdtempSync(join(tmpdir(), 'rk-lists-'));
  try {
    execFileSync('esbuild', [join(pageDir, 'lists.js'), '--bundle', '--format=esm', '--log-level=warning',
      `--outfile=${join(out, 'lists.bundle.js')}`]);
    return {
      'lists.bundle.js': readFileSync(join(out, 'lists.bundle.js')),
      'lists.bundle.css': readFileSync(join(out, 'lists.bundle.css')),
    };
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
}

export function serveComboBoxPage() {
  return serveFolder(pageDir, bundleLists());
}

// One browser of the engine, Chromium with its scroll bars shown, and the
// page's server, for all the tests of a file; `opened.page(viewport, query)`
// gives a fresh page with its lists built, and `opened.shot(page, name)`
// keeps a picture of it with RK_COMBOBOX_SHOTS=folder.
export function comboBoxPage(engine) {
  const opened = { site: null, browser: null, engine };
  before(async () => {
    opened.site = await serveComboBoxPage();
    opened.browser = await launchBrowser(engine, { scrollBars: true });
  });
  // A test that failed may leave its page open; WebKitGTK's driver holds
  // one session at a time.
  const pages = [];
  afterEach(async () => {
    for (const page of pages.splice(0)) if (!page.isClosed()) await page.close().catch(() => {});
  });
  after(async () => {
    await opened.browser?.close();
    await opened.site?.close();
  });
  opened.page = async (viewport = { width: 1024, height: 768 }, query = '') => {
    const page = await opened.browser.newPage();
    pages.push(page);
    await page.setViewport(viewport);
    await page.goto(opened.site.url + query);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    return page;
  };
  opened.shot = (page, name) => keepShot(page, `${engine.name}-${name}`);
  return opened;
}

export const byId = (id) => `[id="${id}"]`;
export const rowId = (id, index) => `${id}-list-${index}`;

// What the player and a screen reader meet on one list.
export function listState(page, id) {
  return page.evaluate((id) => {
    const face = document.getElementById(id);
    const popup = document.getElementById(face.getAttribute('aria-controls'));
    const box = window.rkBoxes[id];
    return {
      text: face.textContent,
      index: box.getIndex(),
      open: box.isOpen(),
      expanded: face.getAttribute('aria-expanded'),
      active: face.getAttribute('aria-activedescendant'),
      focused: document.activeElement === face,
      popupShown: popup !== null && !popup.hidden && popup.getBoundingClientRect().height > 0,
    };
  }, id);
}

// The picks the page heard since the last call.
export const takePicks = (page) => page.evaluate(() => window.rkPicks.splice(0));

export const setIndex = (page, id, index) =>
  page.evaluate((id, index) => window.rkBoxes[id].setIndex(index), id, index);

export const focusFace = (page, id) => page.evaluate((id) => document.getElementById(id).focus(), id);

// The rectangle of an element on the screen, or null when it is not shown.
export async function boxOf(page, id) {
  const element = await page.$(byId(id));
  return element ? element.boundingBox() : null;
}

// An option's rectangle when the player can see all of it inside its
// popup, else null.
export async function shownRow(page, id, index) {
  const row = await boxOf(page, rowId(id, index));
  const popup = await boxOf(page, `${id}-list`);
  if (!row || !popup) return null;
  const inside = row.y >= popup.y - 0.5 && row.y + row.height <= popup.y + popup.height + 0.5;
  return inside ? row : null;
}

// A click in the middle of an option in view; the option must be what the
// page has at that point as the mouse goes down.
export async function clickRow(page, id, index) {
  const row = await shownRow(page, id, index);
  if (!row) throw new Error(`option ${index} of ${id} is not in view`);
  const [x, y] = [row.x + row.width / 2, row.y + row.height / 2];
  const there = await page.evaluate((x, y) => {
    const at = document.elementFromPoint(x, y);
    return at ? (at.closest('[role="option"]') || at).id || at.tagName : 'nothing';
  }, x, y);
  if (there !== rowId(id, index)) throw new Error(`option ${index} of ${id} is not what is at its middle (${there} is)`);
  await page.mouse.click(x, y);
}

async function shot(page, clip) {
  const options = { type: 'png', captureBeyondViewport: false };
  if (clip) {
    options.clip = {
      x: Math.ceil(clip.x), y: Math.ceil(clip.y),
      width: Math.max(1, Math.floor(clip.width)), height: Math.max(1, Math.floor(clip.height)),
    };
  }
  return Buffer.from(await page.screenshot(options));
}

// The pixels inside an element's border, as counts of "r,g,b".
export async function shownPixels(page, id, inset = 2) {
  const box = await boxOf(page, id);
  const png = PNG.sync.read(await shot(page, {
    x: box.x + inset, y: box.y + inset, width: box.width - 2 * inset, height: box.height - 2 * inset,
  }));
  const counts = new Map();
  for (let i = 0; i < png.data.length; i += 4) {
    const key = `${png.data[i]},${png.data[i + 1]},${png.data[i + 2]}`;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return counts;
}

export const mostShown = (counts) => [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);

// With RK_COMBOBOX_SHOTS=folder, a picture of the whole viewport there.
async function keepShot(page, name) {
  const folder = process.env.RK_COMBOBOX_SHOTS;
  if (!folder) return;
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, `${name}.png`), await shot(page));
}

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
