// The sheet looks the same in each engine: the system colours are the
// page's own, not the engine's, in the window, its buttons and lists and
// the drop-down lists' popups; every drop-down list shows its entry whole;
// and outside Chromium, the text of the lists and buttons stands where
// Chromium puts it (at scale 1, where a pixel on the screen is a pixel of
// the layout).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { engineList, inEachEngine, openPage, siteWithRoster } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { threeMechs } from './support/roster.mjs';
import { inkMiddle, shownColour, systemColours } from './support/sheet.mjs';

const buttons = ['cmdSelect', 'cmdEnd'];
const dropDowns = ['cboCode', 'cboName', ...Array.from({ length: 11 }, (_, k) => `cboMData(${k})`), 'cboWeapon(0)', 'cboWeapon(1)'];

// A square of the window with no control over it.
async function bareWindow(page) {
  return page.evaluate(() => {
    const window = document.getElementById('frmMData');
    const box = window.getBoundingClientRect();
    for (let y = box.bottom - 20; y > box.top; y -= 10) {
      for (let x = box.left + 4; x < box.right - 16; x += 10) {
        const corners = [[x, y], [x + 12, y], [x, y + 12], [x + 12, y + 12], [x + 6, y + 6]];
        if (corners.every(([cx, cy]) => document.elementFromPoint(cx, cy) === window)) {
          const spot = document.createElement('div');
          spot.id = 'rk-test-bare';
          spot.style.cssText = `position:fixed;left:${x}px;top:${y}px;width:12px;height:12px;pointer-events:none`;
          document.body.appendChild(spot);
          return 'rk-test-bare';
        }
      }
    }
    return null;
  });
}

inEachEngine((engine) => {
  const opened = siteWithRoster(threeMechs, engine);

  test(`the window, its buttons, lists and popups paint the page's own system colours, in ${engine.title}`, async () => {
    const page = await opened.page({ width: 642, height: 634 });
    const player = new Player(page, engine);
    await player.click('cmdSelect');
    const bare = await bareWindow(page);
    assert.ok(bare, 'some of the window shows no control');
    assert.deepEqual(await shownColour(page, bare), systemColours.buttonFace, 'the window background');
    assert.deepEqual(await shownColour(page, 'cmdSelect'), systemColours.buttonFace, 'a button face');
    assert.deepEqual(await shownColour(page, 'lstWeapon'), systemColours.windowBackground, 'a list box');
    assert.deepEqual(await shownColour(page, 'cboWeapon(0)'), systemColours.windowBackground, 'a counter with rounds left');

    // A line the mouse selected, and an open list's current option.
    await (await page.$('[id="lstWeapon-0"]')).click();
    assert.deepEqual(await shownColour(page, 'lstWeapon-0'), systemColours.highlight, 'a selected line');
    await (await page.$('[id="cboWeapon(1)"]')).click();
    assert.deepEqual(await shownColour(page, 'cboWeapon(1)-list-12'), systemColours.highlight, "the open list's current option");
    assert.deepEqual(await shownColour(page, 'cboWeapon(1)-list-10'), systemColours.windowBackground, "the open list's other options");
    await page.keyboard.press('Escape');
    await page.close();
  });

  test(`every drop-down list shows its entry whole, in ${engine.title}`, async () => {
    const page = await opened.page({ width: 642, height: 634 });
    await new Player(page, engine).click('cmdSelect');
    const cut = await page.evaluate((ids) => ids.filter((id) => {
      const value = document.getElementById(id).firstElementChild;
      return !value.textContent || value.scrollWidth > value.clientWidth;
    }), dropDowns);
    assert.deepEqual(cut, [], 'entries cut off or not shown');
    await page.close();
  });

  // Chromium is where the text stands: another engine is measured against it.
  if (engine.name !== 'chromium') {
    const reference = { browser: null, middles: null };
    before(async () => {
      reference.browser = await engineList.chromium.launch();
    });
    after(async () => { await reference.browser?.close(); });

    test(`the text of the lists and buttons stands where Chromium puts it, in ${engine.title}`, async (t) => {
      const where = async (page, pageEngine) => {
        await new Player(page, pageEngine).click('cmdSelect');
        const middles = {};
        // A drop-down's arrow, at its right, is no text.
        for (const id of dropDowns) middles[id] = await inkMiddle(page, id, { right: 14 });
        for (const id of buttons) middles[id] = await inkMiddle(page, id);
        return middles;
      };
      const chromiumPage = await openPage(reference.browser, opened.site.url, { width: 642, height: 634 });
      const inChromium = await where(chromiumPage, engineList.chromium);
      await chromiumPage.close();
      const page = await opened.page({ width: 642, height: 634 });
      const here = await where(page, engine);
      let farthest = 0;
      for (const id of [...dropDowns, ...buttons]) {
        assert.ok(here[id] !== null && inChromium[id] !== null, `${id} shows its text`);
        const apart = here[id] - inChromium[id];
        if (Math.abs(apart) > Math.abs(farthest)) farthest = apart;
        assert.ok(Math.abs(apart) <= 0.75,
          `${id}: the text's middle stands ${here[id].toFixed(2)} px down, in Chromium ${inChromium[id].toFixed(2)} px`);
      }
      t.diagnostic(`the text stands at most ${farthest.toFixed(2)} px from where Chromium puts it`);
      await page.close();
    });
  }
});
