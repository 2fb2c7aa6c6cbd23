// The page once visited, without the network, and a new build served after
// it. Every engine runs the page's service worker under its driver:
// Chromium and Firefox under puppeteer (Firefox over WebDriver BiDi), and
// WebKitGTK's MiniBrowser under WebDriver, where each session is a browser of
// its own with nothing kept, so that a page opened again there is a new tab of
// the same session. The network goes as it does for a player: the server
// stops, or it keeps a request unanswered.
import assert from 'node:assert/strict';
import { appendFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { browserForFile, inEachEngine, openPage, reopenPage } from './support/browser.mjs';
import { testSite } from './support/build.mjs';
import { buildCacheName, cacheContents, fileSums, makeBuild, workerActivated, workerState } from './support/offline.mjs';
import { Player } from './support/player.mjs';
import { plainLine, threeMechs } from './support/roster.mjs';
import { controlState } from './support/sheet.mjs';
import { serveFolder } from './support/server.mjs';

const siteFolder = testSite;
const threeNames = ['ボルテン', 'ハンマー', 'ゼクト'];
const ready = () => performance.getEntriesByName('rk-ready').length > 0;

async function reload(page, url) {
  await page.goto(url);
  await page.waitForFunction(ready);
}

async function openMessageText(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('rk-message');
    return dialog && dialog.open ? document.getElementById('rk-message-text').textContent : null;
  });
}

// The size of the KOVA.txt that the build's cache holds, once it is `size`.
function keptRosterIs(page, size) {
  return page.waitForFunction(async (bytes) => {
    const kept = await caches.match('KOVA.txt');
    return kept !== undefined && (await kept.arrayBuffer()).byteLength === bytes;
  }, { timeout: 10000 }, size);
}

// What the server does for KOVA.txt on the page's next start, after a
// first visit that was served threeMechs: what the page shows then, and the
// roster that the cache holds and the page starts on once the network has gone.
const edited = Buffer.from(plainLine('ED-1', 'Edited') + plainLine('ED-2', 'Again'));
const editedNames = ['Edited', 'Again'];
const rosterCases = [
  { server: 'serves an edited roster', serve: (replace) => { replace['KOVA.txt'] = edited; },
    names: editedNames, kept: edited, keptNames: editedNames },
  { server: 'has stopped', stop: true, names: threeNames, kept: threeMechs, keptNames: threeNames },
  { server: 'holds the request unanswered', serve: (replace) => { replace['KOVA.txt'] = () => new Promise(() => {}); },
    names: threeNames, kept: threeMechs, keptNames: threeNames },
  { server: 'fails (a proxy with no way through)', serve: (replace) => { replace['KOVA.txt'] = 502; },
    names: threeNames, kept: threeMechs, keptNames: threeNames },
  { server: 'no longer has KOVA.txt', serve: (replace) => { replace['KOVA.txt'] = null; },
    message: 'メックデータファイルが存在しません。', kept: threeMechs, keptNames: threeNames },
];

inEachEngine((engine) => {
  const shared = browserForFile(engine);

  // A site of its own for each test: a worker belongs to its origin.
  async function visited(replace, run) {
    const site = await serveFolder(siteFolder, replace);
    let page = null;
    try {
      page = await openPage(shared.browser, site.url);
      assert.equal(await workerActivated(page), 'activated');
      await run({ site, page, replace, swap: (next) => { page = next; } });
    } finally {
      await page?.close();
      await site.close();
    }
  }

  test(`once visited, the page opens and plays with the network gone, KOVA.txt included, in ${engine.title}`, async () => {
    await visited({ 'KOVA.txt': threeMechs }, async ({ site, page }) => {
      await site.close();
      await reload(page, site.url);
      assert.equal((await workerState(page)).controlled, true);
      const player = new Player(page, engine);
      assert.deepEqual((await controlState(page, 'cboName', { entries: true })).entries, threeNames);
      await player.pick('cboName', 1);
      assert.equal((await controlState(page, 'cboCode')).text, 'HM-1');
      await player.click('cmdSelect');
      assert.equal((await controlState(page, 'cmdSelect')).text, '再選択');
      assert.equal((await controlState(page, 'txtWeight')).text, '65');
      assert.equal((await controlState(page, 'lstBody(1)')).lines[0], '1-1：エンジン');
      await player.doubleClick('lstBody(1)', 0);
      assert.equal((await controlState(page, 'lstBody(1)')).lines[0], '1-1：致命的命中');
      assert.equal((await controlState(page, 'chkEngine(0)')).checked, true);
    });
  });

  test(`KOVA.txt on the next start: the server's while it answers, else the last it gave, in ${engine.title}`, async () => {
    for (const row of rosterCases) {
      await visited({ 'KOVA.txt': threeMechs }, async ({ site, page, replace }) => {
        await keptRosterIs(page, threeMechs.length);
        row.serve?.(replace);
        if (row.stop) await site.close();
        await reload(page, site.url);
        if (row.message) {
          assert.equal(await openMessageText(page), row.message, `when the server ${row.server}`);
        } else {
          assert.equal(await openMessageText(page), null, `when the server ${row.server}`);
          assert.deepEqual((await controlState(page, 'cboName', { entries: true })).entries, row.names, `when the server ${row.server}`);
        }
        await keptRosterIs(page, row.kept.length);
        await site.close();
        await reload(page, site.url);
        assert.equal(await openMessageText(page), null, `offline after the server ${row.server}`);
        assert.deepEqual((await controlState(page, 'cboName', { entries: true })).entries, row.keptNames, `offline after the server ${row.server}`);
      });
    }
  });

  test(`the only cache is the build's, named for it, holding exactly the site's files but the worker, in ${engine.title}`, async () => {
    await visited({}, async ({ page }) => {
      const name = buildCacheName(siteFolder);
      assert.deepEqual((await workerState(page)).caches, [name]);
      assert.deepEqual(await cacheContents(page, name), fileSums(siteFolder));
    });
  });

  test(`a new build is taken when the page is opened again, never by the page already open, in ${engine.title}`, async () => {
    const next = makeBuild(siteFolder, (folder) => appendFileSync(join(folder, 'rivetkeeper.css'), '.rk-next-build { }\n'));
    const hasNextRule = (page) => page.evaluate(() => Array.from(document.styleSheets)
      .some((sheet) => Array.from(sheet.cssRules).some((rule) => rule.selectorText === '.rk-next-build')));
    const servedCss = (page) => page.evaluate(() => fetch('rivetkeeper.css').then((response) => response.text()));
    const oldName = buildCacheName(siteFolder);
    const newName = buildCacheName(next.folder);
    assert.notEqual(newName, oldName, 'a changed byte names another cache');
    try {
      await visited({}, async ({ site, page, swap }) => {
        // The evening's page, on the build it was first visited with.
        await reload(page, site.url);
        const player = new Player(page, engine);
        await player.click('cmdSelect');
        const oldCss = await servedCss(page);

        site.use(next.folder);
        await page.evaluate(async () => { await (await navigator.serviceWorker.getRegistration()).update(); });
        await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
          { timeout: 20000 });
        assert.deepEqual(await workerState(page),
          { controlled: true, active: 'activated', waiting: 'installed', caches: [oldName, newName] });
        assert.equal(await servedCss(page), oldCss, 'the open page is served its own build');
        assert.equal(await hasNextRule(page), false);
        assert.equal((await controlState(page, 'cmdSelect')).text, '再選択', 'the game goes on');

        // A reload starts the page while it is open: the same build.
        await reload(page, site.url);
        assert.equal(await hasNextRule(page), false, 'a reload keeps the build');
        assert.equal((await workerState(page)).waiting, 'installed');

        // Closed and opened again: the new build, and only its cache.
        const reopened = await reopenPage(shared.browser, page, site.url);
        swap(reopened);
        assert.equal(await hasNextRule(reopened), true, 'opened again, the page is the new build');
        assert.notEqual(await servedCss(reopened), oldCss);
        assert.deepEqual(await workerState(reopened),
          { controlled: true, active: 'activated', waiting: null, caches: [newName] });
        assert.deepEqual(await cacheContents(reopened, newName), fileSums(next.folder));
      });
    } finally {
      next.remove();
    }
  });

  test(`a worker whose files are not all of its build is not installed, and keeps nothing, in ${engine.title}`, async () => {
    // A host half-way through an update: the worker of one build, a style
    // sheet of another.
    const site = await serveFolder(siteFolder, { 'rivetkeeper.css': Buffer.from('.rk-other-build { }\n') });
    let page = null;
    try {
      page = await openPage(shared.browser, site.url);
      // The page's own registration, joined: it resolves once the worker is
      // installing, and the install fails on the file of the other build.
      const outcome = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.register('service-worker.js');
        const worker = registration.installing;
        if (worker && worker.state !== 'redundant') {
          await new Promise((resolve) => worker.addEventListener('statechange', () => { if (worker.state === 'redundant') resolve(); }));
        }
        return {
          active: registration.active,
          registered: (await navigator.serviceWorker.getRegistration()) !== undefined,
          caches: await caches.keys(),
        };
      });
      assert.deepEqual(outcome, { active: null, registered: false, caches: [] });
    } finally {
      await page?.close();
      await site.close();
    }
  });
});
