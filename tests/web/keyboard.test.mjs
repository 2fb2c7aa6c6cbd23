// The keyboard game (tests/a11y/keyboard-game.tsv) on the page, as a
// screen reader hears it: every key is a real key press through the DevTools
// protocol, and what a screen reader would say is read from Chromium's
// accessibility tree: the focused node's name, value and description, the
// line a list is on with its place, and what the window's live region said.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { siteWithRoster } from './support/browser.mjs';
import { sourceDir } from './support/build.mjs';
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

  // Presses the keys, as xdotool names them, and returns what the window's
  // live region said meanwhile, or null when it did not speak (or went with
  // the window). After each key, `afterEach` sees where the keyboard went.
  async press(keys, afterEach = async () => {}) {
    const count = () => this.page.evaluate(() => {
      const region = document.getElementById('rk-announcer');
      return region ? region.dataset.count || '0' : null;
    });
    const before = await count();
    for (const key of keys) {
      const { name, modifier } = pageKey(key);
      if (modifier) await this.page.keyboard.down(modifier);
      await this.page.keyboard.press(name);
      if (modifier) await this.page.keyboard.up(modifier);
      await afterEach(key);
    }
    const after = await count();
    return after !== null && after !== before ? this.liveRegion() : null;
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
    return (await this.presentationOf(id)).name;
  }

  // What a screen reader finds on the element: name, value, description.
  async presentationOf(id) {
    const node = await this.page.accessibility.snapshot({ root: await this.page.$(`[id="${id}"]`), interestingOnly: false });
    return { name: node.name, value: node.value, description: node.description };
  }
}

// The xdotool names of the step table, as puppeteer presses them.
function pageKey(key) {
  const names = { Down: 'ArrowDown', Up: 'ArrowUp', space: ' ', Return: 'Enter', KP_Enter: 'NumpadEnter' };
  if (key.startsWith('shift+')) return { name: names[key.slice(6)] || key.slice(6), modifier: 'Shift' };
  return { name: names[key] || key, modifier: null };
}

// Where Tab or Shift+Tab from `from` goes on the round of a "tabs" check.
function nextOnRound(round, from, key) {
  const at = round.indexOf(from);
  if (at < 0) return `(${from} is not on the round)`;
  return round[(at + (key === 'Tab' ? 1 : round.length - 1)) % round.length];
}

const presented = (...parts) => parts.filter((part, i, all) => part && all.indexOf(part) === i).join(' ');

// The keyboard game's steps the page plays, with its own keys: the table's
// own comments say what each column means.
function keyboardGame() {
  const lines = readFileSync(join(sourceDir, 'tests/a11y/keyboard-game.tsv'), 'utf8').split('\n');
  let columns = null;
  let place = null;
  const steps = [];
  lines.forEach((line, i) => {
    if (!line || line.startsWith('#')) return;
    const cells = line.split('\t');
    if (!columns) {
      columns = cells;
      return;
    }
    const row = Object.fromEntries(columns.map((column, c) => [column, cells[c] || '']));
    if (row.not.split('; ').some((note) => note.startsWith('page:'))) return;
    const keys = (row['page keys'] || row.keys).split(' ').filter(Boolean).flatMap((word) => {
      const [key, times] = word.split('*');
      return Array(times ? Number(times) : 1).fill(key);
    });
    const step = {
      where: `keyboard-game.tsv:${i + 1}: ${row.step}`, keys, at: row.at, name: row.name, value: row.value,
      said: row.said, never: row.never ? row.never.split('; ') : [],
      checks: row.checks ? row.checks.split('; ').map((item) => {
        const [left, text = ''] = item.split(' = ');
        const [kind, control = '', line = '0'] = left.split(' ');
        return { kind, control, line: Number(line), text };
      }) : [],
      moved: false,
    };
    if (step.at) {
      step.moved = place === null || step.at !== place;
      place = step.at;
    }
    steps.push(step);
  });
  return steps;
}

const namedColours = {
  red: colours.red, 'light grey': colours.lightGrey, 'light yellow': colours.lightYellow, 'light cyan': colours.lightCyan,
};

async function expectCheck(page, ear, check, where) {
  const what = `${where}: ${check.kind} ${check.control}`;
  switch (check.kind) {
    case 'window': assert.equal(await page.title(), check.text, what); break;
    case 'text': assert.equal((await controlState(page, check.control)).text, check.text, what); break;
    case 'colour': assert.deepEqual(await shownColour(page, check.control), namedColours[check.text], what); break;
    case 'read-only':
      assert.equal(await page.$eval(`[id="${check.control}"]`, (element) => element.readOnly), true, what);
      assert.equal(await ear.focusedId(), check.control, what);
      break;
    case 'line': assert.equal((await controlState(page, check.control)).lines[check.line - 1], check.text, what); break;
    case 'box': {
      const checked = check.text.startsWith('checked ');
      assert.equal((await controlState(page, check.control)).checked, checked, what);
      assert.equal(await ear.nameOf(check.control), check.text.slice(checked ? 8 : 12), what);
      break;
    }
    case 'presents': {
      const { name, value, description } = await ear.presentationOf(check.control);
      assert.equal(presented(name, value, description), check.text, what);
      break;
    }
    case 'ended': assert.equal(await page.$('[id="frmMData"]'), null, what); break;
    case 'tabs': break;
    default: assert.fail(`${what}: no such check`);
  }
}

test('the keyboard game, heard through the accessibility tree', async () => {
  const page = await opened.page();
  const ear = new Listener(page);
  for (const step of keyboardGame()) {
    const round = step.checks.find((check) => check.kind === 'tabs')?.text.split(' ');
    let from = await ear.focusedId();
    const announced = await ear.press(step.keys, async (key) => {
      const to = await ear.focusedId();
      if (round) assert.equal(to, nextOnRound(round, from, key), `${step.where}: ${key} from ${from}`);
      from = to;
    });
    assert.equal(announced, step.said || null, `${step.where}: the live region`);
    let on = '';
    if (step.at) {
      assert.equal(await ear.focusedId(), step.at, `${step.where}: where the keyboard is`);
      // A list presents its current line; its name is found on the list.
      on = await ear.focused();
      const list = step.at.startsWith('lst');
      assert.equal(on, list ? step.value : presented(step.name, step.value), `${step.where}: what is presented`);
      if (list && step.moved) assert.equal(await ear.nameOf(step.at), step.name, `${step.where}: the list's name`);
    }
    for (const never of step.never) {
      assert.ok(!on.includes(never) && !(announced || '').includes(never), `${step.where}: ${never} is heard`);
    }
    for (const check of step.checks) await expectCheck(page, ear, check, step.where);
  }
  await page.close();
});
