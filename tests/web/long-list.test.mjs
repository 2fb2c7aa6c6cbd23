// The longest track a roster can make, on the page in each engine, with
// real input: opened, it is one list of all its 65535 entries; the wheel
// takes it from one end to the other, the mouse picks any entry there, the
// arrow keys step one entry from wherever the pick landed, and the list
// asks the program for the texts it draws, never for all of them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { colours, controlState, shownColour } from './support/sheet.mjs';

// The left leg with 32767 structure and 32767 armour: its track (facing 10)
// holds "0".."32767" and then "1".."32767", 65535 entries.
const longLeg = Buffer.from(
  '"LL-1,Longleg,20,6,9,6,10,3,6,5,5,3,3,4,32767,6,8,2,6,2,6,2,4,4,6,32767,2,1,1"\r\n', 'latin1');
const track = 'cboMData(10)';
const entryText = (index) => String(index <= 32767 ? index : index - 32767);

// How many texts the page's lists asked the program for since the last call.
function countTextsAsked(page) {
  return page.evaluate(() => {
    const asked = window.rkTest.textsAsked;
    window.rkTest.textsAsked = 0;
    return asked;
  });
}

inEachEngine((engine) => {
  const opened = siteWithRoster(longLeg, engine);

  test(`a track of 65535 entries opens on all of them, the mouse and keys land on every entry asked, and the list asks the program only for the texts it draws, in ${engine.title}`,
    { timeout: 120000 }, async () => {
      const page = await opened.page();
      const player = new Player(page, engine);
      await countTextsAsked(page);
      await player.click('cmdSelect');
      const built = await controlState(page, track);
      assert.deepEqual([built.index, built.text], [65534, '32767'], 'a fresh track shows its full armour');
      assert.equal(built.count, 65535, 'as many entries as a screen reader is told');
      await countTextsAsked(page);

      // Down to the bottom of the structure, then far into the armour, and
      // back to where it started: each by the wheel and a click.
      for (const [entry, colour] of [[0, colours.red], [40000, colours.lightCyan], [20000, colours.lightYellow],
        [65534, colours.lightCyan]]) {
        await player.pickWithMouse(track, entry);
        const state = await controlState(page, track);
        assert.deepEqual([state.index, state.text], [entry, entryText(entry)], `the click on entry ${entry}`);
        assert.deepEqual(await shownColour(page, track), colour, `entry ${entry}'s colour`);
      }
      const asked = await countTextsAsked(page);
      assert.ok(asked < 3000, `opening and scrolling asked for ${asked} texts, not all 65535`);

      // The list closed and focused: each arrow key one entry on, however
      // far the last pick took it.
      await player.pickWithMouse(track, 32768);
      for (const [key, entry] of [['ArrowUp', 32767], ['ArrowUp', 32766], ['ArrowDown', 32767], ['ArrowDown', 32768],
        ['End', 65534], ['Home', 0]]) {
        await page.keyboard.press(key);
        const state = await controlState(page, track);
        assert.deepEqual([state.index, state.text], [entry, entryText(entry)], key);
      }
      await page.close();
    });
});
