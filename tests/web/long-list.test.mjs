// A track of more than 512 entries on the page, in each engine, with real input: opened, it
// shows a window of its entries, not all of them; a pick from the window
// takes the entry that option stands for, and the arrow keys then step one
// entry at a time wherever the pick landed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { colours, controlState, shownColour } from './support/sheet.mjs';

// The left leg with 600 structure and 400 armour: its track (facing 10)
// holds "0".."600" and then "1".."400", 1001 entries.
const longLeg = Buffer.from(
  '"LL-1,Longleg,20,6,9,6,10,3,6,5,5,3,3,4,600,6,8,2,6,2,6,2,4,4,6,400,2,1,1"\r\n', 'latin1');
const track = 'cboMData(10)';

const shown = async (page) => (await controlState(page, track)).text;

inEachEngine((engine) => {
  const opened = siteWithRoster(longLeg, engine);

  test(`a long track opens on a window of its entries, and every pick and arrow key lands on its own entry, in ${engine.title}`,
    { timeout: 60000 }, async () => {
      const page = await opened.page();
      const player = new Player(page, engine);
      await player.click('cmdSelect');
      assert.equal(await shown(page), '400', 'a fresh track shows its full armour');

      const entries = (await controlState(page, track)).entries;
      assert.ok(entries.length > 1 && entries.length < 600, `the open list holds ${entries.length} options`);
      assert.equal(entries[0], '0', 'the destroyed entry is always at hand');
      assert.deepEqual(entries.slice(-3), ['398', '399', '400'], 'the entries beside the selected one');

      // Home and Return in the open list: the first option, entry 0.
      const select = await player.element(track);
      await player.clickOn(select);
      await page.keyboard.press('Home');
      await page.keyboard.press('Enter');
      assert.equal(await shown(page), '0');
      assert.deepEqual(await shownColour(page, track), colours.red, 'entry 0 marks the location destroyed');

      // Down from 0 with the list closed: 1, 2, ... each a structure entry
      // at its own position; a window that stayed where it was would skip.
      for (const expected of ['1', '2', '3', '4', '5', '6']) {
        await page.keyboard.press('ArrowDown');
        assert.equal(await shown(page), expected);
      }
      assert.deepEqual(await shownColour(page, track), colours.lightYellow);

      // End and Return: the last option stands for the last entry, whatever
      // its place in the window.
      await player.clickOn(select);
      await page.keyboard.press('End');
      await page.keyboard.press('Enter');
      assert.equal(await shown(page), '400');
      await page.close();
    });
});
