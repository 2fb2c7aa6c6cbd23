import { join } from 'node:path';
import { launchBrowser, openPage } from '../../tests/web/support/browser.mjs';
import { serveFolder } from '../../tests/web/support/server.mjs';
import { webBuild } from '../../tests/web/support/build.mjs';
import { longListRoster } from './long-list.mjs';
const browser = await launchBrowser();
const server = await serveFolder(join(webBuild, 'site'), { 'KOVA.txt': longListRoster(5000) });
const page = await openPage(browser, server.url);
await page.click('#cmdSelect');
console.log(await page.$eval('#lstWeapon', (e) => {
  const b = e.getBoundingClientRect();
  return JSON.stringify({ b: [b.top, b.height], ch: e.clientHeight, ct: e.clientTop, sh: e.scrollHeight,
    rows: [...e.querySelectorAll('[role=option]')].slice(0, 12).map((o) => { const r = o.getBoundingClientRect(); return [o.id, r.top.toFixed(1), r.height.toFixed(1), o.hidden]; }) });
}));
await page.screenshot({ path: '/tmp/pl/shot.png' });
await browser.close(); await server.close();
