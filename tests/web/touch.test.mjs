// The page by touch, in the engines that take touch input as touch
// (Chromium and Firefox; WebKitGTK's driver plays it as a mouse): on a phone
// upright and on its side, and on a tablet, a whole game by taps, and every
// target a finger acts on measured, none under 44×44 CSS px; a tap on the
// sheet only opens a panel, a tap outside it changes nothing, a double tap
// in it marks one hit; a tablet's game kept over a reload; what a screen
// reader finds of the panels, and the keys in them; the sheet laid out as
// without touch, pinch-zoom allowed; a weapons list of 30,000 lines in its
// panel.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { inEachEngine, openPage, reloadPage, siteWithRoster } from './support/browser.mjs';
import { testSite } from './support/build.mjs';
import { Player } from './support/player.mjs';
import { plainLine, qx4rHits, threeMechs } from './support/roster.mjs';
import { assertHitShown, checkedBoxes, colours, controlState, hitBoxIds, shownColour, wholeSheet } from './support/sheet.mjs';
import { serveFolder } from './support/server.mjs';
import { openPanel, panelTargets, TouchPlayer } from './support/touch.mjs';

const screens = [
  { what: 'a phone upright', width: 390, height: 844 },
  { what: 'a phone on its side', width: 844, height: 390 },
  { what: 'a tablet', width: 1024, height: 768 },
];
const touchScreen = (screen) => ({ width: screen.width, height: screen.height, hasTouch: true, isMobile: true });
const phone = touchScreen(screens[0]);

const slotLists = Array.from({ length: 8 }, (_, i) => `lstBody(${i})`);
const tracks = Array.from({ length: 11 }, (_, i) => `cboMData(${i})`);

// Everything a player's action could change, read in one go: the chosen
// entries, as the faces show them, the lines drawn
// and the one drawn selected, the boxes, the captions, and how often the
// live region was given a text.
function sheetState(page) {
  return page.evaluate((boxes) => {
    const state = {};
    for (const element of document.querySelectorAll('#frmMData .rk-control')) {
      if (element.getAttribute('role') === 'combobox') {
        state[element.id] = element.textContent;
      } else if (element.getAttribute('role') === 'listbox') {
        const lines = [...element.querySelectorAll('[role="option"]')].filter((line) => !line.hidden);
        state[element.id] = [lines.findIndex((line) => line.getAttribute('aria-selected') === 'true'),
          ...lines.map((line) => `${line.id} ${line.textContent}`)];
      } else if (element.tagName === 'BUTTON') {
        state[element.id] = element.textContent;
      }
    }
    for (const id of boxes) state[id] = document.getElementById(id).checked;
    state.status = document.getElementById('lblStatus').textContent;
    state.spoken = String(window.rkTest.asked);
    return state;
  }, hitBoxIds);
}

const focusedId = (page) => page.evaluate(() => document.activeElement?.id || '');

// A roster whose weapons list is longer than a panel draws to scale: 30,000
// lines of 44 px are 1.32 million px.
const kLongList = 30000;
const weapons = [[1, 'Small Laser/'], [2, 'Medium Laser/'], [9, 'Flamer/']];
const facings = ['頭部', '胴中央', '胴中央背面', '右胴', '右胴背面', '左胴', '左胴背面', '右腕', '左腕', '右脚', '左脚'];
const longItems = Array.from({ length: kLongList }, (_, i) => [weapons[i % 3], i % 11]);
const longLines = longItems.map(([[, text], facing]) => text + facings[facing]);
const longRoster = Buffer.from(
  `"LW-1,Longlist,20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,${longItems.map(([[code], facing]) => `${code},1,${facing}`).join(',')}"\r\n` +
  plainLine('PL-1', 'Plain'), 'utf8');

inEachEngine((engine) => {
  if (!engine.touch) return;
  const opened = siteWithRoster(threeMechs, engine);
  // The long roster and one with a bad line, on sites of their own, in the
  // same browser.
  let longSite;
  let badSite;
  before(async () => {
    longSite = await serveFolder(testSite, { 'KOVA.txt': longRoster });
    badSite = await serveFolder(testSite, { 'KOVA.txt': Buffer.from(plainLine('PL-1', 'Plain') + '"short,line"\r\n') });
  });
  after(async () => {
    await longSite?.close();
    await badSite?.close();
  });

  // Opens the panel of each control in turn with a tap and measures its
  // targets, then closes it with Escape; answers the targets measured.
  // With RK_TOUCH_SHOTS=folder, a picture of each panel of `shots` there.
  async function measurePanels(page, player, ids, where, shots = []) {
    const measured = [];
    for (const id of ids) {
      const panel = await player.tapToOpen(await player.element(id));
      assert.ok(panel, `${where}: a tap on ${id} opens its panel`);
      if (process.env.RK_TOUCH_SHOTS && shots.includes(id)) {
        const size = await page.evaluate(() => `${window.innerWidth}x${window.innerHeight}`);
        await page.screenshot({ path: join(process.env.RK_TOUCH_SHOTS, `${engine.name}-${size}-${id}.png`) });
      }
      const found = await panelTargets(page);
      assert.ok(found.inside, `${where}: the panel of ${id} is inside the viewport`);
      assert.ok(found.targets.length >= 2, `${where}: the panel of ${id} has targets`);
      for (const target of found.targets) measured.push({ ...target, panel: id });
      await page.keyboard.press('Escape');
      assert.equal(await openPanel(page), null, `${where}: Escape closes the panel of ${id}`);
    }
    return measured;
  }

  for (const screen of screens) {
    test(`a whole game by taps on ${screen.what} (${screen.width}×${screen.height}), every target of every panel at least 44×44 CSS px, in ${engine.title}`,
      { timeout: 240000 }, async () => {
        const page = await opened.page(touchScreen(screen));
        const player = new TouchPlayer(page, engine);
        const where = `${screen.what}, ${engine.title}`;

        // Every panel a player meets: the selectors' and 選択's before the
        // sheet, every track's, bin's, list's and button's with it.
        const measured = await measurePanels(page, player, ['cboCode', 'cboName', 'cmdSelect'], where);
        await player.click('cmdSelect');
        assert.equal((await controlState(page, 'cmdSelect')).text, '再選択');
        const untouched = await sheetState(page);
        const shownBins = [];
        for (let i = 0; i < 6; ++i) if ((await controlState(page, `cboWeapon(${i})`)).visible) shownBins.push(`cboWeapon(${i})`);
        assert.deepEqual(shownBins, ['cboWeapon(0)', 'cboWeapon(1)']);
        measured.push(...await measurePanels(page, player,
          [...tracks, ...shownBins, ...slotLists, 'lstWeapon', 'cmdSelect', 'cmdEnd'], where,
          ['cboMData(3)', 'lstBody(1)', 'lstWeapon', 'cmdSelect']));
        assert.deepEqual(await sheetState(page), untouched, `${where}: opening and closing the panels changed nothing`);
        const small = measured.filter((t) => t.width < 44 || t.height < 44);
        assert.deepEqual(small, [], `${where}: targets under 44×44 CSS px`);
        const smallest = (key) => measured.reduce((a, b) => (b[key] < a[key] ? b : a));
        const [narrowest, lowest] = [smallest('width'), smallest('height')];
        console.log(`${where}: ${measured.length} targets in ${new Set(measured.map((t) => t.panel)).size} panels; ` +
          `narrowest ${narrowest.width.toFixed(1)} px (${narrowest.what} of ${narrowest.panel}), ` +
          `lowest ${lowest.height.toFixed(1)} px (${lowest.what} of ${lowest.panel})`);

        // The locked selectors open nothing and change nothing.
        const locked = (await controlState(page, 'cboCode')).text;
        assert.equal(await player.tapToOpen(await player.element('cboCode')), null, 'a locked selector opens no panel');
        assert.equal((await controlState(page, 'cboCode')).text, locked);

        // Re-select, and play the game: pick by code, the name follows.
        await player.click('cmdSelect');
        assert.equal((await controlState(page, 'cmdSelect')).text, '選択');
        await player.pick('cboCode', 2);
        assert.equal((await controlState(page, 'cboName')).text, 'ゼクト');
        await player.pick('cboCode', 0);
        assert.equal((await controlState(page, 'cboName')).text, 'ボルテン');
        await player.click('cmdSelect');
        assert.equal((await controlState(page, 'cmdSelect')).text, '再選択');
        assert.equal((await controlState(page, 'cboCode')).disabled, true);

        // A torso's structure is hit: the rear track follows.
        await player.pick('cboMData(3)', 3);
        assert.equal((await controlState(page, 'cboMData(3)')).text, '3');
        assert.deepEqual(await shownColour(page, 'cboMData(3)'), colours.lightYellow);
        assert.equal((await controlState(page, 'cboMData(4)')).index, 3, 'the rear track moves with the front');
        // The machine gun bin runs dry, from 100 rounds.
        await player.pick('cboWeapon(0)', 0);
        assert.equal((await controlState(page, 'cboWeapon(0)')).text, '0');
        assert.deepEqual(await shownColour(page, 'cboWeapon(0)'), colours.red);

        // Three hits, each a tap on the line and a double tap in its panel.
        for (const hit of qx4rHits) {
          await player.doubleClick(`lstBody(${hit.list})`, hit.line);
          await assertHitShown(page, hit);
          assert.equal(await openPanel(page), null, 'the panel closes on the hit');
        }
        if (process.env.RK_TOUCH_SHOTS) {
          await page.screenshot({ path: join(process.env.RK_TOUCH_SHOTS, `${engine.name}-${screen.width}x${screen.height}-game.png`) });
        }

        // "再選択": blank again; "終了": the sheet leaves the page.
        await player.click('cmdSelect');
        assert.equal((await controlState(page, 'cmdSelect')).text, '選択');
        assert.deepEqual((await controlState(page, 'cboMData(3)', { entries: true })).entries, []);
        assert.deepEqual(await checkedBoxes(page), [0, 0, 0, 0, 0, 0, 0]);
        await player.click('cmdEnd');
        assert.equal(await page.$('[id="frmMData"]'), null);
        await page.close();
      });
  }

  test(`a tap on a slot line changes nothing, a tap outside its panel changes nothing, and a double tap there marks one hit, in ${engine.title}`,
    { timeout: 120000 }, async () => {
      const page = await opened.page(phone);
      const player = new TouchPlayer(page, engine);
      await player.click('cmdSelect');
      player.announced.length = 0;
      const before = await sheetState(page);
      const line = await player.element('[id="lstBody(1)-0"]');

      // One tap on the line opens its panel, and only that.
      let panel = await player.tapToOpen(line);
      assert.equal(panel?.kind, 'dialog', 'a tap on a slot line opens its panel');
      assert.deepEqual(await sheetState(page), before, 'one tap on a slot line changes no line and marks nothing');
      await player.tapOutside();
      assert.equal(await openPanel(page), null, 'a tap outside closes the panel');
      assert.deepEqual(await sheetState(page), before, 'a tap outside changes nothing');
      assert.equal(await focusedId(page), 'lstBody(1)', 'the focus is back on the list');

      // A double tap on the sheet's line, as a mouse's double-click: the
      // first tap opens the panel, the second is part of that gesture.
      const box = await line.boundingBox();
      await player.tap(box);
      await player.tap(box);
      player.openedAt = Date.now();
      panel = await openPanel(page);
      assert.equal(panel?.kind, 'dialog');
      assert.deepEqual(await sheetState(page), before, 'a double tap on the sheet only opens the panel');

      // In the panel: one tap selects, the second marks the hit.
      await player.settle();
      const row = await player.rowInSight(panel, 0);
      await player.tap(row);
      let list = await controlState(page, 'lstBody(1)');
      assert.equal(list.lines[0], '1-1：エンジン', 'one tap only selects');
      assert.equal(list.selected, 0);
      assert.notEqual(await openPanel(page), null, 'the panel stays for the second tap');
      await player.tap(row);
      list = await controlState(page, 'lstBody(1)');
      assert.equal(list.lines[0], '1-1：致命的命中');
      assert.equal((await controlState(page, 'chkEngine(0)')).checked, true);
      assert.equal((await controlState(page, 'chkEngine(1)')).checked, false, 'one double tap is one hit');
      const after = await sheetState(page);
      assert.deepEqual(Object.keys(after).filter((id) => JSON.stringify(after[id]) !== JSON.stringify(before[id])).sort(),
        ['chkEngine(0)', 'lstBody(1)', 'spoken', 'status'], 'the hit changed its line, its box, the status, and was heard');
      await player.listen();
      assert.deepEqual(player.announced, ['1-1：致命的命中 熱＋5点 ジャイロ正常 センサー正常']);

      // A button: a tap outside its panel presses nothing, nor does a second
      // quick tap on the sheet's button, nor its close button.
      const reselect = await player.element('cmdSelect');
      for (const close of ['outside', 'quick tap', 'close button']) {
        if (close === 'quick tap') {
          const at = await reselect.boundingBox();
          await player.tap(at);
          await player.tap(at);
          player.openedAt = Date.now();
        } else {
          await player.tapToOpen(reselect);
        }
        panel = await openPanel(page);
        assert.equal(panel?.kind, 'dialog', `${close}: a tap on 再選択 opens its panel`);
        assert.equal(await page.$eval(`[id="${panel.dialog}-action"]`, (e) => e.textContent), '再選択');
        if (close === 'close button') {
          await player.settle();
          await player.tap(await player.element(`${panel.dialog}-close`));
        } else {
          await player.tapOutside();
        }
        assert.equal(await openPanel(page), null, `${close}: the panel closes`);
        assert.deepEqual(await sheetState(page), after, `${close}: nothing pressed`);
        assert.equal(await focusedId(page), 'cmdSelect');
      }
      await page.close();
    });

  // A tablet's game goes on over a reload (reload.test.mjs has the rest):
  // what the panels send the program is kept as a mouse's is, and played
  // again, quietly, into the same sheet.
  test(`a game by taps on a tablet comes back whole over a reload, and goes on by taps, in ${engine.title}`,
    { timeout: 120000 }, async () => {
      const page = await opened.page(touchScreen(screens[2]));
      const player = new TouchPlayer(page, engine);
      await player.pick('cboCode', 2);
      await player.click('cmdSelect');
      await player.pick('cboMData(3)', 3);
      await player.pick('cboWeapon(0)', 0);
      await player.doubleClick('lstBody(1)', 0);
      const played = await wholeSheet(page);
      assert.deepEqual([played.controls.cmdSelect.text, played.controls['cboMData(4)'].index,
        played.controls['lstBody(1)'].lines[0]], ['再選択', 3, '1-1：致命的命中']);

      await reloadPage(page);
      assert.equal(await openPanel(page), null, 'no panel opens on the reload');
      assert.deepEqual(await wholeSheet(page), played);
      assert.equal(await page.evaluate(() => window.rkTest.asked), 0, 'nothing said');

      const again = new TouchPlayer(page, engine);
      await again.doubleClick('lstBody(1)', 3);
      const later = await wholeSheet(page);
      assert.equal(later.controls['lstBody(1)'].lines[3], '1-4：致命的命中');
      await reloadPage(page);
      assert.deepEqual(await wholeSheet(page), later);
      await page.close();
    });

  test(`a screen reader finds each panel as a named modal dialog with the focus in it, and the keys act there, in ${engine.title}`,
    { timeout: 120000 }, async () => {
      const page = await opened.page(touchScreen(screens[2]));
      const player = new TouchPlayer(page, engine);
      await player.click('cmdSelect');
      assert.deepEqual(player.announced.splice(0), ['再選択'], 'the button pressed in its panel speaks its new caption');

      let panel = await player.tapToOpen(await player.element('[id="lstBody(1)-2"]'));
      const dialog = await page.$eval(`[id="${panel.dialog}"]`, (e) => ({
        modal: e.matches(':modal'), inWindow: document.getElementById('frmMData').contains(e),
        role: e.getAttribute('role') || e.tagName.toLowerCase(),
        rows: e.querySelectorAll('[role="option"]:not([hidden])').length,
        sizes: [...new Set([...e.querySelectorAll('[role="option"]:not([hidden])')].map((o) => o.getAttribute('aria-setsize')))],
      }));
      assert.deepEqual(dialog, { modal: true, inWindow: false, role: 'dialog', rows: 12, sizes: ['12'] });
      assert.equal(await player.spokenName(panel.dialog), '胴中央', 'the dialog is named by its list');
      assert.equal(await player.spokenName(panel.scroller), '胴中央', 'and so is its list');
      assert.equal(await focusedId(page), panel.scroller, 'the focus is on its list');
      const active = () => page.$eval(`[id="${panel.scroller}"]`, (e) => e.getAttribute('aria-activedescendant'));
      assert.equal(await active(), `${panel.scroller}-2`, 'on the line tapped');
      const found = await page.$$(`::-p-aria([role="dialog"][name="胴中央"])`);
      assert.equal(found.length, 1, 'found by its role and name');

      // The keys: the arrows select as on the sheet's list, Return marks.
      await page.keyboard.press('ArrowDown');
      assert.equal(await active(), `${panel.scroller}-3`);
      assert.equal((await controlState(page, 'lstBody(1)')).selected, 3, 'the arrow selects the line');
      await page.keyboard.press('Enter');
      assert.equal(await openPanel(page), null, 'Return closes the panel');
      assert.equal((await controlState(page, 'lstBody(1)')).lines[3], '1-4：致命的命中');
      assert.equal(await focusedId(page), 'lstBody(1)', 'the focus is back on the list');
      await player.listen();
      assert.deepEqual(player.announced, ['1-4：致命的命中 エンジン正常 操縦ロール＋3 センサー正常']);

      // A button's panel is named by its caption, with the focus on the
      // button that changes nothing; Escape closes it.
      panel = await player.tapToOpen(await player.element('cmdEnd'));
      assert.equal(await player.spokenName(panel.dialog), '終了');
      assert.equal(await focusedId(page), `${panel.dialog}-close`);
      assert.equal(await player.spokenName(`${panel.dialog}-close`), '閉じる');
      await page.keyboard.press('Escape');
      assert.equal(await openPanel(page), null);
      assert.equal(await focusedId(page), 'cmdEnd');
      assert.notEqual(await page.$('[id="frmMData"]'), null, 'Escape ended nothing');

      // With a mouse or the keys nothing changes: they act on the sheet at once.
      const mouse = new Player(page, engine);
      await mouse.doubleClick('lstBody(0)', 1);
      assert.equal(await openPanel(page), null, 'a double-click opens no panel');
      assert.equal((await controlState(page, 'lstBody(0)')).lines[1], '2：致命的命中');
      await (await player.element('cmdSelect')).focus();
      await page.keyboard.press(' ');
      assert.equal(await openPanel(page), null, 'Space opens no panel');
      assert.equal((await controlState(page, 'cmdSelect')).text, '選択');
      await page.close();
    });

  // Where the page's pointer is coarse (Chromium's emulated phone) its OK is
  // a finger's target; elsewhere (Firefox's emulated phone reports a fine
  // pointer) it is as for a mouse.
  test(`a stop message's OK closes it by a tap, a finger's target where the pointer is coarse, in ${engine.title}`, async () => {
    const page = await openPage(opened.browser, badSite.url, phone);
    const player = new TouchPlayer(page, engine);
    const ok = await page.$eval('#rk-message-ok', (e) => {
      const r = e.getBoundingClientRect();
      return { width: r.width, height: r.height, coarse: matchMedia('(pointer: coarse)').matches };
    });
    console.log(`${engine.title}: the page's pointer is ${ok.coarse ? 'coarse' : 'fine'}; OK is ${ok.width}×${ok.height} px`);
    if (ok.coarse) assert.ok(ok.width >= 44 && ok.height >= 44, `OK is ${ok.width}×${ok.height} px`);
    else assert.equal(ok.height, 23, 'OK as for a mouse');
    const seen = await player.closeMessages();
    assert.equal(seen.length, 1, 'one message, closed by a tap');
    assert.match(seen[0], /^メックデータファイルに読み込めない行があります。/);
    assert.match(seen[0], /2 行目：/);
    assert.equal(await page.evaluate(() => document.getElementById('rk-message').open), false);
    await page.close();
  });

  test(`by touch the sheet keeps its layout, and pinch-zoom stays allowed, in ${engine.title}`, async () => {
    const layout = async (options) => {
      const page = await opened.page(options);
      await new Player(page, engine).click('cmdSelect');
      const boxes = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#frmMData .rk-control')]
        .map((e) => {
          const r = e.getBoundingClientRect();
          return [e.id, [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 10) / 10)];
        })));
      const zoom = await page.evaluate(() => ({
        viewport: document.querySelector('meta[name="viewport"]').content,
        actions: [...new Set([document.documentElement, document.body, ...document.querySelectorAll('#frmMData, #frmMData .rk-control')]
          .map((e) => getComputedStyle(e).touchAction))].sort(),
      }));
      await page.close();
      return { boxes, zoom };
    };
    const byTouch = await layout(phone);
    const byMouse = await layout({ width: phone.width, height: phone.height });
    assert.deepEqual(byTouch.boxes, byMouse.boxes, 'every control where it is without touch');
    assert.ok(Object.keys(byTouch.boxes).length > 80, 'every control compared');
    assert.doesNotMatch(byTouch.zoom.viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/i, 'the viewport lets the player zoom');
    for (const action of byTouch.zoom.actions) {
      assert.ok(['auto', 'manipulation'].includes(action) || action.includes('pinch-zoom'), `touch-action ${action} allows pinch-zoom`);
    }
  });

  test(`a weapons list of ${kLongList} lines in its panel: only rows in view drawn, its ends reached, a tap selects and a double tap activates the line, in ${engine.title}`,
    { timeout: 180000 }, async () => {
      const page = await openPage(opened.browser, longSite.url, phone);
      const player = new TouchPlayer(page, engine);
      await player.click('cmdSelect');
      assert.equal((await controlState(page, 'lstWeapon')).count, kLongList);
      const panel = await player.tapToOpen(await player.element('[id="lstWeapon-0"]'));
      assert.equal(panel?.kind, 'dialog');
      const drawn = () => page.$eval(`[id="${panel.scroller}"]`, (e) => {
        const view = e.getBoundingClientRect();
        const rows = [...e.querySelectorAll('[role="option"]')].filter((o) => !o.hidden);
        const seen = rows.map((o) => ({ o, r: o.getBoundingClientRect() }))
          .filter(({ r }) => r.top >= view.top + e.clientTop - 0.5 && r.bottom <= view.top + e.clientTop + e.clientHeight + 0.5)
          .sort((a, b) => a.r.top - b.r.top);
        return {
          rows: rows.length, first: seen[0]?.o.id, texts: seen.map(({ o }) => o.textContent),
          places: seen.map(({ o }) => Number(o.getAttribute('aria-posinset'))),
          sizes: [...new Set(rows.map((o) => o.getAttribute('aria-setsize')))],
          height: e.scrollHeight,
          current: e.getAttribute('aria-activedescendant'),
        };
      });
      let shown = await drawn();
      assert.equal(shown.first, `${panel.scroller}-0`);
      assert.deepEqual(shown.texts, longLines.slice(0, shown.texts.length));
      assert.ok(shown.texts.length >= 3, `${shown.texts.length} rows in view`);
      assert.ok(shown.rows < 60, `${shown.rows} rows exist`);
      assert.deepEqual(shown.sizes, [String(kLongList)]);
      assert.ok(shown.height <= 1000000, `the list is ${shown.height} px tall, drawn in proportion`);

      // End: the last line, whole in view, named for a screen reader.
      await page.keyboard.press('End');
      shown = await drawn();
      assert.equal(shown.current, `${panel.scroller}-${kLongList - 1}`);
      assert.equal(shown.texts.at(-1), longLines[kLongList - 1]);
      assert.deepEqual(shown.places.slice(-3), [kLongList - 2, kLongList - 1, kLongList]);
      assert.equal((await controlState(page, 'lstWeapon')).selected, kLongList - 1, 'the key selects the line');

      // Home, and back to the end; then a few rows up by scrolling, and a
      // double tap there.
      await page.keyboard.press('Home');
      assert.equal((await drawn()).first, `${panel.scroller}-0`);
      assert.deepEqual((await drawn()).texts, longLines.slice(0, shown.texts.length));
      await page.keyboard.press('End');
      const middle = kLongList - 40;
      const row = await player.rowInSight(panel, middle);
      await player.settle();
      assert.equal((await drawn()).texts.includes(longLines[middle]), true);
      assert.ok(row.height >= 44);
      await player.tap(row);
      // Only the selection is read between the taps: all 30,000 lines would
      // take longer than a double tap's time on a busy machine.
      assert.equal(await page.$eval('[id="lstWeapon"]', (e) => Number(e.querySelector('[aria-selected="true"]')?.id.slice(e.id.length + 1) ?? -1)), middle, 'a tap selects the line');
      await player.tap(row);
      assert.equal(await openPanel(page), null, 'a double tap activates the line and closes the panel');
      const list = await controlState(page, 'lstWeapon');
      assert.equal(list.selected, middle);
      assert.equal(await page.$eval(`[id="lstWeapon-${middle}"]`, (e) => e.textContent), longLines[middle],
        'the weapons list answers nothing more');
      await page.close();
    });
});
