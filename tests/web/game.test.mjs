// A whole game on the real page in each engine, with a player's real mouse
// and keyboard input: pick, lock, damage, fire, hits, Reselect, and a
// second mech that keeps nothing of the first.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { qx4rHits, threeMechs } from './support/roster.mjs';
import { assertHitShown, checkedBoxes, colours, controlState, shownColour } from './support/sheet.mjs';

const allNormal = 'エンジン正常\nジャイロ正常\nセンサー正常';
const numberFields = ['txtWeight', 'txtMP(0)', 'txtMP(1)', 'txtMP(2)', 'txtHeat'];
const counting = (from, to) => Array.from({ length: to - from + 1 }, (_, k) => String(from + k));

async function texts(page, ids) {
  const out = [];
  for (const id of ids) out.push((await controlState(page, id)).text);
  return out;
}

async function slotLines(page) {
  const out = [];
  for (let i = 0; i < 8; ++i) out.push((await controlState(page, `lstBody(${i})`)).lines);
  return out;
}

inEachEngine((engine) => {
  const opened = siteWithRoster(threeMechs, engine);

  test(`a whole game with real input, then a second mech without a trace of the first, in ${engine.title}`, async () => {
    const page = await opened.page();
    const player = new Player(page, engine);
    const blankSlots = await slotLines(page);

    // The roster in both selectors, in file order, the first mech chosen.
    const code = await controlState(page, 'cboCode', { entries: true });
    assert.deepEqual(code.entries, ['QX-4R', 'HM-1', 'ZK-3']);
    assert.deepEqual((await controlState(page, 'cboName', { entries: true })).entries, ['ボルテン', 'ハンマー', 'ゼクト']);
    assert.equal(code.index, 0);
    assert.equal((await controlState(page, 'lblStatus')).text, allNormal);
    assert.equal((await controlState(page, 'cboWeapon(0)')).visible, false, 'bins stay hidden until a sheet');

    // Pick by code: the name follows, there and back.
    await player.pick('cboCode', 2);
    assert.equal((await controlState(page, 'cboName')).text, 'ゼクト');
    await player.pick('cboCode', 0);
    assert.equal((await controlState(page, 'cboName')).text, 'ボルテン');

    // "選択": locked, and the sheet of QX-4R.
    await player.click('cmdSelect');
    assert.equal((await controlState(page, 'cmdSelect')).text, '再選択');
    assert.equal((await controlState(page, 'cboCode')).disabled, true);
    assert.deepEqual(await shownColour(page, 'cboCode'), colours.lightGrey);
    assert.deepEqual(await texts(page, numberFields), ['20', '6', '9', '6', '10']);
    assert.deepEqual((await controlState(page, 'lstWeapon')).lines,
      ['Medium Laser/右腕', 'Long Range Missile20/右胴', 'Hatchet/右腕']);
    assert.equal((await controlState(page, 'lblWeapon(0)')).text, '弾薬：MG/左胴');
    assert.equal((await controlState(page, 'lblWeapon(1)')).text, '弾薬：LRM20/右胴');
    const mgBin = await controlState(page, 'cboWeapon(0)', { entries: true });
    assert.deepEqual(mgBin.entries, counting(0, 100));
    assert.equal(mgBin.index, 100);
    assert.equal((await controlState(page, 'cboWeapon(2)')).visible, false);
    const rightTorso = await controlState(page, 'cboMData(3)', { entries: true });
    assert.deepEqual(rightTorso.entries, [...counting(0, 5), ...counting(1, 6)]);
    assert.equal(rightTorso.index, 11);
    assert.deepEqual(await shownColour(page, 'cboMData(3)'), colours.lightCyan);

    // The right torso takes damage into its structure: the rear follows.
    await player.pick('cboMData(3)', 3);
    assert.equal((await controlState(page, 'cboMData(3)')).text, '3');
    assert.deepEqual(await shownColour(page, 'cboMData(3)'), colours.lightYellow);
    const rear = await controlState(page, 'cboMData(4)');
    assert.equal(rear.index, 3, 'the rear track moves with the front');
    assert.deepEqual(await shownColour(page, 'cboMData(4)'), colours.lightYellow);
    // The head is destroyed.
    await player.pick('cboMData(0)', 0);
    assert.deepEqual(await shownColour(page, 'cboMData(0)'), colours.red);

    // The machine gun bin runs dry.
    await player.pick('cboWeapon(0)', 40);
    assert.equal((await controlState(page, 'cboWeapon(0)')).text, '40');
    await player.pick('cboWeapon(0)', 0);
    assert.deepEqual(await shownColour(page, 'cboWeapon(0)'), colours.red);

    // Critical hits by double-click: engine, gyro, sensors.
    for (const hit of qx4rHits) {
      await player.doubleClick(`lstBody(${hit.list})`, hit.line);
      await assertHitShown(page, hit);
    }
    // The README's picture of the page: a sheet in play on a tablet's screen,
    // as Chromium draws it; another engine's beside it, named after it.
    if (process.env.RK_SCREENSHOT) {
      const path = engine.name === 'chromium' ? process.env.RK_SCREENSHOT : process.env.RK_SCREENSHOT.replace(/(\.png)?$/, `-${engine.name}.png`);
      await page.screenshot({ path });
    }

    // The boxes only show hits.
    await player.click('chkEngine(1)');
    assert.deepEqual(await checkedBoxes(page), qx4rHits.at(-1).boxes);

    // "再選択": unlocked and blank.
    await player.click('cmdSelect');
    assert.equal((await controlState(page, 'cmdSelect')).text, '選択');
    assert.equal((await controlState(page, 'cboCode')).disabled, false);
    assert.deepEqual(await shownColour(page, 'cboCode'), colours.lightCyan);
    assert.deepEqual(await texts(page, numberFields), ['', '', '', '', '']);
    assert.deepEqual((await controlState(page, 'cboMData(3)', { entries: true })).entries, []);
    assert.deepEqual(await slotLines(page), blankSlots);

    // A second mech, picked by name: nothing of the first remains.
    await player.pick('cboName', 1);
    assert.equal((await controlState(page, 'cboCode')).text, 'HM-1');
    await player.click('cmdSelect');
    assert.deepEqual(await texts(page, numberFields), ['65', '4', '6', '0', '10']);
    assert.deepEqual((await controlState(page, 'lstWeapon')).lines, ['PPC/右胴背面']);
    assert.equal((await controlState(page, 'lblWeapon(0)')).text, '弾薬：AC20/胴中央背面');
    assert.deepEqual((await controlState(page, 'cboWeapon(0)', { entries: true })).entries, counting(0, 5));
    assert.equal((await controlState(page, 'cboWeapon(1)')).visible, false);
    assert.deepEqual(await shownColour(page, 'cboWeapon(0)'), [255, 255, 255]);
    for (const track of [0, 3, 4]) {
      assert.deepEqual(await shownColour(page, `cboMData(${track})`), colours.lightCyan, `track ${track}`);
    }
    const slots = await slotLines(page);
    assert.equal(slots.flat().some((line) => line.includes('致命的命中')), false);
    assert.deepEqual(slots[2].slice(0, 3), ['1-1：PPC', '1-2：PPC', '1-3：PPC']);
    assert.deepEqual(await checkedBoxes(page), [0, 0, 0, 0, 0, 0, 0]);
    assert.equal((await controlState(page, 'lblStatus')).text, allNormal);

    // "終了" ends the program: the sheet leaves the page.
    await player.click('cmdEnd');
    assert.equal(await page.$('[id="frmMData"]'), null);
    await page.close();
  });
});
