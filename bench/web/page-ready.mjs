// From navigation to the roster in both selectors, in a fresh browser
// context each time (cold: nothing cached), and once more by reloading
// that context's page (warm: the browser's caches filled).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { sourceDir } from '../../tests/web/support/build.mjs';
import { listedEntries } from './page-timing.mjs';

export function rosterLines() {
  const text = readFileSync(join(sourceDir, 'data', 'KOVA.txt'), 'latin1');
  return text.split(/\r\n|\r|\n/).filter((line) => line.trim() !== '').length;
}

async function readyTime(page, url, reload) {
  if (reload) await page.reload(); else await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  const ready = await page.evaluate(() => performance.getEntriesByName('rk-ready')[0].startTime);
  // Each selector counts the mechs it lists.
  return { ready, codes: (await listedEntries(page, 'cboCode')).length,
           names: (await listedEntries(page, 'cboName')).length };
}

export async function measurePageReady(browser, url, samples) {
  const expected = rosterLines();
  const cold = [];
  const warm = [];
  for (let k = 0; k < samples; ++k) {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport({ width: 1024, height: 768 });
      for (const [times, reload] of [[cold, false], [warm, true]]) {
        const sample = await readyTime(page, url, reload);
        if (sample.codes !== expected || sample.names !== expected) {
          throw new Error(`the selectors hold ${sample.codes} and ${sample.names} mechs, not ${expected}`);
        }
        times.push(sample.ready);
      }
    } finally {
      await context.close();
    }
  }
  return { cold, warm, mechs: expected };
}
