// A sheet lives until its own "終了", in each engine: the page keeps the
// player's actions in this device's storage for the page and plays them
// again when the page is loaded anew, as after a reload or a tab the
// browser discarded in the background. Each test compares the whole sheet
// (support/sheet.mjs, wholeSheet) before and after: a reload in the middle
// of a game, with nothing said and no message twice; a reload after
// "再選択" and after "終了"; a second tab; a changed KOVA.txt with its
// notice; what was kept, when the page cannot play it; a roster dropped on
// the page, which opens a sheet of its own, kept over a reload, and one too
// large for the device's storage (dragged from the disk in Chromium, dropped
// by the page's script elsewhere: see drop()).
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { browserForFile, inEachEngine, openPage, openTabBeside, reloadPage, withSitePage } from './support/browser.mjs';
import { testSite } from './support/build.mjs';
import { clickTab, digest, keptLance, keptText, strip, writeKeptSheet } from './support/lance.mjs';
import { Player } from './support/player.mjs';
import { plainLine, threeMechs } from './support/roster.mjs';
import { controlState, wholeSheet } from './support/sheet.mjs';
import { serveFolder } from './support/server.mjs';

const siteFolder = testSite;
const fileChanged = 'メックデータファイルが変わったため、最初から始めました。';
const rosterTooLarge = 'ドロップしたファイルは大きすぎて残せなかったため、ページの KOVA.txt で最初から始めました。';
const red = 'rgb(255, 0, 0)';
const buttonText = 'rgb(0, 0, 0)';

// What the device keeps of the tab's lance: each sheet's text, in the
// strip's order.
const tabStorage = async (page) => (await keptLance(page)).lance?.sheets.map((sheet) => sheet.text) ?? [];

// What the live region has said since the page started: nothing, after a
// sheet was played again.
const liveRegion = (page) => page.$eval('#rk-announcer', (e) => ({ text: e.textContent, count: window.rkTest.asked }));

// The threeMechs roster with a line the reader skips, so that the page
// starts with a message.
const withBadLine = Buffer.concat([threeMechs, Buffer.from('"short,line"\r\n')]);
const badLineMessage = /^メックデータファイルに読み込めない行があります。[\s\S]*4 行目：/;

inEachEngine((engine) => {
  const shared = browserForFile(engine);

  // The sheet a page shows when it starts afresh on that roster.
  async function freshSheet(roster) {
    const site = await serveFolder(siteFolder, { 'KOVA.txt': roster });
    const page = await openPage(shared.browser, site.url);
    try {
      await new Player(page, engine).closeMessages();
      return await wholeSheet(page);
    } finally {
      await page.close();
      await site.close();
    }
  }

  test(`a reload in the middle of a game gives the same sheet, with nothing said and no message twice, in ${engine.title}`, async () => {
    await withSitePage(shared.browser, { 'KOVA.txt': withBadLine }, async (page) => {
      const player = new Player(page, engine);
      assert.match((await player.closeMessages())[0], badLineMessage);
      await player.pick('cboCode', 2);
      await player.pick('cboName', 0);
      await player.click('cmdSelect');
      // Into the right torso's structure, the rear following; the rear
      // alone into its armour; the front's entry picked again, and the rear
      // follows once more.
      await player.pick('cboMData(3)', 3);
      await player.pick('cboMData(4)', 6);
      await player.pickWithMouse('cboMData(3)', 3);
      await player.pick('cboMData(0)', 0);
      // The machine gun bin fired down, then emptied.
      await player.pick('cboWeapon(0)', 40);
      await player.pick('cboWeapon(0)', 0);
      await player.doubleClick('lstBody(1)', 0);
      await player.doubleClick('lstBody(1)', 3);
      await player.pressReturn('lstBody(0)', 1);
      await player.doubleClick('lstWeapon', 1);
      assert.ok(player.announced.length > 0, 'the game was heard as it was played');

      const played = await wholeSheet(page);
      const c = played.controls;
      assert.equal(c.cmdSelect.text, '再選択');
      assert.deepEqual([c['cboMData(3)'].index, c['cboMData(4)'].index], [3, 3], 'the re-pick moved the rear back');
      assert.equal(c['cboMData(0)'].background, red);
      assert.deepEqual([c['cboWeapon(0)'].text, c['cboWeapon(0)'].background], ['0', red]);
      assert.equal(c['lstBody(1)'].lines[0], '1-1：致命的命中');
      assert.equal(c['lstBody(0)'].lines[1], '2：致命的命中');
      assert.equal(c.lstWeapon.selected, 1);
      assert.equal(c.lblStatus.text, '熱＋5点\n操縦ロール＋3\n射撃修正＋2');
      assert.equal(played.message, null);
      const kept = await tabStorage(page);

      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), played);
      assert.deepEqual(await liveRegion(page), { text: '', count: 0 }, 'nothing said while the sheet came back');
      assert.deepEqual(await tabStorage(page), kept, 'playing the sheet again kept nothing more');

      // The game goes on, and is kept as it goes.
      const again = new Player(page, engine);
      await again.doubleClick('lstBody(1)', 1);
      const later = await wholeSheet(page);
      assert.equal(later.controls['chkEngine(1)'].checked, true);
      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), later);
    });
  });

  test(`a reload after "再選択" gives the blank sheet with the same mech and the lock's text colour; after "終了", a fresh page, in ${engine.title}`, async () => {
    const fresh = await freshSheet(threeMechs);
    await withSitePage(shared.browser, { 'KOVA.txt': threeMechs }, async (page) => {
      const player = new Player(page, engine);
      await player.pick('cboName', 1);
      await player.click('cmdSelect');
      await player.pick('cboMData(1)', 5);
      await player.pick('cboWeapon(0)', 0);
      await player.doubleClick('lstBody(2)', 0);
      await player.click('cmdSelect');
      const blank = await wholeSheet(page);
      const c = blank.controls;
      assert.deepEqual([c.cmdSelect.text, c.cboCode.text, c.cboName.index], ['選択', 'HM-1', 1]);
      assert.deepEqual(c['cboMData(1)'].entries, []);
      assert.deepEqual(c['lstBody(2)'].lines, fresh.controls['lstBody(2)'].lines);
      // The first lock gave the selectors and the number fields the button
      // text colour, and the unlock leaves it.
      for (const id of ['cboCode', 'cboName', 'txtWeight', 'txtMP(0)', 'txtMP(1)', 'txtMP(2)', 'txtHeat']) {
        assert.equal(c[id].painted[1], buttonText, id);
        assert.equal(fresh.controls[id].painted[1], '', `${id} on a fresh page`);
      }
      // What "再選択" leaves: the mech chosen, locked and unlocked.
      assert.deepEqual(await tabStorage(page),
        [keptText(['pick cboCode 1', 'click cmdSelect 0', 'click cmdSelect 0'], threeMechs)]);

      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), blank);

      await new Player(page, engine).click('cmdEnd');
      assert.deepEqual(await tabStorage(page), [], 'nothing is kept once the program has ended');
      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), fresh);
    });
  });

  test(`a second tab starts afresh, and each tab keeps its own sheet, in ${engine.title}`, async () => {
    const fresh = await freshSheet(threeMechs);
    await withSitePage(shared.browser, { 'KOVA.txt': threeMechs }, async (page, site) => {
      const first = new Player(page, engine);
      await first.click('cmdSelect');
      await first.doubleClick('lstBody(1)', 0);
      const firstSheet = await wholeSheet(page);

      const tab = await openTabBeside(shared.browser, page, site.url);
      try {
        assert.deepEqual(await tabStorage(tab), [keptText([], threeMechs)]);
        assert.deepEqual(await wholeSheet(tab), fresh);
        const second = new Player(tab, engine);
        await second.pick('cboCode', 2);
        await second.click('cmdSelect');
        await second.pick('cboMData(0)', 0);
        const secondSheet = await wholeSheet(tab);
        assert.notDeepEqual(secondSheet, firstSheet);

        await reloadPage(page);
        assert.deepEqual(await wholeSheet(page), firstSheet);
        await reloadPage(tab);
        assert.deepEqual(await wholeSheet(tab), secondSheet);
      } finally {
        await tab.close();
      }
    });
  });

  test(`a changed KOVA.txt starts afresh, saying so in one line above the window, in ${engine.title}`, async () => {
    const changed = Buffer.from(plainLine('ED-1', 'Edited') + plainLine('ED-2', 'Again'));
    const fresh = await freshSheet(changed);
    const replace = { 'KOVA.txt': threeMechs };
    await withSitePage(shared.browser, replace, async (page) => {
      const player = new Player(page, engine);
      await player.click('cmdSelect');
      await player.pick('cboMData(0)', 0);
      replace['KOVA.txt'] = changed;

      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), { ...fresh, notice: fileChanged });
      assert.deepEqual(await tabStorage(page), [keptText([], changed)], 'the sheet of the other file is gone');
      const layout = await page.evaluate(() => {
        const notice = document.getElementById('rk-notice').getBoundingClientRect();
        const sheet = document.getElementById('frmMData').getBoundingClientRect();
        const strip = document.getElementById('rk-strip').getBoundingClientRect();
        const line = parseFloat(getComputedStyle(document.getElementById('rk-notice')).lineHeight);
        return { noticeTop: notice.top, stripBottom: strip.bottom, noticeBottom: notice.bottom,
                 noticeLines: Math.round((notice.height - 6) / line),
                 sheetTop: sheet.top, sheetBottom: sheet.bottom, viewport: window.innerHeight };
      });
      assert.equal(layout.noticeLines, 1, 'one line');
      assert.ok(layout.noticeTop >= layout.stripBottom - 0.5, 'below the strip of sheet tabs');
      assert.ok(layout.sheetTop >= layout.noticeBottom - 0.5, 'the window stands below the notice');
      assert.ok(layout.sheetBottom <= layout.viewport + 0.5, 'and fits the rest of the viewport');

      // Played on the new file, the sheet is kept for it.
      await player.click('cmdSelect');
      const played = await wholeSheet(page);
      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), { ...played, notice: null });
    });
  });

  // What the device holds may be of no use to this page: a sheet that
  // could not all be kept, a text cut short, actions on a control the
  // window does not have, one played on a dropped roster the device does
  // not hold, actions that end the window. None of it is played, not even
  // in part: the sheet starts afresh, says why, and keeps nothing of it.
  test(`what was kept, when this page cannot play it, is not played in part: a fresh start that says why, in ${engine.title}`, async () => {
    const unreadable = 'この端末に残した記録シートを読めなかったため、最初から始めました。';
    const cases = [
      { kept: 'rivetkeeper-sheet 1\nlost sheet\n', notice: '記録シートが残せない大きさになったため、最初から始めました。' },
      { kept: keptText(['click cmdSelect 0', 'pick cboMData(0) 0'], threeMechs).slice(0, -3), notice: unreadable },
      { kept: keptText(['click cmdSelect 0', 'pick cboMData(11) 0'], threeMechs), notice: unreadable },
      { kept: keptText(['click cmdSelect 0', 'click cmdEnd 0'], threeMechs), notice: unreadable },
      { kept: keptText(['click cmdSelect 0'], Buffer.from('not kept'), 'roster'), notice: rosterTooLarge },
    ];
    const fresh = await freshSheet(threeMechs);
    await withSitePage(shared.browser, { 'KOVA.txt': threeMechs }, async (page) => {
      for (const { kept, notice } of cases) {
        await writeKeptSheet(page, 0, kept);
        await reloadPage(page);
        assert.deepEqual(await wholeSheet(page), { ...fresh, notice }, JSON.stringify(kept));
        assert.deepEqual(await tabStorage(page), [keptText([], threeMechs)]);
      }
    });
  });

  // A roster dropped on the page. In Chromium, a real drag of a file from
  // the disk by the DevTools protocol; no driver of the other engines can
  // drag a file onto a page, so there the page's script makes the drop
  // itself, a DragEvent carrying the file in its DataTransfer, as the
  // browser hands the page a dropped file. What is kept of the roster, and
  // what the tab's storage refuses, is each engine's own.
  //
  // In Chromium, whether the page received the drop is checked, and a drag
  // it did not deliver is made again, as a player would drag the file
  // again (on a loaded machine one drag once brought no new roster in 30 s).
  async function drop(page, bytes) {
    if (engine.devTools) {
      const folder = mkdtempSync(join(tmpdir(), 'rk-drop-'));
      const file = join(folder, 'KOVA.txt');
      writeFileSync(file, bytes);
      const session = await page.createCDPSession();
      try {
        await page.evaluate(() => {
          window.rkDrops = 0;
          document.addEventListener('drop', () => { ++window.rkDrops; }, { capture: true, once: true });
        });
        const data = { items: [], files: [file], dragOperationsMask: 1 };
        for (let drags = 1; ; ++drags) {
          for (const type of ['dragEnter', 'dragOver', 'drop']) {
            await session.send('Input.dispatchDragEvent', { type, x: 300, y: 300, data });
          }
          const taken = await page.waitForFunction(() => window.rkDrops > 0, { timeout: 10000 }).then(() => true, () => false);
          if (taken) break;
          if (drags === 3) throw new Error('the page took none of three drags of the file onto it');
        }
      } finally {
        await session.detach();
        rmSync(folder, { recursive: true, force: true });
      }
      return;
    }
    // The bytes cross to the page in pieces, one character a byte.
    await page.evaluate(() => { window.rkDropped = []; });
    const piece = 1 << 20;
    for (let at = 0; at < bytes.length; at += piece) {
      await page.evaluate((text) => { window.rkDropped.push(text); }, bytes.subarray(at, at + piece).toString('latin1'));
    }
    const dropped = await page.evaluate(() => {
      const text = window.rkDropped.join('');
      delete window.rkDropped;
      const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0));
      const data = new DataTransfer();
      data.items.add(new File([bytes], 'KOVA.txt'));
      const target = document.elementFromPoint(300, 300) || document.body;
      for (const type of ['dragenter', 'dragover', 'drop']) {
        target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: data }));
      }
      return data.files.length;
    });
    assert.equal(dropped, 1, 'the drop carries the file');
  }

  test(`a roster dropped on the page opens a sheet of its own, kept over a reload with its roster, which goes with its "終了", in ${engine.title}`, async () => {
    // Code page 932 names, and a bad line for a message on the drop.
    const dropped = Buffer.concat([threeMechs.subarray(0, threeMechs.indexOf('\r\n') + 2),
      Buffer.from(plainLine('DR-1', 'Dropped') + '"bad"\r\n', 'latin1')]);
    await withSitePage(shared.browser, { 'KOVA.txt': threeMechs }, async (page, site) => {
      const player = new Player(page, engine);
      await player.click('cmdSelect');
      const own = await wholeSheet(page);
      await drop(page, dropped);
      await page.waitForFunction(() => document.getElementById('rk-message')?.open);
      assert.match((await player.closeMessages())[0], /3 行目：/);
      await player.pick('cboCode', 1);
      assert.deepEqual((await controlState(page, 'cboCode', { entries: true })).entries.length, 2,
        'the dropped roster\'s two mechs');
      await player.click('cmdSelect');
      await player.pick('cboMData(1)', 2);
      const played = await wholeSheet(page);
      // A locked list holds its entry's text alone.
      assert.deepEqual([played.controls.cboCode.text, played.controls.cboCode.disabled], ['DR-1', true],
        'the dropped roster\'s second mech, locked');
      assert.deepEqual((await strip(page)).tabs.map((tab) => [tab.text, tab.selected]),
        [['QX-4R ボルテン', false], ['DR-1 Dropped', true]], 'a sheet of its own, beside the first');
      const kept = await keptLance(page);
      assert.deepEqual(kept.rosters, [digest(dropped)]);
      assert.equal(kept.rosterBytes[digest(dropped)], dropped.length);
      assert.deepEqual(kept.lance.sheets.map((sheet) => [sheet.text, sheet.roster]), [
        [keptText(['click cmdSelect 0'], threeMechs), ''],
        [keptText(['pick cboCode 1', 'click cmdSelect 0', 'pick cboMData(1) 2'], dropped, 'roster'), digest(dropped)],
      ]);
      await clickTab(page, 0);
      assert.deepEqual(await wholeSheet(page), own, 'the first sheet keeps the file it was started on');
      await clickTab(page, 1);

      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), played, 'the dropped roster and its sheet, without its message again');
      const files = new Set(['/', ...readdirSync(siteFolder).map((name) => `/${name}`)]);
      assert.deepEqual(site.requests.filter((path) => !files.has(path)), [], 'the page asks only its own files');

      await new Player(page, engine).click('cmdEnd');
      assert.deepEqual(await wholeSheet(page), own, "the sheet on the page's own KOVA.txt");
      assert.deepEqual((await keptLance(page)).lance.sheets.map((sheet) => sheet.roster), [''], 'no sheet names the roster');
      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), own);
    });
  });

  test(`a dropped roster too large for the device's storage: its sheet starts again on the page's own KOVA.txt, saying so, in ${engine.title}`, async () => {
    // 12 MB, where the device's storage has room for one megabyte a record.
    const big = Buffer.from(plainLine('DR-1', 'Dropped') +
      `"BIG-1,Big,20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,${'2,1,7,'.repeat(2000000)}2,1,7"\r\n`, 'latin1');
    const fresh = await freshSheet(threeMechs);
    await withSitePage(shared.browser, { 'KOVA.txt': threeMechs }, async (page) => {
      await page.evaluate(() => { window.rkTest.storageRoom = 1 << 20; });
      await drop(page, big);
      await page.waitForFunction(() => document.getElementById('cboCode').textContent === 'DR-1')
        .catch(async (error) => {
          const shown = await page.evaluate(() => document.getElementById('cboCode').textContent);
          throw new Error(`the dropped roster did not come (the list shows "${shown}"): ${error.message}`);
        });
      assert.equal((await controlState(page, 'cboCode', { entries: true })).entries.length, 2, 'the dropped roster\'s two mechs');
      const player = new Player(page, engine);
      await player.click('cmdSelect');
      await player.pick('cboMData(0)', 0);
      const kept = await keptLance(page);
      assert.deepEqual(kept.rosters, [], 'no roster kept');
      assert.deepEqual(kept.lance.sheets.map((sheet) => sheet.text),
        [keptText([], threeMechs), 'rivetkeeper-sheet 1\nlost roster\n']);

      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), { ...fresh, notice: rosterTooLarge });
      assert.deepEqual(await tabStorage(page), [keptText([], threeMechs), keptText([], threeMechs)]);
      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), fresh, 'said once');
    });
  });
});
