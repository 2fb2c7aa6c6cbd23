import { join } from 'node:path';
import { openPage } from '../../tests/web/support/browser.mjs';
import puppeteer from '../../tests/web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js';
import { serveFolder } from '../../tests/web/support/server.mjs';
import { webBuild } from '../../tests/web/support/build.mjs';
import { longListRoster, measureLongList } from './long-list.mjs';
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, protocolTimeout: 0, args: ['--disable-gpu','--no-first-run','--font-render-hinting=none','--no-sandbox'] });
for (const items of process.argv.slice(2).map(Number)) {
  const server = await serveFolder(join(webBuild, 'site'), { 'KOVA.txt': longListRoster(items) });
  const page = await openPage(browser, server.url);
  page.setDefaultTimeout(0);
  const t0 = Date.now();
  const r = await measureLongList(page, items, 1);
  console.log(items, JSON.stringify(r), 'wall', Date.now() - t0);
  await page.close(); await server.close();
}
await browser.close();
