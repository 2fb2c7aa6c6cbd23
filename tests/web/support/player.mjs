// A player's real input on the page, in any of the engines: mouse clicks,
// taps and key presses as the browser takes them from a person (through the
// DevTools protocol, WebDriver BiDi or WebDriver's actions), and what the
// engine's accessibility tells a screen reader, as far as it tells the runner.
import assert from 'node:assert/strict';
import { engineList } from './browser.mjs';

// An object name, or a selector of its own (starting with "[").
const byId = (id) => (id.startsWith('[') ? id : `[id="${id.replace(/"/g, '\\"')}"]`);

export class Player {
  constructor(page, engine = engineList.chromium) {
    this.page = page;
    this.engine = engine;
    this.seen = [];
    this.announced = [];
  }

  async element(id) {
    const element = await this.page.$(byId(id));
    if (!element) throw new Error(`no element ${id}`);
    return element;
  }

  // A click where the player sees the element; nothing when it is hidden.
  async clickOn(element, options = {}) {
    const box = await element.boundingBox().catch(() => null);
    if (!box) return false;
    await element.click(options);
    return true;
  }

  async focused(element) {
    return this.page.evaluate((e) => document.activeElement === e, element);
  }

  // Opens the list with the mouse, walks to the entry with the arrow keys
  // and takes it with Return, as a player does with the list open.
  async pick(id, index) {
    const select = await this.element(id);
    if (!(await this.clickOn(select)) || !(await this.focused(select))) return;
    const from = await select.evaluate((e) => e.selectedIndex);
    const steps = index - (from < 0 ? -1 : from);
    for (let i = 0; i < Math.abs(steps); ++i) await this.page.keyboard.press(steps > 0 ? 'ArrowDown' : 'ArrowUp');
    await this.page.keyboard.press('Enter');
    await this.listen();
  }

  // Opens the list with the mouse and clicks the entry where the open list
  // shows it: a list drawn on the page (ARIA's select-only combobox names it
  // by aria-controls) or the list's own options. The wheel over the open
  // list brings an entry below its fold into sight, as a player scrolls.
  async pickWithMouse(id, index) {
    const list = await this.element(id);
    if (!(await this.clickOn(list))) return;
    const entry = await list.evaluateHandle((e, i) => {
      const open = document.getElementById(e.getAttribute('aria-controls') || '') || e;
      return open.querySelectorAll('[role="option"], option')[i] || null;
    }, index);
    const option = entry.asElement();
    if (!option) throw new Error(`${id} has no entry ${index}`);
    for (let turns = 0; turns < 40; ++turns) {
      const place = await option.evaluate((o) => {
        const r = o.getBoundingClientRect();
        if (o.getClientRects().length === 0 || r.width === 0 || r.height === 0) return 'nowhere';
        let view = o.parentElement;
        while (view && view.scrollHeight <= view.clientHeight) view = view.parentElement;
        const v = view ? view.getBoundingClientRect() : { top: 0, bottom: window.innerHeight, left: 0, right: window.innerWidth };
        const y = r.top + r.height / 2;
        if (y < Math.max(v.top, 0)) return { wheel: -r.height, over: v };
        if (y > Math.min(v.bottom, window.innerHeight)) return { wheel: r.height, over: v };
        return { x: r.left + r.width / 2, y };
      });
      assert.ok(place !== 'nowhere',
        `entry ${index} of the open list ${id} is nowhere on the page for the mouse: the browser draws that list itself`);
      if (place.wheel === undefined) {
        await this.page.mouse.click(place.x, place.y);
        await this.listen();
        return;
      }
      await this.page.mouse.move((place.over.left + place.over.right) / 2, (place.over.top + place.over.bottom) / 2);
      await this.page.mouse.wheel({ deltaY: place.wheel });
    }
    throw new Error(`the wheel did not bring entry ${index} of ${id} into sight`);
  }

  async doubleClick(id, index) {
    const line = await this.lineInSight(await this.element(id), index);
    if (!line) return;
    await this.clickOn(line, { count: 2 });
    await this.listen();
  }

  // The line of a list box where the player sees it whole: the wheel over
  // the list scrolls it there, as far as the line is from a line in view
  // (a long list draws only the rows in view). Null for no such line.
  async lineInSight(list, index) {
    for (let turns = 0; turns < 20; ++turns) {
      const place = await list.evaluate((e, i) => {
        if (i < 0 || i >= e.rkLineCount) return null;
        const view = e.getBoundingClientRect();
        const line = [...e.querySelectorAll('[role="option"]')].find((o) => o.id === `${e.id}-${i}` && o.getClientRects().length);
        if (line) {
          const r = line.getBoundingClientRect();
          if (r.top >= view.top && r.bottom <= view.bottom) return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        }
        // How far the line stands from one in view, by rows of the same height.
        const shown = [...e.querySelectorAll('[role="option"]')].find((o) => {
          const r = o.getBoundingClientRect();
          return o.getClientRects().length && r.top >= view.top && r.bottom <= view.bottom;
        });
        if (!shown) return null;
        const at = Number(shown.id.slice(e.id.length + 1));
        const r = shown.getBoundingClientRect();
        return { wheel: (i - at) * r.height + (i > at ? view.height / 2 : -view.height / 2), over: view };
      }, index);
      if (!place) return null;
      if (place.wheel === undefined) {
        const handle = await list.evaluateHandle((e, i) => [...e.querySelectorAll('[role="option"]')].find((o) => o.id === `${e.id}-${i}`), index);
        return handle.asElement();
      }
      await this.page.mouse.move((place.over.left + place.over.right) / 2, (place.over.top + place.over.bottom) / 2);
      await this.page.mouse.wheel({ deltaY: place.wheel });
      await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    }
    throw new Error(`the wheel did not bring line ${index} into sight`);
  }

  // The keyboard comes to the list, as by Tab; the keys walk to the line
  // from the first, ten lines a PageDown while the line is that far, and
  // Return acts on it.
  async pressReturn(id, index) {
    const list = await this.element(id);
    await list.focus();
    await this.page.keyboard.press('Home');
    const current = () => list.evaluate((e) => {
      const active = e.getAttribute('aria-activedescendant') || '';
      return active.startsWith(`${e.id}-`) ? Number(active.slice(e.id.length + 1)) : -1;
    });
    for (let at = index >= 10 ? await current() : -1; at >= 0 && at + 10 <= index;) {
      await this.page.keyboard.press('PageDown');
      const now = await current();
      if (now <= at) break;  // the arrow keys go on from there
      at = now;
    }
    for (let at = await current(); at >= 0 && at < index; ++at) await this.page.keyboard.press('ArrowDown');
    await this.page.keyboard.press('Enter');
    await this.listen();
  }

  async click(id) {
    await this.clickOn(await this.element(id));
    await this.listen();
  }

  // Clicks into the field, goes to the end of its text and types there.
  async type(id, keys) {
    const field = await this.element(id);
    if (!(await this.clickOn(field)) || !(await this.focused(field))) return;
    await this.page.keyboard.press('End');
    await this.page.keyboard.type(keys);
    await this.listen();
  }

  // Chromium's accessibility node of the element.
  async node(id) {
    const element = await this.element(id);
    return this.page.accessibility.snapshot({ root: element, interestingOnly: false });
  }

  async spokenName(id) {
    switch (this.engine.names) {
      case 'tree': {
        const node = await this.node(id);
        return node ? node.name || '' : '';
      }
      case 'label': return this.page.session.computedLabel((await this.element(id)).id);
      case 'search': return this.nameFoundBy(await this.element(id));
      default: throw new Error(`${this.engine.title} tells the runner no accessible names`);
    }
  }

  // Firefox finds elements by their accessible name but does not say one:
  // the name is whichever text of the page finds this element.
  async nameFoundBy(element) {
    const texts = await this.page.evaluate(() => {
      const found = new Set();
      for (const e of document.querySelectorAll('*')) {
        for (const text of [e.getAttribute('aria-label'), e.getAttribute('title'),
          Array.from(e.childNodes).every((n) => n.nodeType === Node.TEXT_NODE) ? e.textContent : null]) {
          if (text && text.trim()) found.add(text.trim().replace(/\s+/g, ' '));
        }
      }
      return [...found];
    });
    for (const text of texts) {
      for (const named of await this.page.$$(`::-p-aria([name=${JSON.stringify(text)}])`)) {
        if (await this.page.evaluate((a, b) => a === b, named, element)) return text;
      }
    }
    return '';
  }

  async spokenDescription(id) {
    if (!this.engine.descriptions) throw new Error(`${this.engine.title} tells the runner no descriptions`);
    const node = await this.node(id);
    return node ? node.description || '' : '';
  }

  // What the window's live region said for the last action, if it spoke,
  // as Chromium's accessibility tree gives it to a screen reader.
  async listen() {
    if (!this.engine.announcements) return;
    const region = await this.page.$('#rk-announcer');
    if (!region) return;
    const spoke = await region.evaluate((e) => {
      const changed = e.dataset.count !== undefined && e.dataset.count !== e.dataset.heard;
      e.dataset.heard = e.dataset.count;
      return changed;
    });
    if (!spoke) return;
    const node = await this.page.accessibility.snapshot({ root: region, interestingOnly: false });
    const texts = [];
    const walk = (n) => {
      if (!n) return;
      if (!n.children?.length && n.name) texts.push(n.name);
      for (const child of n.children || []) walk(child);
    };
    walk(node);
    this.announced.push(texts.join(''));
  }

  // Reads each open stop message and closes it with OK.
  async closeMessages() {
    for (;;) {
      const text = await this.page.evaluate(() => {
        const dialog = document.getElementById('rk-message');
        return dialog && dialog.open ? document.getElementById('rk-message-text').textContent : null;
      });
      if (text === null) return this.seen;
      this.seen.push(text);
      await this.click('rk-message-ok');
    }
  }

  // Every window the page built is on the screen for the player.
  async onScreen() {
    await this.page.evaluate(() => {
      for (const window of document.querySelectorAll('.rk-window')) window.hidden = false;
    });
  }
}
