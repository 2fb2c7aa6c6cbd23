// The keyboard game (tests/a11y/keyboard-game.tsv) on the page in each
// engine, as a screen reader hears it: every key is a real key press (the
// DevTools protocol, WebDriver BiDi or WebDriver's key actions). In Chromium
// what a screen reader would say is read from its accessibility tree: the
// focused node's name, value and description, the line a list is on with
// its place, and what the window's live region said. Firefox and WebKitGTK
// tell their runner no more than accessible names (support/browser.mjs):
// there the name is the engine's, and the rest is read from what the tree
// is computed from: a list's text or a field's value, aria-description, the
// line aria-activedescendant names with its place among the list's options,
// and the live region's text.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { sourceDir } from './support/build.mjs';
import { liveRegionText, Player } from './support/player.mjs';
import { threeMechs } from './support/roster.mjs';
import { colours, controlState, shownColour } from './support/sheet.mjs';

// Chromium's accessibility tree.
class TreeListener {
  constructor(page, engine) {
    this.page = page;
    this.engine = engine;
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
    return presented(node.name, node.value, node.description);
  }

  async currentLine() {
    const cdp = await this.page.createCDPSession();
    try {
      await cdp.send('Accessibility.enable');
      const { result: active } = await cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
      const { nodes: [list] } = await cdp.send('Accessibility.getPartialAXTree',
        { objectId: active.objectId, fetchRelatives: false });
      const { nodes: children } = await cdp.send('Accessibility.getChildAXNodes', { id: list.nodeId });
      const options = children.filter((child) => child.role?.value === 'option');
      // An empty list is on no line.
      if (options.length === 0) return '';
      const relation = (list.properties || []).find((property) => property.name === 'activedescendant');
      assert.ok(relation, 'the list names the line it is on');
      const { nodes: [line] } = await cdp.send('Accessibility.getPartialAXTree',
        { backendNodeId: relation.value.relatedNodes[0].backendDOMNodeId, fetchRelatives: false });
      const place = options.findIndex((child) => child.nodeId === line.nodeId) + 1;
      return `${line.name.value} ${options.length} 行中 ${place} 行目`;
    } finally {
      await cdp.detach();
    }
  }

  async focusedId() {
    return this.page.evaluate(() => document.activeElement?.id || '(none)');
  }

  // What "where am I" reads where the keyboard is: on a drop-down, its
  // name, entry, the entry's place among the entries in a screen reader's
  // own words, and its description, the place from the option the
  // drop-down names (aria-posinset, aria-setsize); elsewhere what the focus
  // presents.
  async where() {
    const place = await this.page.evaluate(() => {
      const face = document.activeElement;
      if (face?.getAttribute('role') !== 'combobox') return null;
      const option = document.getElementById(face.getAttribute('aria-activedescendant') || '');
      if (!option) return '(the drop-down names no option)';
      return `${option.getAttribute('aria-posinset')} of ${option.getAttribute('aria-setsize')}`;
    });
    if (place === null) return this.focused();
    const { name, value, description } = await this.presentationOf(await this.focusedId());
    return presented(name, value, place, description);
  }

  // Presses the keys, as xdotool names them, and returns what the window's
  // live region said meanwhile, or null when it did not speak (or went with
  // the window). After each key, `afterEach` sees where the keyboard went.
  async press(keys, afterEach = async () => {}) {
    const count = () => this.page.evaluate(() => {
      const region = document.getElementById('rk-announcer');
      return region ? String(window.rkTest.asked) : null;
    });
    const before = await count();
    for (const key of keys) {
      const { name, modifier } = pageKey(key, this.engine);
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
    assert.equal(await this.role(region), 'status');
    return liveRegionText(this.page, this.engine, region);
  }

  async role(element) {
    return (await this.page.accessibility.snapshot({ root: element, interestingOnly: false })).role;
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

// What the tree is computed from, where the engine tells its runner only the
// accessible names it computes.
class MarkupListener extends TreeListener {
  constructor(page, engine) {
    super(page, engine);
    this.player = new Player(page, engine);
  }

  async focused() {
    const id = await this.focusedId();
    assert.notEqual(id, '(none)', 'something has the focus');
    const focused = await this.page.$(`[id="${id}"]`);
    if ((await this.role(focused)) === 'listbox') return this.currentLine();
    const { name, value, description } = await this.presentationOf(id);
    return presented(name, value, description);
  }

  // The line aria-activedescendant names, and its place among the list's
  // options, as a screen reader counts them.
  async currentLine() {
    return this.page.evaluate(() => {
      const list = document.activeElement;
      const line = document.getElementById(list.getAttribute('aria-activedescendant') || '');
      const options = [...list.children].filter((child) => child.getAttribute('role') === 'option');
      // An empty list is on no line.
      if (options.length === 0) return '';
      if (!line) return '(the list names no line it is on)';
      return `${line.textContent} ${options.length} 行中 ${options.indexOf(line) + 1} 行目`;
    });
  }

  // The engine's accessible name; the value a combobox's text or a field's
  // value; the description its aria-description.
  async presentationOf(id) {
    const name = await this.player.spokenName(id);
    const { value, description } = await this.page.$eval(`[id="${id}"]`, (element) => ({
      value: element.getAttribute('role') === 'combobox' ? element.textContent
        : element.tagName === 'INPUT' && element.type === 'text' ? element.value : '',
      description: element.getAttribute('aria-description') || '',
    }));
    return { name, value, description };
  }

  async role(element) {
    return element.evaluate((e) => e.getAttribute('role') || e.tagName.toLowerCase());
  }
}

// The xdotool names of the step table, as puppeteer presses them.
function pageKey(key, engine) {
  // Puppeteer's keyboard over WebDriver BiDi has no name for keypad Enter:
  // it takes WebDriver's own code for that key.
  const enter = engine.name === 'firefox' ? '\uE007' : 'NumpadEnter';
  const names = {
    Down: 'ArrowDown', Up: 'ArrowUp', Left: 'ArrowLeft', Right: 'ArrowRight', Next: 'PageDown', Prior: 'PageUp',
    space: ' ', Return: 'Enter', KP_Enter: enter,
  };
  const [, held, bare] = /^(?:(shift|alt)\+)?(.*)$/.exec(key);
  const modifier = held ? { shift: 'Shift', alt: 'Alt' }[held] : null;
  return { name: names[bare] || bare, modifier };
}

// Where Tab or Shift+Tab from `from` goes on the round of a "tabs" check.
function nextOnRound(round, from, key) {
  const at = round.indexOf(from);
  if (at < 0) return `(${from} is not on the round)`;
  return round[(at + (key === 'Tab' ? 1 : round.length - 1)) % round.length];
}

// Name, value, place and description as a screen reader says them, each
// once. Chromium gives a drop-down the value of the option it names, whose
// name says the drop-down's name before the entry: the name is said once.
const presented = (...parts) => {
  const said = [];
  for (const part of parts) {
    if (!part) continue;
    const before = said[said.length - 1];
    const rest = before && part.startsWith(`${before} `) ? part.slice(before.length + 1) : part;
    if (!said.includes(rest)) said.push(rest);
  }
  return said.join(' ');
};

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
    case 'text': assert.equal((await controlState(page, check.control, { place: false })).text, check.text, what); break;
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
    // Where the screen reader is, as the page's focus presents it.
    case 'where': assert.equal(await ear.where(), check.text, what); break;
    case 'ended': assert.equal(await page.$('[id="frmMData"]'), null, what); break;
    case 'tabs': break;
    default: assert.fail(`${what}: no such check`);
  }
}

inEachEngine((engine) => {
  const opened = siteWithRoster(threeMechs, engine);
  const heard = engine.names === 'tree' ? 'through the accessibility tree' : 'through the names the engine computes and the markup';

  test(`the keyboard game, heard ${heard}, in ${engine.title}`, async () => {
    const page = await opened.page();
    const ear = engine.names === 'tree' ? new TreeListener(page, engine) : new MarkupListener(page, engine);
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
});
