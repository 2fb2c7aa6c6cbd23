// A lance of sheets on one page, in each engine: four sheets of four mechs
// with different damage, each compared whole (support/sheet.mjs) after every
// switch by mouse, by keys (the tab list's arrows, Home and End, and
// Alt+Page Down / Alt+Page Up from inside the window) and by touch; the
// lance over a reload and over a browser killed and started again on its
// profile; two tabs with two lances, and a new tab taking the lance a
// closed tab left; "終了" of one sheet and of the last; a roster dropped on
// the page beside a sheet on the page's own file, which then changes; a
// kept sheet this page cannot read; storage full while playing, and
// refused from the start.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { browserForFile, inEachEngine, launchBrowser, openPage, openTabBeside, reloadPage, withSitePage } from './support/browser.mjs';
import { testSite } from './support/build.mjs';
import {
  addSheet, clickTab, focusedId, keptLance, keptText, shownTab, strip, writeKeptSheet,
} from './support/lance.mjs';
import { Player } from './support/player.mjs';
import { plainLine, threeMechs } from './support/roster.mjs';
import { serveFolder } from './support/server.mjs';
import { wholeSheet } from './support/sheet.mjs';
import { TouchPlayer } from './support/touch.mjs';

const fourMechs = Buffer.concat([threeMechs, Buffer.from(plainLine('LN-4', 'Lancer'), 'latin1')]);
const labels = ['QX-4R ボルテン', 'HM-1 ハンマー', 'ZK-3 ゼクト', 'LN-4 Lancer'];
const places = (count) => Array.from({ length: count }, (_, k) => `${count} 枚中 ${k + 1} 枚目`);
const fileChanged = 'メックデータファイルが変わったため、最初から始めました。';
const unreadable = 'この端末に残した記録シートを読めなかったため、最初から始めました。';
const unkept = 'この端末に記録シートを残せないため、残さずに続けます。';
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Each sheet of the lance: its mech and its damage, each other's.
const plays = [
  async (p) => { await p.click('cmdSelect'); await p.pick('cboMData(0)', 0); await p.doubleClick('lstBody(1)', 0); },
  async (p) => { await p.pick('cboCode', 1); await p.click('cmdSelect'); await p.pick('cboMData(3)', 3); },
  async (p) => { await p.pick('cboName', 2); await p.click('cmdSelect'); await p.pick('cboMData(1)', 2); await p.pick('cboMData(9)', 1); },
  async (p) => { await p.pick('cboCode', 3); },
];

// The lance of the four, played by `player(page)`: each sheet whole as it
// was left, in the strip's order.
async function playLance(page, player) {
  const sheets = [];
  for (let k = 0; k < plays.length; ++k) {
    if (k) await addSheet(page);
    await plays[k](player(page));
    sheets.push(await wholeSheet(page));
  }
  return sheets;
}

// What the player meets of sheet `index` once it is shown: the sheet
// whole, the strip with that tab selected, and only that sheet's controls
// under their names.
async function assertShown(page, sheets, index, what) {
  assert.deepEqual(await wholeSheet(page), sheets[index], `${what}: sheet ${index + 1} whole`);
  const shown = await strip(page);
  assert.deepEqual(shown.tabs.map((tab) => tab.selected), sheets.map((_, k) => k === index), `${what}: its tab selected`);
  assert.equal(await page.evaluate(() => document.querySelectorAll('[id="cboCode"], [id="frmMData"]').length), 2,
    `${what}: one window's controls by name`);
}

const altKey = async (page, key) => {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
};

inEachEngine((engine) => {
  const shared = browserForFile(engine);

  test(`a lance of four sheets, switched by the mouse and by keys, each sheet whole after each switch, kept over a reload, in ${engine.title}`, async () => {
    await withSitePage(shared.browser, { 'KOVA.txt': fourMechs }, async (page) => {
      const sheets = await playLance(page, (p) => new Player(p, engine));
      assert.deepEqual(await strip(page), {
        name: '記録シート', add: 'シートを追加',
        tabs: labels.map((text, k) => ({ text, place: places(4)[k], selected: k === 3 })),
      });
      const c = sheets.map((sheet) => sheet.controls);
      assert.deepEqual(c.map((s) => s.cmdSelect.text), ['再選択', '再選択', '再選択', '選択']);
      assert.deepEqual(new Set(sheets.map((s) => JSON.stringify(s))).size, 4, 'four sheets, each its own');

      // The mouse, round the strip and back.
      for (const index of [0, 2, 1, 3, 0]) {
        await clickTab(page, index);
        await assertShown(page, sheets, index, `a click on tab ${index + 1}`);
      }
      // The tab list's keys, from the selected tab, which keeps the keyboard.
      for (const [key, index] of [['ArrowRight', 1], ['ArrowRight', 2], ['End', 3], ['ArrowRight', 0], ['ArrowLeft', 3], ['Home', 0]]) {
        await page.keyboard.press(key);
        await assertShown(page, sheets, index, key);
        assert.equal(await focusedId(page), `tab ${labels[index]}`, `${key}: the keyboard on the selected tab`);
      }
      // From inside the window: the keyboard comes back where it was left.
      await page.keyboard.press('Tab');
      assert.equal(await focusedId(page), 'rk-sheet-add');
      await page.keyboard.press('Tab');
      // The locked sheet's first control in reach.
      const firstIn = await focusedId(page);
      assert.equal(firstIn, 'txtMP(0)', 'after the strip, the window\'s own tab order');
      await altKey(page, 'PageDown');
      await assertShown(page, sheets, 1, 'Alt+Page Down');
      await page.keyboard.press('Tab');
      const leftOn = await focusedId(page);
      await altKey(page, 'PageUp');
      await assertShown(page, sheets, 0, 'Alt+Page Up');
      assert.equal(await focusedId(page), firstIn, 'the first sheet\'s keyboard where it was');
      await altKey(page, 'PageUp');
      await assertShown(page, sheets, 3, 'Alt+Page Up round the strip');
      await altKey(page, 'PageDown');
      await altKey(page, 'PageDown');
      await assertShown(page, sheets, 1, 'Alt+Page Down twice');
      assert.equal(await focusedId(page), leftOn, 'the second sheet\'s keyboard where it was');

      await reloadPage(page);
      await assertShown(page, sheets, 1, 'after a reload, the sheet shown before');
      for (const index of [0, 2, 3]) {
        await clickTab(page, index);
        await assertShown(page, sheets, index, `after a reload, tab ${index + 1}`);
      }
      const kept = await keptLance(page);
      assert.deepEqual(kept.lance.sheets.map((sheet) => sheet.label), labels);
      assert.equal(kept.lance.sheets[3].text, keptText(['pick cboCode 3'], fourMechs));
    });
  });

  if (engine.touch) {
    test(`a tap on a tab shows its sheet at once, each tab and the add button at least 44×44 CSS px on a phone and a tablet, in ${engine.title}`, async () => {
      for (const [width, height] of [[1024, 768], [390, 844], [844, 390]]) {
        await withSitePage(shared.browser, { 'KOVA.txt': fourMechs }, async (page) => {
          const finger = new TouchPlayer(page, engine);
          await finger.tap(await page.$('#rk-sheet-add'));
          await page.waitForFunction(() => document.querySelectorAll('[role="tab"]').length === 2);
          await finger.pick('cboCode', 2);
          const second = await wholeSheet(page);
          await finger.tap(await page.$('[role="tab"]:nth-child(1)'));
          assert.equal(await shownTab(page), 0, `${width}×${height}: a tap on the first tab`);
          const first = await wholeSheet(page);
          assert.equal(first.controls.cboCode.text, 'QX-4R');
          await finger.tap(await page.$('[role="tab"]:nth-child(2)'));
          assert.deepEqual(await wholeSheet(page), second, `${width}×${height}: the second sheet whole`);
          const small = await page.evaluate(() => Array.from(document.querySelectorAll('[role="tab"], #rk-sheet-add'), (e) => {
            const box = e.getBoundingClientRect();
            return { what: e.textContent, width: box.width, height: box.height };
          }).filter((box) => box.width < 44 || box.height < 44));
          assert.deepEqual(small, [], `${width}×${height}: targets smaller than 44×44`);
        }, { width, height, hasTouch: true, isMobile: true });
      }
    });
  }

  if (engine.profiles) {
    test(`a browser killed a second after the player's last action comes back, on its profile, with that action in place, in ${engine.title}`, async () => {
      const profile = mkdtempSync(join(tmpdir(), `rk-lance-${engine.name}-`));
      const site = await serveFolder(testSite, { 'KOVA.txt': fourMechs });
      let killed = null;
      try {
        killed = await launchBrowser(engine, { profile });
        const page = await openPage(killed, site.url);
        const player = new Player(page, engine);
        await plays[0](player);
        await addSheet(page);
        await plays[1](player);
        const last = await wholeSheet(page);
        await clickTab(page, 0);
        await player.doubleClick('lstBody(1)', 3);
        const first = await wholeSheet(page);
        await pause(1000);
        killed.process().kill('SIGKILL');
        await new Promise((resolve) => killed.process().once('exit', resolve));
        killed = await launchBrowser(engine, { profile });
        const again = await openPage(killed, site.url);
        assert.deepEqual(await wholeSheet(again), first, 'the shown sheet, with the last double-click');
        await clickTab(again, 1);
        assert.deepEqual(await wholeSheet(again), last);
      } finally {
        await killed?.close().catch(() => {});
        await site.close();
        rmSync(profile, { recursive: true, force: true });
      }
    });
  }

  test(`two tabs hold two lances; a new tab takes the lance a closed tab left, in ${engine.title}`, async () => {
    await withSitePage(shared.browser, { 'KOVA.txt': fourMechs }, async (page, site) => {
      const player = new Player(page, engine);
      await plays[0](player);
      await addSheet(page);
      await plays[1](player);
      const firstLance = [await wholeSheet(page)];
      await clickTab(page, 0);
      firstLance.unshift(await wholeSheet(page));

      let second = await openTabBeside(shared.browser, page, site.url);
      let third = null;
      try {
        assert.deepEqual((await strip(second)).tabs.map((tab) => tab.text), [labels[0]], 'a new lance of one fresh sheet');
        await plays[2](new Player(second, engine));
        const secondSheet = await wholeSheet(second);
        await reloadPage(page);
        await assertShown(page, firstLance, 0, 'the first tab\'s lance');
        await reloadPage(second);
        assert.deepEqual(await wholeSheet(second), secondSheet, 'the second tab\'s own');

        // The first tab holds its lance still; the second's is free once
        // its tab has closed.
        await second.close();
        second = null;
        third = await openTabBeside(shared.browser, page, site.url);
        assert.deepEqual(await wholeSheet(third), secondSheet, 'the lance no open tab holds');
        assert.deepEqual((await strip(third)).tabs.map((tab) => tab.text), [labels[2]]);
        await reloadPage(page);
        await assertShown(page, firstLance, 0, 'the first tab\'s lance still');
      } finally {
        await third?.close();
        await second?.close();
      }
    });
  });

  test(`"終了" ends its own sheet, which leaves the strip and the device; the last one ends the page, in ${engine.title}`, async () => {
    await withSitePage(shared.browser, { 'KOVA.txt': fourMechs }, async (page) => {
      const sheets = (await playLance(page, (p) => new Player(p, engine))).slice(0, 3);
      await clickTab(page, 3);
      await new Player(page, engine).click('cmdEnd');
      await assertShown(page, sheets, 2, 'after the last tab ended, the one before');
      await clickTab(page, 1);
      await new Player(page, engine).click('cmdEnd');
      const left = [sheets[0], sheets[2]];
      await assertShown(page, left, 1, 'after a middle tab ended, the one after');
      assert.deepEqual((await strip(page)).tabs.map((tab) => [tab.text, tab.place]),
        [[labels[0], '2 枚中 1 枚目'], [labels[2], '2 枚中 2 枚目']]);
      assert.equal(await focusedId(page), `tab ${labels[2]}`, 'the keyboard on the sheet shown now');
      assert.deepEqual((await keptLance(page)).lance.sheets.map((sheet) => sheet.label), [labels[0], labels[2]]);
      await reloadPage(page);
      await assertShown(page, left, 1, 'after a reload');

      for (const index of [1, 0]) {
        await clickTab(page, index);
        await new Player(page, engine).click('cmdEnd');
      }
      const ended = await wholeSheet(page);
      assert.equal(ended.ended, '終了しました。ページを読み込み直すと、もう一度始まります。');
      assert.equal(await strip(page), null, 'no strip once the last sheet has ended');
      assert.deepEqual(await keptLance(page), { lance: null, lances: 0, rosters: [], rosterBytes: {} });
      await reloadPage(page);
      assert.deepEqual((await strip(page)).tabs.map((tab) => tab.text), [labels[0]], 'a new lance');
    });
  });

  test(`a kept sheet this page cannot read starts afresh, saying so, and the others stay; a changed KOVA.txt starts its sheets afresh, in ${engine.title}`, async () => {
    const replace = { 'KOVA.txt': fourMechs };
    await withSitePage(shared.browser, replace, async (page) => {
      const sheets = await playLance(page, (p) => new Player(p, engine));
      await addSheet(page);
      const fresh = await wholeSheet(page);
      sheets.push(fresh);
      await clickTab(page, 0);
      const kept = await keptLance(page);
      // Cut short inside its last line; and a control the window has not.
      await writeKeptSheet(page, 1, kept.lance.sheets[1].text.slice(0, -3));
      await writeKeptSheet(page, 2, keptText(['click cmdSelect 0', 'pick cboMData(11) 0'], fourMechs));
      await reloadPage(page);
      await assertShown(page, sheets, 0, 'the sheet it could read');
      for (const index of [1, 2]) {
        await clickTab(page, index);
        assert.deepEqual(await wholeSheet(page), { ...fresh, notice: unreadable }, `sheet ${index + 1} afresh`);
      }
      await clickTab(page, 4);
      assert.equal((await wholeSheet(page)).notice, null, 'the notice is its sheet\'s alone');

      replace['KOVA.txt'] = Buffer.concat([fourMechs, Buffer.from(plainLine('ED-5', 'Edited'), 'latin1')]);
      await reloadPage(page);
      const afresh = await wholeSheet(page);
      assert.deepEqual([afresh.notice, afresh.controls.cboCode.count, afresh.controls.cmdSelect.text], [fileChanged, 5, '選択']);
    });
  });

  test(`storage that fills while playing, or is refused from the start, lets the game go on unkept, saying so, in ${engine.title}`, async () => {
    await withSitePage(shared.browser, { 'KOVA.txt': fourMechs }, async (page) => {
      const player = new Player(page, engine);
      await plays[0](player);
      await page.evaluate(() => { window.rkTest.storageRoom = 0; });
      await player.pick('cboMData(2)', 1);
      await page.waitForFunction((text) => document.getElementById('rk-notice')?.textContent === text, {}, unkept);
      await addSheet(page);
      await plays[1](player);
      await clickTab(page, 0);
      const played = await wholeSheet(page);
      assert.equal(played.notice, unkept);
      assert.equal(played.controls['cboMData(2)'].index, 1, 'the game goes on');
      assert.equal((await keptLance(page)).lance, null, 'no part of the lance is kept');
      await reloadPage(page);
      const again = await wholeSheet(page);
      assert.deepEqual([again.notice, again.controls.cmdSelect.text, (await strip(page)).tabs.length], [null, '選択', 1],
        'a new lance, since nothing was kept');

      await page.evaluate(() => sessionStorage.setItem('rk-test.storage', 'refused'));
      await reloadPage(page);
      assert.equal((await wholeSheet(page)).notice, unkept);
      await plays[0](player);
      await reloadPage(page);
      const refused = await wholeSheet(page);
      assert.deepEqual([refused.notice, refused.controls.cmdSelect.text], [unkept, '選択'], 'nothing kept');
      await page.evaluate(() => sessionStorage.removeItem('rk-test.storage'));
    });
  });
});
