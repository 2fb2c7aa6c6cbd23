// The page with a lance of four sheets on a tablet (1024×768) in each
// engine, as docs/web-lance-<engine>.png: `node lance-screenshots.mjs`
// from tests/web, after the web build (RK_WEB_BUILD, RK_ENGINES as for the
// page's tests). Not a test: it writes the pictures the README shows.
import { join } from 'node:path';
import { engines, launchBrowser, openPage } from './support/browser.mjs';
import { sourceDir, testSite } from './support/build.mjs';
import { addSheet, clickTab } from './support/lance.mjs';
import { Player } from './support/player.mjs';
import { plainLine, threeMechs } from './support/roster.mjs';
import { serveFolder } from './support/server.mjs';

const roster = Buffer.concat([threeMechs, Buffer.from(plainLine('LN-4', 'Lancer'), 'latin1')]);
const site = await serveFolder(testSite, { 'KOVA.txt': roster });
try {
  for (const engine of engines) {
    const browser = await launchBrowser(engine);
    try {
      const page = await openPage(browser, site.url, { width: 1024, height: 768 });
      const player = new Player(page, engine);
      for (let k = 0; k < 4; ++k) {
        if (k) await addSheet(page);
        await player.pick('cboCode', k);
        await player.click('cmdSelect');
        await player.pick('cboMData(1)', 2 + k);
      }
      await clickTab(page, 1);
      await page.screenshot({ path: join(sourceDir, 'docs', `web-lance-${engine.name}.png`) });
      await page.close();
    } finally {
      await browser.close();
    }
  }
} finally {
  await site.close();
}
