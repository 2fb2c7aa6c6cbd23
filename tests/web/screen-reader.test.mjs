// What a screen reader meets on the page besides the keyboard game's steps
// (keyboard.test.mjs), in each engine: a text the live region says again,
// an empty list, and the notice the page shows once the program has ended.
// Orca hears each of them only through what the page changes in the tree.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { threeMechs } from './support/roster.mjs';

inEachEngine((engine) => {
  const opened = siteWithRoster(threeMechs, engine);

  // The region's text each time it changed, a text set again as it stood
  // being no change: Chromium tells a screen reader nothing of that one.
  async function watchRegion(page) {
    await page.evaluate(() => {
      window.rkRegionTexts = [];
      new MutationObserver(() => {
        const texts = window.rkRegionTexts;
        const text = document.getElementById('rk-announcer')?.textContent;
        if (texts[texts.length - 1] !== text) texts.push(text);
      }).observe(document.getElementById('frmMData'), { childList: true, characterData: true, subtree: true });
    });
  }

  test(`the live region says a text again by changing again, in ${engine.title}`, async () => {
    const page = await opened.page();
    const player = new Player(page, engine);
    await player.click('cmdSelect');
    await watchRegion(page);
    // Return on the same slot line twice: the hit, then the same hit heard again.
    await player.pressReturn('lstBody(0)', 1);
    await player.pressReturn('lstBody(0)', 1);
    const [first, again] = player.announced.slice(-2);
    assert.equal(again, first, 'the same text both times');
    const texts = await page.evaluate(() => window.rkRegionTexts);
    assert.equal(texts.filter((text) => text === first).length, 2, `the region's texts: ${JSON.stringify(texts)}`);
    await page.close();
  });

  // 選択 and 再選択 change many drop-down lists at once, which the page does
  // with their run off the page: the run comes back where it stood, and
  // the keyboard stays where it was.
  test(`after 選択 and 再選択 the window reads in the order it read at load, with the keyboard on the button, in ${engine.title}`, async () => {
    const page = await opened.page();
    const player = new Player(page, engine);
    const reading = () => page.$eval('[id="frmMData"]', (window) => [...window.querySelectorAll('.rk-control')].map((control) => control.id));
    const atLoad = await reading();
    await page.$eval('[id="cmdSelect"]', (button) => button.focus());
    for (const caption of ['選択', '再選択']) {
      await page.keyboard.press(' ');
      await player.listen();
      assert.deepEqual(await reading(), atLoad, `after ${caption}`);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'cmdSelect', `the keyboard after ${caption}`);
    }
    await page.close();
  });

  // Orca counts a focused list's lines from its first child, and with no
  // child it says nothing of the list at all.
  test(`an empty list holds one group and no line; its lines take the group's place, in ${engine.title}`, async () => {
    const page = await opened.page();
    const children = () => page.$eval('[id="lstWeapon"]', (list) => [...list.children].map((child) => child.getAttribute('role')));
    assert.deepEqual(await children(), ['group'], 'before 選択');
    await new Player(page, engine).click('cmdSelect');
    const lines = await children();
    assert.ok(lines.length > 0 && lines.every((role) => role === 'option'), `after 選択: ${lines}`);
    await page.close();
  });

  // A screen reader reviews the window the keyboard is in, the innermost
  // one: the page's own, not the browser's frame around it (whose
  // children Orca holds as they were before the page came, in Chromium).
  test(`the window is a dialog named with its title, in ${engine.title}`, async () => {
    const page = await opened.page();
    const player = new Player(page, engine);
    assert.equal(await page.$eval('[id="frmMData"]', (window) => window.getAttribute('role')), 'dialog');
    if (engine.names === 'tree') assert.equal((await player.node('frmMData')).role, 'dialog');
    assert.equal(await player.spokenName('frmMData'), 'Stompfield Rivetkeeper Ver.1.04');
    await page.close();
  });

  // Orca says nothing of a plain text that takes the keyboard.
  test(`the notice that the program has ended takes the keyboard, as a dialog named with its text, in ${engine.title}`, async () => {
    const page = await opened.page();
    const player = new Player(page, engine);
    await player.click('cmdEnd');
    const text = '終了しました。ページを読み込み直すと、もう一度始まります。';
    const focused = await page.evaluate(() => ({
      id: document.activeElement?.id, role: document.activeElement?.getAttribute('role'),
      shown: document.activeElement?.getBoundingClientRect().height > 0,
    }));
    assert.deepEqual(focused, { id: 'rk-ended', role: 'dialog', shown: true });
    assert.equal(await player.spokenName('rk-ended'), text);
    await page.close();
  });
});
