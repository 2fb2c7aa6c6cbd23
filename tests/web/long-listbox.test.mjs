// A weapons list of 5,000 lines on the page, in each engine, with real
// input: it builds whole, draws only the rows in view, and the wheel and the
// keys take it to its last line, where a double-click and Return select the
// line they are on. Lines repeat only every 33, so a row drawn for the wrong
// line shows.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { plainLine } from './support/roster.mjs';
import { controlState, programLines } from './support/sheet.mjs';

const kLines = 5000;
// Equipment codes 1, 2 and 9 (one slot each) by turns, in facings 0..10 by turns.
const weapons = [[1, 'Small Laser/'], [2, 'Medium Laser/'], [9, 'Flamer/']];
const facings = ['頭部', '胴中央', '胴中央背面', '右胴', '右胴背面', '左胴', '左胴背面', '右腕', '左腕', '右脚', '左脚'];
const items = Array.from({ length: kLines }, (_, i) => [weapons[i % 3], i % 11]);
const expected = items.map(([[, text], facing]) => text + facings[facing]);
const roster = Buffer.from(
  `"LW-1,Longlist,20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,${items.map(([[code], facing]) => `${code},1,${facing}`).join(',')}"\r\n` +
  plainLine('PL-1', 'Plain'), 'utf8');

const list = 'lstWeapon';

// The lines the player sees whole in the list's box, top to bottom, by id
// and text; and how many line elements the list has.
const inView = (page) => page.$eval(`[id="${list}"]`, (e) => {
  // The sheet is scaled to the viewport; the box's own sizes are not.
  const box = e.getBoundingClientRect();
  const scale = box.height / e.offsetHeight;
  const top = box.top + e.clientTop * scale;
  const bottom = top + e.clientHeight * scale;
  const options = [...e.querySelectorAll('[role="option"]')];
  const seen = options.filter((o) => o.getClientRects().length).map((o) => ({ o, r: o.getBoundingClientRect() }))
    .filter(({ r }) => r.top >= top - 0.5 && r.bottom <= bottom + 0.5).sort((a, b) => a.r.top - b.r.top);
  return {
    lines: seen.map(({ o }) => `${o.id} ${o.textContent}`),
    elements: options.length,
    sizes: [...new Set(options.filter((o) => !o.hidden).map((o) => o.getAttribute('aria-setsize')))],
    places: seen.map(({ o }) => Number(o.getAttribute('aria-posinset'))),
    atEnd: e.scrollTop > 0 && e.scrollTop >= e.scrollHeight - e.clientHeight - 1,
  };
});

const linesFrom = (first, count) => expected.slice(first, first + count).map((text, k) => `${list}-${first + k} ${text}`);

// The line the keyboard is on, as the list names it to a screen reader, and
// whether that line is drawn and whole in view.
const currentLine = (page) => page.$eval(`[id="${list}"]`, (e) => {
  const id = e.getAttribute('aria-activedescendant');
  const line = id ? [...e.querySelectorAll('[role="option"]')].find((o) => o.id === id) : null;
  if (!line) return { id, text: null };
  const box = e.getBoundingClientRect();
  const scale = box.height / e.offsetHeight;
  const r = line.getBoundingClientRect();
  const top = box.top + e.clientTop * scale;
  return {
    id, text: line.textContent, place: Number(line.getAttribute('aria-posinset')),
    whole: r.top >= top - 0.5 && r.bottom <= top + e.clientHeight * scale + 0.5,
  };
});

inEachEngine((engine) => {
  const opened = siteWithRoster(roster, engine);

  test(`a weapons list of ${kLines} lines: the program holds them all, the list draws the rows in view, and the wheel, End, a double-click and Return reach its last lines, in ${engine.title}`,
    { timeout: 120000 }, async () => {
      const page = await opened.page();
      const player = new Player(page, engine);
      await player.click('cmdSelect');

      const built = await controlState(page, list);
      assert.equal(built.count, kLines, 'as many lines as a screen reader is told');
      assert.deepEqual(await programLines(page, list), expected, 'every line, as the program made it');
      assert.equal(built.selected, -1);

      // Its first ten lines fill the box; only a few more exist.
      let shown = await inView(page);
      assert.deepEqual(shown.lines, linesFrom(0, 10));
      assert.deepEqual(shown.places, Array.from({ length: 10 }, (_, k) => k + 1));
      assert.deepEqual(shown.sizes, [String(kLines)], 'every drawn line says how many there are');
      assert.ok(shown.elements < 60, `${shown.elements} line elements for a list that shows 10`);

      // The wheel over the list takes it to its end: the last ten lines.
      const box = await (await player.element(list)).boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.wheel({ deltaY: kLines * 40 });
      await page.waitForFunction((id) => {
        const e = document.getElementById(id);
        return e.scrollTop > 0 && e.scrollTop >= e.scrollHeight - e.clientHeight - 1;
      }, { timeout: 10000 }, list);
      await page.waitForFunction((id) => document.getElementById(`${id}-${4999}`) !== null, { timeout: 10000 }, list);
      shown = await inView(page);
      assert.deepEqual(shown.lines, linesFrom(kLines - 10, 10), 'the last lines at the end of the wheel');
      assert.ok(shown.elements < 60);

      // A double-click on the last line selects it; the weapons list answers nothing more.
      await player.doubleClick(list, kLines - 1);
      let state = await controlState(page, list);
      assert.equal(state.selected, kLines - 1);
      assert.deepEqual(await programLines(page, list), expected, 'no line changed in the program');
      assert.deepEqual(await currentLine(page),
        { id: `${list}-${kLines - 1}`, text: expected[kLines - 1], place: kLines, whole: true });

      // Home and End with the keyboard: the current line moves and is drawn whole in view.
      await page.keyboard.press('Home');
      assert.deepEqual(await currentLine(page), { id: `${list}-0`, text: expected[0], place: 1, whole: true });
      assert.deepEqual((await inView(page)).lines, linesFrom(0, 10));
      assert.equal((await controlState(page, list)).selected, 0, 'the keys select the line they move to');
      await page.keyboard.press('End');
      assert.deepEqual(await currentLine(page),
        { id: `${list}-${kLines - 1}`, text: expected[kLines - 1], place: kLines, whole: true });
      assert.ok((await inView(page)).atEnd, 'End scrolls to the end');
      await page.keyboard.press('PageUp');
      await page.keyboard.press('ArrowUp');
      assert.deepEqual(await currentLine(page),
        { id: `${list}-${kLines - 12}`, text: expected[kLines - 12], place: kLines - 11, whole: true });
      await page.keyboard.press('Enter');
      state = await controlState(page, list);
      assert.equal(state.selected, kLines - 12, 'Return keeps the current line selected');
      assert.deepEqual(await programLines(page, list), expected);

      // Emptied, the list has no line; a short one is again one element a
      // line, from the top, as a slot list is.
      await player.click('cmdSelect');
      await page.waitForFunction(() => document.getElementById('cmdSelect').textContent === '選択');
      assert.deepEqual((await controlState(page, list)).lines, []);
      assert.equal((await inView(page)).elements, 0);
      await player.pick('cboName', 1);
      await player.click('cmdSelect');
      assert.deepEqual((await controlState(page, list)).lines, ['Medium Laser/胴中央']);
      const children = await page.$eval(`[id="${list}"]`, (e) => [...e.children].map((c) => `${c.id} ${c.getAttribute('role')}`));
      assert.deepEqual(children, [`${list}-0 option`]);
      assert.deepEqual((await inView(page)).lines, [`${list}-0 Medium Laser/胴中央`]);
      await page.close();
    });
});
