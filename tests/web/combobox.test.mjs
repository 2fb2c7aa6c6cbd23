// The page's own drop-down list on a page of its own (tests/web/combobox/),
// driven with real mouse, keyboard and touch input: three codes (cboCode),
// counters of 101 rounds (cboWeapon(0) mid-sheet, cboWeapon(5) in the
// bottom-right corner) and a track of 65535 entries (cboMData(10)), on a
// sheet scaled to the viewport by a transform, as the page's is.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine } from './support/browser.mjs';
import {
  boxOf, byId, clickRow, comboBoxPage, focusFace, listState, mostShown, pause,
  rowId, setIndex, shownPixels, shownRow, takePicks,
} from './support/combobox.mjs';
import { scrollAtRest } from './support/wheel.mjs';
import { DOUBLE_TAP } from '../../src/console/platform/web/TouchMeasures.js';

const track = 'cboMData(10)';
const counter = 'cboWeapon(0)';
const codes = 'cboCode';

async function openByMouse(page, id) {
  await (await page.$(byId(id))).click();
  assert.equal((await listState(page, id)).open, true, `a press on ${id} opens it`);
}

async function withAlt(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
}

// In each engine of RK_ENGINES; the touch panel where the engine takes
// touch input as touch (not WebKitGTK, whose driver plays it as a mouse).
inEachEngine((engine) => {
  const opened = comboBoxPage(engine);

  test(`the face and its popup carry the combobox's roles, names and states, in ${engine.title}`, async () => {
    const page = await opened.page();
    const face = await page.evaluate((id) => {
      const element = document.getElementById(id);
      const names = ['role', 'aria-haspopup', 'aria-expanded', 'aria-controls', 'aria-labelledby', 'aria-description',
        'aria-activedescendant', 'tabindex'];
      return Object.fromEntries(names.map((name) => [name, element.getAttribute(name)]));
    }, track);
    assert.deepEqual(face, {
      'role': 'combobox', 'aria-haspopup': 'listbox', 'aria-expanded': 'false', 'aria-controls': `${track}-list`,
      'aria-labelledby': 'lblData(18)', 'aria-description': '装甲', 'aria-activedescendant': null, 'tabindex': '0',
    });
    assert.equal((await listState(page, track)).text, '32767', 'the face shows the chosen entry');
    assert.equal(await page.evaluate(() => document.getElementById('cboWeapon(0)').getAttribute('aria-label')), '残弾');

    await openByMouse(page, track);
    await opened.shot(page, 'open');
    const popup = await page.evaluate((id) => {
      const list = document.getElementById(`${id}-list`);
      const options = [...list.querySelectorAll('[role="option"]')].filter((option) => !option.hidden);
      return {
        role: list.getAttribute('role'),
        label: list.getAttribute('aria-labelledby'),
        outsideSheet: !document.getElementById('sheet').contains(list),
        options: options.map((option) => ({
          id: option.id, selected: option.getAttribute('aria-selected'),
          size: option.getAttribute('aria-setsize'), position: option.getAttribute('aria-posinset'),
        })),
      };
    }, track);
    assert.equal(popup.role, 'listbox');
    assert.equal(popup.label, 'lblData(18)');
    assert.ok(popup.outsideSheet, 'the popup is not inside the scaled, clipping sheet');
    assert.ok(popup.options.length > 10 && popup.options.length < 60, `${popup.options.length} options exist, not 65535`);
    for (const option of popup.options) {
      const index = Number(option.id.slice(`${track}-list-`.length));
      assert.equal(option.size, '65535', `${option.id} tells the set size`);
      assert.equal(option.position, String(index + 1), `${option.id} tells its place`);
      assert.equal(option.selected, index === 65534 ? 'true' : 'false', `${option.id}: only the current option is selected`);
    }
    let state = await listState(page, track);
    assert.deepEqual([state.expanded, state.active], ['true', rowId(track, 65534)]);

    await page.keyboard.press('ArrowUp');
    state = await listState(page, track);
    assert.equal(state.active, rowId(track, 65533), 'the current option moves with the keys');
    const selected = await page.evaluate((a, b) => [a, b].map((id) => document.getElementById(id).getAttribute('aria-selected')),
      rowId(track, 65533), rowId(track, 65534));
    assert.deepEqual(selected, ['true', 'false']);

    // Closed, the face names its own option again: the chosen entry.
    await page.keyboard.press('Escape');
    state = await listState(page, track);
    assert.deepEqual([state.expanded, state.popupShown], ['false', false]);
    assert.deepEqual(await page.evaluate((id) => {
      const option = document.getElementById(document.getElementById(id).getAttribute('aria-activedescendant'));
      return [option.getAttribute('aria-label'), option.getAttribute('role'), option.getAttribute('aria-selected'),
        option.getAttribute('aria-posinset'), option.getAttribute('aria-setsize'), option.parentElement.getAttribute('role')];
    }, track), ['左脚 32767', 'option', 'true', '65535', '65535', 'listbox'], 'named with the list\'s name before the entry');
    await page.close();
  });

  test(`the mouse: a press opens on the chosen entry, a click picks any entry, a press outside only closes, in ${engine.title}`, async () => {
    const page = await opened.page();

    await openByMouse(page, counter);
    let state = await listState(page, counter);
    assert.equal(state.active, rowId(counter, 100), 'the chosen entry is the current option');
    assert.ok(await shownRow(page, counter, 100), 'the chosen entry is in view');
    assert.ok(state.focused, 'the face has the focus');

    await clickRow(page, counter, 95);
    assert.deepEqual(await takePicks(page), [{ id: counter, index: 95, shown: '95' }],
      'a click picks, and the face shows the pick as the caller hears of it');
    state = await listState(page, counter);
    assert.deepEqual([state.open, state.text, state.index, state.focused], [false, '95', 95, true]);

    // The entry already chosen, picked again, is reported again.
    await openByMouse(page, counter);
    await clickRow(page, counter, 95);
    assert.deepEqual(await takePicks(page), [{ id: counter, index: 95, shown: '95' }]);

    // A press outside, on a button, closes the list and presses nothing;
    // the button works again once the list is closed.
    await openByMouse(page, counter);
    await (await page.$(byId('cmdOutside'))).click();
    assert.equal((await listState(page, counter)).open, false);
    assert.deepEqual(await takePicks(page), []);
    assert.deepEqual(await page.evaluate(() => window.rkClicks.splice(0)), [], 'the closing press reached no button');
    await (await page.$(byId('cmdOutside'))).click();
    assert.deepEqual(await page.evaluate(() => window.rkClicks.splice(0)), ['cmdOutside']);

    // A press on the face of the open list closes it, as a desktop list does.
    await openByMouse(page, counter);
    await (await page.$(byId(counter))).click();
    assert.equal((await listState(page, counter)).open, false);
    assert.deepEqual(await takePicks(page), []);

    // The mouse over an option makes it current, for Return to take.
    await openByMouse(page, counter);
    const over = await shownRow(page, counter, 97);
    await page.mouse.move(over.x + over.width / 2, over.y + over.height / 2, { steps: 5 });
    assert.equal((await listState(page, counter)).active, rowId(counter, 97));
    await page.keyboard.press('Enter');
    assert.deepEqual(await takePicks(page), [{ id: counter, index: 97, shown: '97' }]);

    // Pressed on the face, let go on an option: that option.
    const face = await boxOf(page, counter);
    await page.mouse.move(face.x + face.width / 2, face.y + face.height / 2);
    await page.mouse.down();
    const row = await shownRow(page, counter, 93);
    await page.mouse.move(row.x + row.width / 2, row.y + row.height / 2, { steps: 4 });
    await page.mouse.up();
    assert.deepEqual(await takePicks(page), [{ id: counter, index: 93, shown: '93' }]);

    // The element's click(), as an assistive technology gives it, opens the
    // drop-down of a fine pointer, whatever pressed the face before.
    const byClick = await page.evaluate((id) => {
      document.getElementById(id).click();
      return [window.rkBoxes[id].isOpen(), document.getElementById(`${id}-list`).classList.contains('rk-cb-panel')];
    }, counter);
    assert.deepEqual(byClick, [true, false], "open, and no touch panel");
    await page.close();
  });

  // A narrow list on a sheet drawn small: an overlaying scroll bar
  // (WebKitGTK's takes the pointer some 20 px in from the edge) must not
  // take a click on an entry's text, at either end of the face's width.
  test(`a click anywhere an option shows under the face picks it, on a narrow list too, in ${engine.title}`, async () => {
    const page = await opened.page(undefined, '?scale=0.8');
    for (const id of [counter, track]) {
      for (const [end, inset] of [['left', 3], ['right', -5]]) {
        await setIndex(page, id, 0);
        await openByMouse(page, id);
        const face = await boxOf(page, id);
        const row = await shownRow(page, id, 3);
        const x = inset > 0 ? row.x + inset : row.x + face.width + inset;
        await page.mouse.move(x, row.y + row.height / 2);
        await page.mouse.click(x, row.y + row.height / 2);
        assert.deepEqual(await takePicks(page), [{ id, index: 3, shown: '3' }], `${id}, at the ${end} end`);
      }
    }
    await page.close();
  });

  test(`the caller decides: a pick it resets shows the caller's choice, and its own choice raises nothing, in ${engine.title}`, async () => {
    const page = await opened.page();
    await page.evaluate(() => { window.rkRefuse.cboCode = { index: 2, back: 0 }; });
    await openByMouse(page, codes);
    await clickRow(page, codes, 2);
    assert.deepEqual(await takePicks(page), [{ id: codes, index: 2, shown: 'QZ-9' }]);
    assert.deepEqual([(await listState(page, codes)).text, (await listState(page, codes)).index], ['AB-1', 0]);

    await setIndex(page, codes, 1);
    assert.equal((await listState(page, codes)).text, 'QX-4R');
    await setIndex(page, codes, -1);
    assert.equal((await listState(page, codes)).text, '', 'no choice shows an empty face');
    assert.deepEqual(await takePicks(page), [], 'the caller\'s own choices raise nothing');

    // The count changes under a choice: a choice beyond the new end is none.
    await page.evaluate(() => { window.rkBoxes['cboWeapon(0)'].setCount(50); });
    assert.deepEqual([(await listState(page, counter)).text, (await listState(page, counter)).index], ['', -1]);
    await page.close();
  });

  // The closed, focused list: each key picks at once, as a closed desktop list
  // does; a key that goes nowhere picks nothing. PageUp and PageDown step by
  // the eleven rows a page of the drop-down moves.
  const closedKeys = [
    { from: 50, key: 'ArrowDown', picked: 51 },
    { from: 50, key: 'ArrowUp', picked: 49 },
    { from: 50, key: 'Home', picked: 0 },
    { from: 50, key: 'End', picked: 100 },
    { from: 50, key: 'PageDown', picked: 61 },
    { from: 50, key: 'PageUp', picked: 39 },
    { from: 95, key: 'PageDown', picked: 100 },
    { from: 5, key: 'PageUp', picked: 0 },
    { from: -1, key: 'ArrowDown', picked: 0 },
    { from: 100, key: 'ArrowDown', picked: null },
    { from: 0, key: 'ArrowUp', picked: null },
    { from: 0, key: 'Home', picked: null },
    { from: 100, key: 'End', picked: null },
  ];

  test(`keys on the closed list pick at once, in ${engine.title}`, async () => {
    const page = await opened.page();
    for (const { from, key, picked } of closedKeys) {
      await setIndex(page, counter, from);
      await focusFace(page, counter);
      await page.keyboard.press(key);
      const what = `${key} from ${from}`;
      assert.deepEqual(await takePicks(page), picked === null ? [] : [{ id: counter, index: picked, shown: String(picked) }], what);
      const state = await listState(page, counter);
      assert.equal(state.open, false, `${what} leaves the list closed`);
      assert.equal(state.index, picked === null ? from : picked, what);
    }

    // Alt+Down, Space and Return open the list on the chosen entry, and pick
    // nothing; F4 as well, as on the desktop.
    for (const open of [(p) => withAlt(p, 'ArrowDown'), (p) => p.keyboard.press(' '),
      (p) => p.keyboard.press('Enter'), (p) => p.keyboard.press('F4')]) {
      await setIndex(page, counter, 30);
      await focusFace(page, counter);
      await open(page);
      const state = await listState(page, counter);
      assert.deepEqual([state.open, state.active], [true, rowId(counter, 30)]);
      await page.keyboard.press('Escape');
    }
    assert.deepEqual(await takePicks(page), []);
    await page.close();
  });

  // What a screen reader finds on the face: until the face first has the
  // keyboard, the entry's text; from then on the option the face names, at
  // the entry's place. A new entry comes on an option made for it, which
  // the face names a frame later; the option named before stays, standing
  // for the same entry, until the next entry comes. Each option stands in
  // a list of its own.
  test(`the face holds its entry as text until it has the keyboard, then as its own option; a new entry comes on a new option, in ${engine.title}`, async () => {
    const page = await opened.page();
    await page.evaluate((id) => {
      window.rkGone = [];
      new MutationObserver((records) => {
        for (const r of records) {
          for (const node of r.removedNodes) {
            const option = node.getAttribute?.('role') === 'option' ? node : node.querySelector?.('[role="option"]');
            if (option) window.rkGone.push(window.rkPhase);
          }
        }
      }).observe(document.getElementById(id), { childList: true, subtree: true });
    }, counter);
    const phase = (name) => page.evaluate((name) => { window.rkPhase = name; }, name);
    // The face's options as a screen reader finds them: name, selected,
    // place, description, and whether the face names it; the text the face
    // shows, and whether it is for the eye alone.
    const face = () => page.$eval(byId(counter), (element) => ({
      shown: element.textContent,
      hidden: element.querySelector('.rk-cb-value').getAttribute('aria-hidden'),
      options: [...element.querySelectorAll('[role="option"]')].map((option) => [
        option.getAttribute('aria-label'), option.getAttribute('aria-selected'),
        `${option.getAttribute('aria-posinset')}/${option.getAttribute('aria-setsize')}`,
        option.getAttribute('aria-description'), element.getAttribute('aria-activedescendant') === option.id,
        option.parentElement.getAttribute('role') === 'listbox' && option.parentElement.children.length === 1,
      ]),
    }));
    const afterFrame = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    await page.evaluate((id) => window.rkBoxes[id].setDescription('残弾'), counter);

    assert.deepEqual(await face(), { shown: '100', hidden: null, options: [] }, 'before the keyboard, the entry alone');
    await phase('focus');
    await focusFace(page, counter);
    assert.deepEqual(await face(), { shown: '100', hidden: 'true', options: [['残弾 100', 'true', '101/101', '残弾', true, true]] });

    await phase('picks');
    await page.keyboard.press('ArrowUp');
    await afterFrame();
    assert.deepEqual(await face(), { shown: '99', hidden: 'true', options: [
      ['残弾 99', 'false', '100/101', null, false, true], ['残弾 99', 'true', '100/101', '残弾', true, true]] });
    await page.keyboard.press('ArrowUp');
    await afterFrame();
    assert.deepEqual(await face(), { shown: '98', hidden: 'true', options: [
      ['残弾 98', 'false', '99/101', null, false, true], ['残弾 98', 'true', '99/101', '残弾', true, true]] });
    // The caller changes the count under the choice: the place follows.
    await page.evaluate((id) => window.rkBoxes[id].setCount(120), counter);
    assert.deepEqual((await face()).options.map((option) => option[2]), ['99/120', '99/120']);
    await page.evaluate((id) => window.rkBoxes[id].setCount(101), counter);

    // The keyboard leaves and comes back: nothing goes nor comes.
    await phase('away');
    await focusFace(page, 'cmdOutside');
    await afterFrame();
    await phase('back');
    await focusFace(page, counter);
    await afterFrame();
    assert.equal((await face()).options.length, 2);
    assert.deepEqual(await page.evaluate(() => window.rkGone), ['picks'],
      'an option goes only once the entry after the next has come');
    assert.deepEqual(await takePicks(page), [{ id: counter, index: 99, shown: '99' }, { id: counter, index: 98, shown: '98' }]);

    // A pick the caller refuses shows what it chose: the option that comes
    // for it stands for that.
    await page.evaluate(() => { window.rkRefuse['cboWeapon(0)'] = { index: 97, back: 90 }; });
    await page.keyboard.press('ArrowUp');
    await afterFrame();
    assert.deepEqual((await face()).options.filter((option) => option[4]).map((option) => option.slice(0, 3)),
      [['残弾 90', 'true', '91/101']]);
    assert.deepEqual(await takePicks(page), [{ id: counter, index: 97, shown: '97' }]);
    // Renamed, the face's options say the new name.
    await page.evaluate((id) => window.rkBoxes[id].setLabel('弾薬'), counter);
    assert.deepEqual([...new Set((await face()).options.map((option) => option[0]))], ['弾薬 90']);

    // Emptied under the keyboard, the face holds no option, and no place;
    // its empty text is nobody's. Filled again, the text is a screen
    // reader's until the face has the keyboard again.
    await page.evaluate((id) => window.rkBoxes[id].setCount(0), counter);
    assert.deepEqual(await face(), { shown: '', hidden: 'true', options: [] });
    await focusFace(page, 'cmdOutside');
    await page.evaluate((id) => { window.rkBoxes[id].setCount(101); window.rkBoxes[id].setIndex(5); }, counter);
    assert.deepEqual(await face(), { shown: '5', hidden: null, options: [] });
    await page.close();
  });

  test(`keys in the open list move the current option only; Return, Space and Alt+Up pick it, Escape picks nothing, in ${engine.title}`, async () => {
    const page = await opened.page();
    await setIndex(page, counter, 50);
    await focusFace(page, counter);
    await withAlt(page, 'ArrowDown');
    // Twelve rows in view: a page moves eleven.
    const moves = [['ArrowDown', 51], ['ArrowDown', 52], ['ArrowUp', 51], ['End', 100], ['ArrowDown', 100],
      ['Home', 0], ['ArrowUp', 0], ['PageDown', 11], ['PageDown', 22], ['PageUp', 11]];
    for (const [key, current] of moves) {
      await page.keyboard.press(key);
      const state = await listState(page, counter);
      assert.deepEqual([state.open, state.active, state.text], [true, rowId(counter, current), '50'], `${key} to ${current}`);
      assert.ok(await shownRow(page, counter, current), `${key}: option ${current} is in view`);
    }
    assert.deepEqual(await takePicks(page), [], 'moving picks nothing');

    // Each way of taking the current option, the chosen one again included:
    // the list opened again where needed, walked to the option, and taken.
    const takes = [['Enter', 11], [' ', 12], ['Alt+ArrowUp', 10], ['Enter', 10]];
    for (const [key, picked] of takes) {
      if (!(await listState(page, counter)).open) await page.keyboard.press('Enter');
      const active = (await listState(page, counter)).active;
      const from = Number(active.slice(active.lastIndexOf('-') + 1));
      for (let i = from; i < picked; ++i) await page.keyboard.press('ArrowDown');
      for (let i = from; i > picked; --i) await page.keyboard.press('ArrowUp');
      if (key === 'Alt+ArrowUp') await withAlt(page, 'ArrowUp'); else await page.keyboard.press(key);
      assert.deepEqual(await takePicks(page), [{ id: counter, index: picked, shown: String(picked) }], `${key} on ${picked}`);
      const state = await listState(page, counter);
      assert.deepEqual([state.open, state.index, state.focused], [false, picked, true]);
    }

    // Escape closes and picks nothing, wherever the current option was.
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    assert.deepEqual(await takePicks(page), []);
    assert.deepEqual([(await listState(page, counter)).open, (await listState(page, counter)).text], [false, '10']);
    await page.close();
  });

  test(`Tab in the open list takes the option moved to and goes on; over the chosen one it only closes, in ${engine.title}`, async () => {
    const page = await opened.page();
    await setIndex(page, counter, 40);
    await focusFace(page, counter);
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');
    assert.deepEqual(await takePicks(page), [{ id: counter, index: 41, shown: '41' }]);
    let state = await listState(page, counter);
    assert.deepEqual([state.open, state.focused], [false, false], 'the focus went on');

    await focusFace(page, counter);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    assert.deepEqual(await takePicks(page), []);
    state = await listState(page, counter);
    assert.deepEqual([state.open, state.focused], [false, false]);
    await page.close();
  });

  test(`type-ahead picks on the closed list and moves the current option in the open one; a pause starts a new run, in ${engine.title}`, async () => {
    const page = await opened.page();
    await focusFace(page, codes);
    // One letter repeated steps through the entries that start with it.
    await page.keyboard.type('qqq');
    assert.deepEqual((await takePicks(page)).map((p) => p.index), [1, 2, 1]);
    await pause(700);
    await page.keyboard.type('qz');
    assert.deepEqual((await takePicks(page)).map((p) => p.index), [2], '"q" lands on QZ-9, and "qz" stays there');
    await pause(700);
    await page.keyboard.type('A');
    assert.deepEqual((await takePicks(page)).map((p) => p.index), [0], 'letters match either case');

    await focusFace(page, counter);
    await page.keyboard.type('42');
    assert.deepEqual((await takePicks(page)).map((p) => p.index), [4, 42], 'a typed run matches as it grows');
    await pause(700);
    await page.keyboard.type('7');
    assert.deepEqual((await takePicks(page)).map((p) => p.index), [70], 'after a pause a new run: "7" after 42 is 70');

    await page.keyboard.press('Enter');
    await page.keyboard.type('9');
    assert.equal((await listState(page, counter)).active, rowId(counter, 90));
    await page.keyboard.type('9');
    const state = await listState(page, counter);
    assert.deepEqual([state.open, state.active, state.text], [true, rowId(counter, 99), '70']);
    assert.deepEqual(await takePicks(page), [], 'in the open list typing picks nothing');
    await page.keyboard.press('Enter');
    assert.deepEqual((await takePicks(page)).map((p) => p.index), [99]);
    await page.close();
  });

  test(`a list of 65535 entries scrolls as one list and picks its last entry after the wheel or the scroll bar took it there, in ${engine.title}`,
    async () => {
      const page = await opened.page();
      const scrolled = (id) => page.evaluate((id) => {
        const list = document.getElementById(`${id}-list`);
        return { top: list.scrollTop, end: list.scrollHeight - list.clientHeight };
      }, id);

      // Opened anywhere in it, the chosen entry is in view.
      for (const chosen of [0, 1, 32767, 40000, 65533, 65534]) {
        await setIndex(page, track, chosen);
        await openByMouse(page, track);
        assert.ok(await shownRow(page, track, chosen), `entry ${chosen} is in view`);
        assert.equal((await listState(page, track)).active, rowId(track, chosen));
        await page.keyboard.press('Escape');
      }

      // By the wheel.
      await setIndex(page, track, 0);
      await page.evaluate((id) => { window.rkTextCalls[id] = 0; }, track);
      await openByMouse(page, track);
      assert.ok(await shownRow(page, track, 0));
      const list = await boxOf(page, `${track}-list`);
      await page.mouse.move(list.x + list.width / 2, list.y + list.height / 2);
      await page.mouse.wheel({ deltaY: 2000000 });
      await page.waitForFunction((id) => {
        const l = document.getElementById(`${id}-list`);
        return l.scrollTop > 0 && l.scrollTop >= l.scrollHeight - l.clientHeight - 1;
      }, { timeout: 10000 }, track);
      const end = await scrolled(track);
      assert.ok(end.end > 65535 * 10, 'the list is one list of 65535 rows');
      await page.waitForFunction((id) => document.getElementById(`${id}-list-65534`) !== null, {}, track);
      assert.ok(await shownRow(page, track, 65534), 'the last entry is in view at the end');
      await opened.shot(page, 'long-end');
      await clickRow(page, track, 65534);
      assert.deepEqual(await takePicks(page), [{ id: track, index: 65534, shown: '32767' }],
        `the click after the wheel, on ${JSON.stringify(await listState(page, track))}`);
      const calls = await page.evaluate((id) => window.rkTextCalls[id], track);
      assert.ok(calls < 200, `the widget asked for ${calls} texts, not all 65535`);

      // By the scroll bar: its thumb dragged to the end. A bar that takes
      // room has an arrow button above the thumb; an overlay bar (WebKitGTK's)
      // shows its thumb at the popup's right edge once the mouse comes near.
      await setIndex(page, track, 0);
      await openByMouse(page, track);
      const bar = await page.evaluate((id) => {
        const l = document.getElementById(`${id}-list`);
        return l.offsetWidth - l.clientWidth - 2;
      }, track);
      const popup = await boxOf(page, `${track}-list`);
      const x = popup.x + popup.width - 1 - (bar > 0 ? bar / 2 : 3);
      const y = bar > 0 ? popup.y + 1 + bar + 4 : popup.y + 12;
      await page.mouse.move(x - 20, y);
      await page.mouse.move(x, y);
      await pause(300);
      await page.mouse.down();
      await page.mouse.move(x, popup.y + popup.height + 100, { steps: 8 });
      await page.mouse.up();
      const { top, end: bottom } = await scrolled(track);
      assert.ok(top >= bottom - 1, `the thumb took the list to its end (${top} of ${bottom})`);
      const state = await listState(page, track);
      assert.deepEqual([state.open, state.focused], [true, true], 'the scroll bar closed nothing and kept the focus on the face');
      assert.deepEqual(await takePicks(page), []);
      // The rows of the end are drawn on the scroll that brought it, which an
      // engine may deliver a frame after the thumb let go.
      await page.waitForFunction((id) => document.getElementById(`${id}-list-65534`) !== null, {}, track);
      await scrollAtRest(page, `${track}-list`);
      await clickRow(page, track, 65534);
      assert.deepEqual(await takePicks(page), [{ id: track, index: 65534, shown: '32767' }],
        `the click after the thumb, on ${JSON.stringify(await listState(page, track))}`);
      await page.close();
    });

  // Each colour the program paints a list with, read back from the screen
  // inside the border; the arrow is in the text colour, exactly, enabled or
  // not.
  const colourCases = [
    { what: 'an editable selector', id: codes, back: 'rgb(192, 255, 255)', fore: 'rgb(0, 0, 0)', enabled: true, rgb: [192, 255, 255] },
    { what: 'a track in its armour', id: track, back: 'rgb(192, 255, 255)', fore: 'rgb(0, 0, 0)', enabled: true, rgb: [192, 255, 255] },
    { what: 'a track in its structure', id: track, back: 'rgb(255, 255, 192)', fore: 'rgb(0, 0, 128)', enabled: true, rgb: [255, 255, 192] },
    { what: 'a destroyed track', id: track, back: 'rgb(255, 0, 0)', fore: 'rgb(0, 0, 0)', enabled: true, rgb: [255, 0, 0] },
    { what: 'an empty bin', id: counter, back: 'rgb(255, 0, 0)', fore: 'rgb(0, 0, 0)', enabled: true, rgb: [255, 0, 0] },
    { what: 'a locked selector', id: codes, back: 'rgb(224, 224, 224)', fore: 'rgb(0, 0, 0)', enabled: false, rgb: [224, 224, 224] },
    { what: 'a locked track, not faded', id: track, back: 'rgb(224, 224, 224)', fore: 'rgb(0, 0, 128)', enabled: false, rgb: [224, 224, 224] },
    { what: 'the widget\'s own colours', id: counter, back: '', fore: 'rgb(0, 0, 0)', enabled: true, rgb: [255, 255, 255] },
  ];

  test(`the face paints exactly the colours it is given, enabled or locked, in ${engine.title}`, async () => {
    const page = await opened.page();
    for (const { what, id, back, fore, enabled, rgb } of colourCases) {
      await page.evaluate((id, back, fore, enabled) => {
        const box = window.rkBoxes[id];
        box.setColours(back, fore);
        box.setEnabled(enabled);
      }, id, back, fore, enabled);
      const pixels = await shownPixels(page, id);
      assert.deepEqual(mostShown(pixels), rgb, what);
      const text = fore.match(/\d+/g).join(',');
      assert.ok(pixels.get(text) > 4, `${what}: the arrow shows the text colour ${fore} exactly`);
    }
    await opened.shot(page, 'colours');
    await page.close();
  });

  test(`a locked list opens for nothing and takes no keys; a hidden one closes, in ${engine.title}`, async () => {
    const page = await opened.page();
    await page.evaluate((id) => {
      window.rkBoxes[id].setColours('rgb(224, 224, 224)', 'rgb(0, 0, 0)');
      window.rkBoxes[id].setEnabled(false);
    }, codes);
    await opened.shot(page, 'disabled');
    const attributes = await page.evaluate((id) => {
      const face = document.getElementById(id);
      return [face.getAttribute('aria-disabled'), face.tabIndex];
    }, codes);
    assert.deepEqual(attributes, ['true', -1]);
    await (await page.$(byId(codes))).click();
    let state = await listState(page, codes);
    assert.deepEqual([state.open, state.focused], [false, false]);
    await focusFace(page, codes);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.deepEqual(await takePicks(page), []);
    assert.equal((await listState(page, codes)).open, false);

    await page.evaluate((id) => window.rkBoxes[id].setEnabled(true), codes);
    assert.equal(await page.evaluate((id) => document.getElementById(id).tabIndex, codes), 0, 'enabled, it is in the tab order again');

    await openByMouse(page, counter);
    await page.evaluate((id) => window.rkBoxes[id].setVisible(false), counter);
    state = await listState(page, counter);
    assert.deepEqual([state.open, state.popupShown], [false, false]);
    assert.equal(await boxOf(page, counter), null, 'a hidden face is not on the screen');
    await page.close();
  });

  test(`at the screen's edge the drop-down opens where it fits, inside the viewport, in ${engine.title}`, async () => {
    const page = await opened.page();
    const viewport = await page.evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));
    const cases = [
      { id: track, side: 'below' },
      { id: 'cboWeapon(5)', side: 'above' },
    ];
    for (const { id, side } of cases) {
      await openByMouse(page, id);
      const face = await boxOf(page, id);
      const popup = await boxOf(page, `${id}-list`);
      if (side === 'below') assert.ok(Math.abs(popup.y - (face.y + face.height)) < 1, `${id} opens below its face`);
      else assert.ok(Math.abs(popup.y + popup.height - face.y) < 1, `${id} opens above its face`);
      assert.ok(popup.x >= 0 && popup.x + popup.width <= viewport.width, `${id} stays inside the viewport across`);
      assert.ok(popup.y >= 0 && popup.y + popup.height <= viewport.height, `${id} stays inside the viewport down`);
      assert.ok(popup.width >= face.width - 0.5, `${id}'s drop-down is as wide as its face at least`);
      if (id === 'cboWeapon(5)') await opened.shot(page, 'edge');
      await page.keyboard.press('Escape');
    }
    await page.close();
  });

  // A tablet and a phone: the panel's rows stay 44 CSS px tall whatever the
  // sheet's scale.
  const touchScreens = [
    { what: 'a phone, the sheet at 0.6', viewport: { width: 390, height: 844 }, scale: 0.6 },
    { what: 'a tablet, the sheet at 1.2', viewport: { width: 1024, height: 768 }, scale: 1.2 },
  ];

  if (engine.touch) test(`a tap opens a panel of large rows outside the sheet; a tap on a row picks, a tap outside only closes, in ${engine.title}`, async () => {
    for (const { what, viewport, scale } of touchScreens) {
      const page = await opened.page({ ...viewport, hasTouch: true, isMobile: true }, `?scale=${scale}`);
      // The tap's own pointer type asks for the panel, whether or not the
      // browser emulates a coarse pointer for the page as well.
      if (!(await page.evaluate(() => window.matchMedia('(pointer: coarse)').matches))) {
        console.log(`# ${engine.title}, ${what}: the emulated screen reports no coarse pointer`);
      }
      const tap = async (box) => page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      // The panel takes no tap of the gesture that opened it: the next tap
      // comes once a double tap's time has passed.
      const guard = DOUBLE_TAP;

      await tap(await boxOf(page, counter));
      const state = await listState(page, counter);
      assert.deepEqual([state.open, state.active], [true, rowId(counter, 100)], what);
      const panel = await page.evaluate((id) => {
        const list = document.getElementById(`${id}-list`);
        const rows = [...list.querySelectorAll('[role="option"]')].map((row) => row.getBoundingClientRect());
        const box = list.getBoundingClientRect();
        const seen = rows.filter((row) => row.bottom > box.top + 1 && row.top < box.bottom - 1);
        return {
          panel: list.classList.contains('rk-cb-panel'), inBody: list.parentNode === document.body,
          box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom },
          heights: seen.map((row) => row.height), viewport: { width: window.innerWidth, height: window.innerHeight },
        };
      }, counter);
      assert.deepEqual([panel.panel, panel.inBody], [true, true], what);
      assert.ok(panel.heights.length >= 3 && panel.heights.every((height) => height >= 44), `${what}: rows ${panel.heights}`);
      assert.ok(panel.box.left >= 0 && panel.box.top >= 0 && panel.box.right <= panel.viewport.width &&
                panel.box.bottom <= panel.viewport.height, `${what}: the panel is inside the viewport`);
      const face = await boxOf(page, counter);
      assert.ok(face.height < 44, `${what}: the sheet's own face is ${face.height} px tall`);
      if (scale === 0.6) await opened.shot(page, 'touch');

      await pause(guard + 100);
      await tap(await shownRow(page, counter, 97));
      assert.deepEqual(await takePicks(page), [{ id: counter, index: 97, shown: '97' }], what);
      assert.equal((await listState(page, counter)).open, false);

      await tap(await boxOf(page, counter));
      assert.equal((await listState(page, counter)).open, true);
      await pause(guard + 100);
      await tap(await boxOf(page, 'cmdCorner'));
      assert.equal((await listState(page, counter)).open, false, `${what}: a tap outside closes`);
      assert.deepEqual(await takePicks(page), []);
      assert.deepEqual(await page.evaluate(() => window.rkClicks.splice(0)), [], `${what}: and presses nothing`);
      await page.close();
    }
  });

  if (engine.touch) test(`a finger that scrolled the panel has picked nothing when the browser still sends it a click, in ${engine.title}`, async () => {
    // A browser that takes over the scroll cancels the touch and sends no
    // click; this is the widget's own guard for the one that does.
    const page = await opened.page({ width: 390, height: 844, hasTouch: true, isMobile: true }, '?scale=0.6');
    const face = await boxOf(page, counter);
    await page.touchscreen.tap(face.x + face.width / 2, face.y + face.height / 2);
    const picked = await page.evaluate((id) => {
      const list = document.getElementById(`${id}-list`);
      const row = document.getElementById(`${id}-list-96`);
      const at = row.getBoundingClientRect();
      const touch = { bubbles: true, cancelable: true, pointerType: 'touch', isPrimary: true, clientX: at.left + 20, clientY: at.top + 10 };
      row.dispatchEvent(new PointerEvent('pointerdown', touch));
      list.scrollTop -= 200;
      row.dispatchEvent(new PointerEvent('pointerup', touch));
      row.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, detail: 1, clientX: touch.clientX, clientY: touch.clientY }));
      return window.rkPicks.splice(0);
    }, counter);
    assert.deepEqual(picked, []);
    assert.equal((await listState(page, counter)).open, true);
    await page.close();
  });

  if (engine.touch) test(`the panel takes no tap of the gesture that opened it, and takes the same taps after a double tap's time, in ${engine.title}`, async () => {
    // The second tap of a double tap on the face lands on the panel the
    // first one opened: on a row, or outside it.
    const page = await opened.page({ width: 390, height: 844, hasTouch: true, isMobile: true }, '?scale=0.6');
    const face = await boxOf(page, counter);
    await page.touchscreen.tap(face.x + face.width / 2, face.y + face.height / 2);
    const taps = (id) => page.evaluate((id) => {
      const list = document.getElementById(`${id}-list`);
      const backdrop = list.previousElementSibling;
      const row = document.getElementById(`${id}-list-98`);
      const at = row.getBoundingClientRect();
      const touch = { bubbles: true, cancelable: true, pointerType: 'touch', isPrimary: true, clientX: at.left + 20, clientY: at.top + 10 };
      const tap = (target) => {
        target.dispatchEvent(new PointerEvent('pointerdown', touch));
        target.dispatchEvent(new PointerEvent('pointerup', touch));
        target.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, detail: 1, clientX: touch.clientX, clientY: touch.clientY }));
        return window.rkBoxes[id].isOpen();
      };
      return { onRow: tap(row), outside: tap(backdrop), picks: window.rkPicks.splice(0) };
    }, id);
    assert.deepEqual(await taps(counter), { onRow: true, outside: true, picks: [] }, 'taps at once do nothing');
    await pause(DOUBLE_TAP + 100);
    assert.deepEqual(await taps(counter), { onRow: false, outside: false, picks: [{ id: counter, index: 98, shown: '98' }] },
      'later, the tap on the row picks it');
    await page.close();
  });

  test(`closed, the faces show their choices; pictures of the page with RK_COMBOBOX_SHOTS, in ${engine.title}`, async () => {
    const page = await opened.page();
    const texts = await page.evaluate(() => Object.keys(window.rkBoxes).map((id) => document.getElementById(id).textContent));
    assert.deepEqual(texts, ['AB-1', '100', '32767', '50']);
    await opened.shot(page, 'closed');
    await page.close();
  });
});
