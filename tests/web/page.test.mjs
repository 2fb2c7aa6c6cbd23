// The page as a player meets it in each engine: the data file from the
// page's folder, its messages, hostile names, what the page asks of the
// network and keeps (the sheet in the tab's own storage), the layout on a
// tablet's screen, and the end; and in Chromium alone, a roster dropped
// onto the page, which only the DevTools protocol can drag there. The page by touch is touch.test.mjs.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { inEachEngine, launchBrowser, openPage, popupOf, tabClosed, withSitePage } from './support/browser.mjs';
import { shippedSite, testSite } from './support/build.mjs';
import { buildCacheName, workerActivated } from './support/offline.mjs';
import { keptLance } from './support/lance.mjs';
import { Player } from './support/player.mjs';
import { plainLine, threeMechs } from './support/roster.mjs';
import { serveFolder } from './support/server.mjs';
import { controlState } from './support/sheet.mjs';

const title = 'Stompfield Rivetkeeper Ver.1.04';
const siteFolder = testSite;

// The tests in one engine, with one browser for all of them.
function pageTests(engine) {
  let browser;
  before(async () => {
    browser = await launchBrowser(engine);
    console.log(`${engine.title}: ${await browser.version()}`);
  });
  after(async () => { await browser?.close(); });

  async function openMessage(page) {
    return page.evaluate(() => {
      const dialog = document.getElementById('rk-message');
      if (!dialog || !dialog.open) return null;
      return {
        title: document.getElementById('rk-message-title').textContent,
        text: document.getElementById('rk-message-text').textContent,
        modal: dialog.matches(':modal'),
      };
    });
  }

  test(`without KOVA.txt the stop message comes in a modal box, then the lists stay empty, in ${engine.title}`, async () => {
    await withSitePage(browser, { 'KOVA.txt': null }, async (page) => {
      const player = new Player(page, engine);
      assert.deepEqual(await openMessage(page), { title, text: 'メックデータファイルが存在しません。', modal: true });
      // While the box is up, the window behind it takes no clicks.
      await page.mouse.click(5, 5);
      assert.notEqual(await openMessage(page), null);
      await player.closeMessages();
      assert.equal(await openMessage(page), null);
      assert.deepEqual((await controlState(page, 'cboCode', { entries: true })).entries, []);
      assert.deepEqual((await controlState(page, 'cboName', { entries: true })).entries, []);
      await player.click('cmdSelect');
      assert.equal((await controlState(page, 'cmdSelect')).text, '選択', 'no mech, no sheet');
    });
  });

  test(`bad lines are listed in one message and the good mechs load, in ${engine.title}`, async () => {
    const roster = Buffer.concat([threeMechs.subarray(0, threeMechs.indexOf('\r\n') + 2), Buffer.from('"short,line"\r\n')]);
    await withSitePage(browser, { 'KOVA.txt': roster }, async (page) => {
      const message = await openMessage(page);
      assert.equal(message.title, title);
      assert.match(message.text, /^メックデータファイルに読み込めない行があります。/);
      assert.match(message.text, /2 行目：/);
      await new Player(page, engine).closeMessages();
      assert.deepEqual((await controlState(page, 'cboName', { entries: true })).entries, ['ボルテン']);
    });
  });

  test(`names from the file are shown as text, never run as markup, in ${engine.title}`, async () => {
    const hostile = '<img src=x onerror="window.ran=1">';
    const roster = plainLine('<b>B</b>', hostile) + plainLine('A&amp;', '"><script>window.ran=2</script>');
    await withSitePage(browser, { 'KOVA.txt': Buffer.from(roster) }, async (page) => {
      assert.deepEqual((await controlState(page, 'cboName', { entries: true })).entries, [hostile, '"><script>window.ran=2</script>']);
      assert.deepEqual((await controlState(page, 'cboCode', { entries: true })).entries, ['<b>B</b>', 'A&amp;']);
      await new Player(page, engine).click('cmdSelect');
      assert.equal(await page.evaluate(() => document.querySelectorAll('#frmMData img, #frmMData script, #frmMData b').length), 0);
      assert.equal(await page.evaluate(() => window.ran), undefined);
    });
  });

  // The browser keeps the page's files for the next start without the
  // network, in the build's cache alone (offline.test.mjs reads what it
  // holds); the tab's own storage keeps the sheet, as the player's actions
  // on the file of that digest, until the program ends (reload.test.mjs
  // plays it again).
  // A page opened from `folder`, closed again whatever `run` does.
  async function withSitePageIn(folder, run) {
    const site = await serveFolder(folder);
    let page = null;
    try {
      page = await openPage(browser, site.url);
      await run(page);
    } finally {
      if (page && !page.isClosed()) await page.close();
      await site.close();
    }
  }

  test(`the page as it ships holds no test hooks, which only the test site's bundle carries, in ${engine.title}`, async () => {
    for (const [folder, hooked] of [[shippedSite, false], [testSite, true]]) {
      await withSitePageIn(folder, async (page) => {
        assert.equal(await page.evaluate(() => 'rkTest' in window), hooked, `window.rkTest in ${folder}`);
        assert.equal(await page.evaluate(() => document.querySelectorAll('[data-rk-handle], [data-selected], [data-count]').length),
          0, 'no element carries a mark for tests');
      });
    }
  });

  test(`the page asks only its own files, keeps nothing but them in the build's cache and the lance in the page's own database until "終了", and runs no inline or foreign script, in ${engine.title}`, async () => {
    await withSitePage(browser, { 'KOVA.txt': threeMechs }, async (page, site) => {
      const player = new Player(page, engine);
      await player.click('cmdSelect');
      await player.pick('cboMData(1)', 2);
      assert.equal(await workerActivated(page), 'activated');
      const own = new Set(['/', ...readdirSync(siteFolder).map((name) => `/${name}`)]);
      assert.deepEqual(site.requests.filter((path) => !own.has(path)), []);
      // The tab's own storage names the lance the tab holds and the sheet it
      // shows; this device's storage for the page, one database, holds the
      // lance.
      const kept = async () => ({
        ...await page.evaluate(async () => ({
          cookie: document.cookie,
          local: localStorage.length,
          session: Array.from({ length: sessionStorage.length }, (_, i) => sessionStorage.key(i)).sort(),
          databases: (await indexedDB.databases()).map((database) => database.name),
          caches: await caches.keys(),
        })),
        lance: (await keptLance(page)).lance?.sheets.map((sheet) => sheet.text) ?? null,
      });
      const sheet = ['rivetkeeper-sheet 1', `file ${createHash('sha256').update(threeMechs).digest('hex')}`,
        'click cmdSelect 0', 'pick cboMData(1) 2', ''].join('\n');
      const nothingElse = { cookie: '', local: 0, session: ['rivetkeeper.lance', 'rivetkeeper.lance.shown'], databases: ['rivetkeeper'],
                            caches: [buildCacheName(siteFolder)] };
      assert.deepEqual(await kept(), { ...nothingElse, lance: [sheet] });
      const blocked = await page.evaluate(async (elsewhere) => {
        const script = document.createElement('script');
        script.textContent = 'window.inline = true;';
        document.head.appendChild(script);
        let fetched = true;
        try {
          await fetch(elsewhere);
        } catch {
          fetched = false;
        }
        return { inline: window.inline === true, fetched };
      }, site.url.replace('127.0.0.1', 'localhost'));
      assert.deepEqual(blocked, { inline: false, fetched: false });
      await player.click('cmdEnd');
      assert.deepEqual(await kept(), { ...nothingElse, lance: null });
    });
  });

  test(`on a tablet in landscape the whole sheet shows, every slot line whole and without scrolling, in ${engine.title}`, async () => {
    await withSitePage(browser, { 'KOVA.txt': threeMechs }, async (page) => {
      await new Player(page, engine).click('cmdSelect');
      const layout = await page.evaluate(() => {
        const window = document.getElementById('frmMData').getBoundingClientRect();
        const lists = Array.from(document.querySelectorAll('[role="listbox"][id^="lstBody("]'), (list) => ({
          id: list.id,
          lines: list.children.length,
          scrolls: list.scrollHeight > list.clientHeight,
          cut: Array.from(list.children).filter((line) => line.scrollWidth > line.clientWidth).map((line) => line.textContent),
        }));
        const strip = document.getElementById('rk-strip').getBoundingClientRect();
        return { width: window.width, height: window.height, top: window.top, right: window.right, bottom: window.bottom,
                 stripBottom: strip.bottom, lists };
      });
      assert.ok(Math.abs(layout.width / layout.height - 642 / 634) < 0.01, 'proportions kept');
      assert.ok(layout.top >= layout.stripBottom - 0.5, 'below the strip of sheet tabs');
      assert.ok(layout.bottom <= 768.5 && layout.right <= 1024.5, 'inside the viewport');
      assert.ok(layout.height > 768 - layout.stripBottom - 8, 'as large as the rest of the viewport allows');
      for (const list of layout.lists) {
        assert.equal(list.scrolls, false, `${list.id} shows its ${list.lines} lines whole`);
        assert.deepEqual(list.cut, [], `${list.id}: every line fits its width`);
      }
    }, { width: 1024, height: 768 });
  });

  // Every engine's runner can count the page's own calls of window.close,
  // and see the tabs it opens.
  test(`"終了" closes a tab its script opened, and leaves any other tab saying the program has ended, in ${engine.title}`, async () => {
    await withSitePage(browser, { 'KOVA.txt': threeMechs }, async (page, site) => {
      await page.evaluate(() => {
        window.rkCloseCalls = 0;
        const close = window.close.bind(window);
        window.close = () => {
          ++window.rkCloseCalls;
          close();
        };
      });
      await new Player(page, engine).click('cmdEnd');
      assert.equal(await page.$('[id="frmMData"]'), null);
      assert.equal(await page.$eval('#rk-ended', (e) => e.textContent),
        '終了しました。ページを読み込み直すと、もう一度始まります。');
      assert.equal(page.isClosed(), false);
      assert.equal(await page.evaluate(() => window.rkCloseCalls), 0, 'no attempt to close a tab the player opened');

      // A tab the page's script opens on the player's click, as a launcher
      // page would open the sheet.
      await page.evaluate((url) => {
        const opener = document.createElement('button');
        opener.id = 'rk-test-opener';
        opener.textContent = 'open';
        opener.style.cssText = 'position:fixed;left:0;top:0;width:80px;height:30px';
        opener.addEventListener('click', () => { window.open(url); });
        document.body.appendChild(opener);
      }, site.url);
      const popup = await popupOf(page, () => page.click('#rk-test-opener'));
      await popup.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0);
      // The tab may go while the click is still being answered.
      await popup.click('[id="cmdEnd"]').catch(() => {});
      await tabClosed(popup);
      assert.equal(popup.isClosed(), true);
    });
  });

  // Dragging a file onto a page is Chromium's DevTools protocol's alone.
  if (engine.devTools) test(`a roster dropped on the page starts it afresh on that file, in ${engine.title}`, async () => {
    const folder = mkdtempSync(join(tmpdir(), 'rk-drop-'));
    const dropped = join(folder, 'KOVA.txt');
    writeFileSync(dropped, plainLine('DR-1', 'Dropped') + '"bad"\r\n');
    try {
      await withSitePage(browser, { 'KOVA.txt': threeMechs }, async (page, site) => {
        const player = new Player(page, engine);
        await player.pick('cboCode', 1);
        await player.click('cmdSelect');
        const requestsBefore = site.requests.length;
        const data = { items: [], files: [dropped], dragOperationsMask: 1 };
        const session = await page.createCDPSession();
        for (const type of ['dragEnter', 'dragOver', 'drop']) {
          await session.send('Input.dispatchDragEvent', { type, x: 300, y: 300, data });
        }
        await page.waitForFunction(() => document.getElementById('rk-message')?.open);
        const message = await openMessage(page);
        assert.match(message.text, /2 行目：/, "the dropped file's bad line is reported");
        await player.closeMessages();
        assert.deepEqual((await controlState(page, 'cboCode', { entries: true })).entries, ['DR-1']);
        assert.equal((await controlState(page, 'cmdSelect')).text, '選択', 'the first sheet is gone');
        assert.equal((await controlState(page, 'cboCode')).disabled, false);
        assert.equal(site.requests.length, requestsBefore, 'the dropped file is not sent anywhere');
      });
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
}

inEachEngine(pageTests);
