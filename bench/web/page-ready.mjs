// From navigation to the roster in both selectors, in a fresh tab with
// nothing kept each time (cold), and once more by opening the page again in
// that tab (warm: the browser's caches filled). Puppeteer's engines give a
// fresh browser context; over WebDriver a session is a fresh MiniBrowser.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { sourceDir } from '../../tests/web/support/build.mjs';
import { installBenchTools, listedEntries } from './page-timing.mjs';

export function rosterLines() {
  const text = readFileSync(join(sourceDir, 'data', 'KOVA.txt'), 'latin1');
  return text.split(/\r\n|\r|\n/).filter((line) => line.trim() !== '').length;
}

// A tab of a tablet's screen that shares nothing with the tabs before it.
export async function freshTab(browser) {
  let page;
  let close;
  if (typeof browser.createBrowserContext === 'function') {
    const context = await browser.createBrowserContext();
    page = await context.newPage();
    close = () => context.close();
  } else {
    page = await browser.newPage();
    close = () => page.close();
  }
  await page.setViewport({ width: 1024, height: 768 });
  return { page, close };
}

// The page loaded in `page`, and the ready time its own mark tells.
export async function loadPage(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0);
  await installBenchTools(page);
  return page.evaluate(() => performance.getEntriesByName('rk-ready')[0].startTime);
}

async function readyTime(page, url) {
  const ready = await loadPage(page, url);
  // Each selector counts the mechs it lists.
  return { ready, codes: (await listedEntries(page, 'cboCode')).length,
           names: (await listedEntries(page, 'cboName')).length };
}

// `prepare(page)` runs on each fresh tab before its first load (the CPU
// slowed, for one).
export async function measurePageReady(browser, url, samples, prepare = async () => {}) {
  const expected = rosterLines();
  const cold = [];
  const warm = [];
  for (let k = 0; k < samples; ++k) {
    const tab = await freshTab(browser);
    try {
      await prepare(tab.page);
      for (const times of [cold, warm]) {
        const sample = await readyTime(tab.page, url);
        if (sample.codes !== expected || sample.names !== expected) {
          throw new Error(`the selectors hold ${sample.codes} and ${sample.names} mechs, not ${expected}`);
        }
        times.push(sample.ready);
      }
    } finally {
      await tab.close();
    }
  }
  return { cold, warm, mechs: expected };
}
