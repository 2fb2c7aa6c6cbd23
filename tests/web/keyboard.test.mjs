// A whole game on the page with the keyboard alone, as a screen reader hears
// it: every key is a real key press through the DevTools protocol, and what
// a screen reader would say is read from Chromium's accessibility tree: the
// focused node's name, value and description, the line a list is on with
// its place, and what the window's live region said.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { siteWithRoster } from './support/browser.mjs';
import { threeMechs } from './support/roster.mjs';
import { colours, controlState, shownColour } from './support/sheet.mjs';

const opened = siteWithRoster(threeMechs);

class Listener {
  constructor(page) {
    this.page = page;
  }

  // The focused node of the accessibility tree, as a screen reader presents
  // it: name, value and description; in a list, the line it is on (its
  // active descendant) with the line's place among the list's options.
  async focused() {
    const tree = await this.page.accessibility.snapshot({ interestingOnly: false });
    let node = null;
    const walk = (n) => {
      if (n.focused) node = n;
      for (const child of n.children || []) walk(child);
    };
    walk(tree);
    assert.ok(node, 'something has the focus');
    if (node.role === 'listbox') return this.currentLine();
    return [node.name, node.value, node.description].filter((part, i, all) => part && all.indexOf(part) === i).join(' ');
  }

  async currentLine() {
    const cdp = await this.page.createCDPSession();
    try {
      await cdp.send('Accessibility.enable');
      const { result: active } = await cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
      const { nodes: [list] } = await cdp.send('Accessibility.getPartialAXTree',
        { objectId: active.objectId, fetchRelatives: false });
      const relation = (list.properties || []).find((property) => property.name === 'activedescendant');
      assert.ok(relation, 'the list names the line it is on');
      const { nodes: [line] } = await cdp.send('Accessibility.getPartialAXTree',
        { backendNodeId: relation.value.relatedNodes[0].backendDOMNodeId, fetchRelatives: false });
      const { nodes: children } = await cdp.send('Accessibility.getChildAXNodes', { id: list.nodeId });
      const options = children.filter((child) => child.role?.value === 'option');
      const place = options.findIndex((child) => child.nodeId === line.nodeId) + 1;
      return `${line.name.value} ${options.length} 行中 ${place} 行目`;
    } finally {
      await cdp.detach();
    }
  }

  async focusedId() {
    return this.page.evaluate(() => document.activeElement?.id || '(none)');
  }

  // Presses the key and returns what a screen reader is on afterwards, and
  // what the live region said for it, if it spoke.
  async press(key, times = 1, modifier = null) {
    const before = await this.page.evaluate(() => document.getElementById('rk-announcer')?.dataset.count || '0');
    for (let i = 0; i < times; ++i) {
      if (modifier) await this.page.keyboard.down(modifier);
      await this.page.keyboard.press(key);
      if (modifier) await this.page.keyboard.up(modifier);
    }
    const afterCount = await this.page.evaluate(() => document.getElementById('rk-announcer')?.dataset.count || '0');
    const announced = afterCount !== before ? await this.liveRegion() : null;
    return { on: await this.focused(), announced };
  }

  backTab(times = 1) {
    return this.press('Tab', times, 'Shift');
  }

  async liveRegion() {
    const region = await this.page.$('#rk-announcer');
    const node = await this.page.accessibility.snapshot({ root: region, interestingOnly: false });
    assert.equal(node.role, 'status');
    const texts = [];
    const walk = (n) => {
      if (!n.children?.length && n.name) texts.push(n.name);
      for (const child of n.children || []) walk(child);
    };
    walk(node);
    return texts.join('');
  }

  async nameOf(id) {
    const node = await this.page.accessibility.snapshot({ root: await this.page.$(`[id="${id}"]`), interestingOnly: false });
    return node.name;
  }
}

test('a whole game with keys alone, heard through the accessibility tree', async () => {
  const page = await opened.page();
  const ear = new Listener(page);

  // The first Tab reaches the code list: its name and entry.
  assert.deepEqual(await ear.press('Tab'), { on: 'メック型式 QX-4R', announced: null });
  assert.equal((await ear.press('ArrowDown')).on, 'メック型式 HM-1');
  assert.equal((await controlState(page, 'cboName')).text, 'ハンマー');
  assert.equal((await ear.press('ArrowUp')).on, 'メック型式 QX-4R');

  // Tab walks the laid-out order, the hidden counters skipped, to "選択".
  const order = [];
  while ((await ear.focusedId()) !== 'cmdSelect' && order.length < 40) {
    await page.keyboard.press('Tab');
    order.push(await ear.focusedId());
  }
  assert.deepEqual(order, ['cboName', 'txtMP(0)', 'txtMP(1)', 'txtMP(2)', 'txtHeat', 'cboMData(0)', 'cboMData(1)',
    'cboMData(3)', 'cboMData(5)', 'cboMData(7)', 'cboMData(8)', 'cboMData(9)', 'cboMData(10)', 'cboMData(2)',
    'cboMData(4)', 'cboMData(6)', 'cmdEnd', 'txtWeight', 'cmdSelect']);

  // Space presses it; the new caption is spoken.
  assert.deepEqual(await ear.press(' '), { on: '再選択', announced: '再選択' });

  // The counters say whether rounds are left, as their colour does.
  assert.equal((await ear.backTab()).on, '弾薬：LRM20/右胴 12 残弾あり');
  assert.equal((await ear.backTab()).on, '弾薬：MG/左胴 100 残弾あり');
  assert.equal((await ear.press('Home')).on, '弾薬：MG/左胴 0 弾切れ');
  assert.deepEqual(await shownColour(page, 'cboWeapon(0)'), colours.red);

  // The locked tonnage takes the focus, read-only, and reads its number.
  assert.equal((await ear.backTab()).on, 'メック重量 20');
  await page.keyboard.press('9');
  assert.equal((await controlState(page, 'txtWeight')).text, '20');

  // The tracks say their range, as their colour does.
  assert.equal((await ear.backTab(3)).on, '右胴（背） 2 装甲');
  assert.deepEqual(await shownColour(page, 'txtWeight'), colours.lightGrey, 'locked, as it looks');
  assert.equal((await ear.press('Home')).on, '右胴（背） 0 破壊');
  assert.deepEqual(await shownColour(page, 'cboMData(4)'), colours.red);
  assert.equal((await ear.backTab()).on, '胴中央（背） 2 装甲');
  assert.equal((await ear.press('ArrowUp')).on, '胴中央（背） 1 装甲');
  assert.equal((await ear.press('ArrowUp')).on, '胴中央（背） 6 内部構造');
  assert.deepEqual(await shownColour(page, 'cboMData(2)'), colours.lightYellow);
  // The front track moved along, silently; it says so when reached.
  assert.equal((await ear.backTab(7)).on, '胴中央 6 内部構造');
  assert.deepEqual(await shownColour(page, 'cboMData(1)'), colours.lightYellow);

  // The other locked numbers.
  assert.equal((await ear.backTab(2)).on, '放熱器数 10');
  assert.equal((await ear.backTab()).on, 'ジャンプ時MP 6');
  assert.equal((await ear.backTab()).on, '走行時MP 9');
  assert.equal((await ear.backTab()).on, '歩行時MP 6');

  // Back to "選択", then on to the head's slot list: its current line with
  // its place when it takes the focus.
  for (let i = 0; i < 40 && (await ear.focusedId()) !== 'cmdSelect'; ++i) await page.keyboard.press('Tab');
  assert.equal((await ear.press('Tab', 8)).on, '1：生命維持装置 6 行中 1 行目');
  assert.equal(await ear.focusedId(), 'lstBody(0)');
  assert.equal(await ear.nameOf('lstBody(0)'), '頭');
  assert.equal((await ear.press('ArrowDown')).on, '2：センサー 6 行中 2 行目');
  // Space changes no line.
  await ear.press(' ');
  assert.equal((await controlState(page, 'lstBody(0)')).lines[1], '2：センサー');
  // Return marks the hit as a double-click does; line and status are heard.
  assert.deepEqual(await ear.press('Enter'),
    { on: '2：致命的命中 6 行中 2 行目', announced: '2：致命的命中 エンジン正常 ジャイロ正常 射撃修正＋2' });
  assert.equal((await controlState(page, 'chkCenser(0)')).checked, true);

  // Keypad Enter does the same.
  assert.equal((await ear.backTab()).on, '1-1：エンジン 12 行中 1 行目');
  assert.equal((await ear.press('NumpadEnter')).announced, '1-1：致命的命中 熱＋5点 ジャイロ正常 射撃修正＋2');
  assert.equal((await ear.press('ArrowDown', 3)).on, '1-4：ジャイロ 12 行中 4 行目');
  assert.equal((await ear.press('Enter')).announced, '1-4：致命的命中 熱＋5点 操縦ロール＋3 射撃修正＋2');
  assert.equal((await controlState(page, 'chkEngine(0)')).checked, true);
  assert.equal((await controlState(page, 'chkJyro(0)')).checked, true);

  // Each hit box by its own name.
  const boxes = {
    'chkEngine(0)': 'エンジン損傷 1', 'chkEngine(1)': 'エンジン損傷 2', 'chkEngine(2)': 'エンジン損傷 3',
    'chkJyro(0)': 'ジャイロ損傷 1', 'chkJyro(1)': 'ジャイロ損傷 2', 'chkCenser(0)': 'センサー損傷 1', 'chkCenser(1)': 'センサー損傷 2',
  };
  for (const [id, name] of Object.entries(boxes)) assert.equal(await ear.nameOf(id), name, id);

  // "再選択" clears the sheet; the caption and the status are heard.
  assert.equal((await ear.backTab(7)).on, '再選択');
  assert.deepEqual(await ear.press(' '), { on: '選択', announced: '選択 エンジン正常 ジャイロ正常 センサー正常' });
  assert.equal((await controlState(page, 'lstBody(1)')).lines[0], '1-1：エンジン');
  // An emptied track describes nothing.
  const emptied = await page.accessibility.snapshot({ root: await page.$('[id="cboMData(2)"]'), interestingOnly: false });
  assert.equal(emptied.name, '胴中央（背）');
  assert.equal(emptied.description || '', '');

  // "終了" ends the program.
  assert.equal((await ear.backTab(2)).on, '終了');
  await page.keyboard.press(' ');
  assert.equal(await page.$('[id="frmMData"]'), null);
  await page.close();
});
