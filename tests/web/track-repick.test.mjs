// A re-pick with the mouse in each engine: the player picks, on a centre
// torso's track, the structure entry it already shows. That pick is a
// structure hit through the front like any other, so the rear track moves
// to the same entry, whatever it stood at.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { bareCentreTorso } from './support/roster.mjs';
import { colours, controlState, shownColour } from './support/sheet.mjs';

const front = 'cboMData(1)';
const rear = 'cboMData(2)';

inEachEngine((engine) => {
  const opened = siteWithRoster(bareCentreTorso, engine);

  test(`re-picking the structure entry the centre torso shows moves its rear track there, in ${engine.title}`, async () => {
    const page = await opened.page();
    const player = new Player(page, engine);
    await player.click('cmdSelect');

    // The built sheet: the front at its structure top, the rear at its armour.
    const built = { front: await controlState(page, front), rear: await controlState(page, rear) };
    assert.deepEqual([built.front.index, built.front.text], [8, '8']);
    assert.deepEqual([built.rear.index, built.rear.text], [11, '3']);

    await player.pickWithMouse(front, 8);
    const after = { front: await controlState(page, front), rear: await controlState(page, rear) };
    assert.deepEqual([after.front.index, after.front.text], [8, '8'], 'the front keeps its entry');
    assert.deepEqual([after.rear.index, after.rear.text], [8, '8'], 'the rear follows the front into the structure');
    assert.deepEqual(await shownColour(page, rear), colours.lightYellow);
    await page.close();
  });
});
