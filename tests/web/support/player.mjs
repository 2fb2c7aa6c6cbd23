// A player's real input on the page, in any of the engines: mouse clicks,
// taps and key presses as the browser takes them from a person (through the
// DevTools protocol, WebDriver BiDi or WebDriver's actions), and what a
// screen reader hears, as the engine lets the runner read it (browser.mjs,
// engineList): from the accessibility tree where the engine gives it, else
// from what the tree is computed from.
import assert from 'node:assert/strict';
import { engineList } from './browser.mjs';
import { turnWheel } from './wheel.mjs';

// The farthest one turn of the wheel scrolls a list, in CSS pixels: a list
// of 65535 entries is some thirteen turns from end to end.
const kFarthestTurn = 100000;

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
  // and takes it with Return, as a player does with the list open: it opens
  // on its chosen entry, or on its first when none is chosen.
  async pick(id, index) {
    const list = await this.element(id);
    if (!(await this.clickOn(list)) || !(await this.focused(list))) return;
    // The chosen entry's place, as the face tells a screen reader ("N of M").
    const chosen = await list.evaluate((e) => Number(e.querySelector('[role="option"][aria-selected="true"]')?.getAttribute('aria-posinset') || 0) - 1);
    const steps = index - Math.max(chosen, 0);
    for (let i = 0; i < Math.abs(steps); ++i) await this.page.keyboard.press(steps > 0 ? 'ArrowDown' : 'ArrowUp');
    await this.page.keyboard.press('Enter');
    await this.listen();
  }

  // Opens the list with the mouse and clicks the entry where the open list
  // shows it: its popup is the element its aria-controls names, and the
  // entry the option with its place (aria-posinset). The wheel over the
  // popup brings an entry out of sight into view, as a player scrolls.
  async pickWithMouse(id, index) {
    const list = await this.element(id);
    if (!(await this.clickOn(list))) return;
    for (let turns = 0; turns < 60; ++turns) {
      const place = await list.evaluate((e, i) => {
        const popup = document.getElementById(e.getAttribute('aria-controls') || '');
        if (!popup || popup.hidden) return 'closed';
        const box = popup.getBoundingClientRect();
        const top = box.top + popup.clientTop;
        const bottom = top + popup.clientHeight;
        const options = [...popup.querySelectorAll('[role="option"]')].filter((o) => o.getClientRects().length > 0);
        const inView = options.filter((o) => {
          const r = o.getBoundingClientRect();
          return r.top >= top - 0.5 && r.bottom <= bottom + 0.5;
        });
        const wanted = inView.find((o) => Number(o.getAttribute('aria-posinset')) === i + 1);
        if (wanted) {
          const r = wanted.getBoundingClientRect();
          return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        }
        if (!inView.length) return 'nowhere';
        // How far the entry stands from the middle of the view.
        const first = Number(inView[0].getAttribute('aria-posinset')) - 1;
        const height = inView[0].getBoundingClientRect().height;
        return {
          wheel: (i - first) * height - (popup.clientHeight - height) / 2,
          over: { x: box.left + box.width / 2, y: top + popup.clientHeight / 2 },
        };
      }, index);
      assert.ok(place !== 'closed', `the mouse did not open ${id}`);
      assert.ok(place !== 'nowhere', `the open list ${id} shows no entry`);
      if (place.wheel === undefined) {
        await this.page.mouse.click(place.x, place.y);
        await this.listen();
        return;
      }
      // A long way takes the wheel several turns, as a player's hand does.
      const popup = await list.evaluate((e) => e.getAttribute('aria-controls'));
      await turnWheel(this.page, popup, place.over, Math.round(Math.max(-kFarthestTurn, Math.min(place.wheel, kFarthestTurn))));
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
        // How many lines there are, as a screen reader is told: a long list's
        // lines say it, a list of all its lines has as many.
        const lines = e.querySelectorAll('[role="option"]');
        const count = lines.length && lines[0].hasAttribute('aria-setsize') ? Number(lines[0].getAttribute('aria-setsize')) : lines.length;
        if (i < 0 || i >= count) return null;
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
        return {
          wheel: Math.round((i - at) * r.height + (i > at ? view.height / 2 : -view.height / 2)),
          x: view.left + view.width / 2, y: view.top + view.height / 2,
        };
      }, index);
      if (!place) return null;
      if (place.wheel === undefined) {
        const handle = await list.evaluateHandle((e, i) => [...e.querySelectorAll('[role="option"]')].find((o) => o.id === `${e.id}-${i}`), index);
        return handle.asElement();
      }
      await turnWheel(this.page, await list.evaluate((e) => e.id), place, place.wheel);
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
  // the name is whichever text of the page finds this element. The texts
  // the element is named from by the markup are tried first, then every
  // other text of the page.
  async nameFoundBy(element) {
    const texts = await element.evaluate((named) => {
      const clean = (text) => (text || '').trim().replace(/\s+/g, ' ');
      const likely = [
        (named.getAttribute('aria-labelledby') || '').split(/\s+/)
          .map((id) => clean(document.getElementById(id)?.textContent)).filter(Boolean).join(' '),
        clean(named.getAttribute('aria-label')), clean(named.getAttribute('title')), clean(named.textContent),
      ];
      const found = new Set(likely.filter(Boolean));
      for (const e of document.querySelectorAll('*')) {
        for (const text of [e.getAttribute('aria-label'), e.getAttribute('title'),
          Array.from(e.childNodes).every((n) => n.nodeType === Node.TEXT_NODE) ? e.textContent : null]) {
          if (clean(text)) found.add(clean(text));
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

  // Chromium's tree gives the description; elsewhere it is the element's
  // aria-description, which the tree's description is computed from.
  async spokenDescription(id) {
    const element = await this.element(id);
    if (this.engine.descriptions === 'attribute') {
      return element.evaluate((e) => e.getAttribute('aria-description') || '');
    }
    const node = await this.node(id);
    return node ? node.description || '' : '';
  }

  // What the window's live region said for the last action, if it spoke:
  // as Chromium's accessibility tree gives it to a screen reader, or
  // elsewhere the region's text, which a screen reader is given.
  async listen() {
    const region = await this.page.$('#rk-announcer');
    if (!region) return;
    const spoke = await this.page.evaluate(() => {
      const changed = window.rkTest.asked !== (window.rkHeard ?? 0);
      window.rkHeard = window.rkTest.asked;
      return changed;
    });
    if (!spoke) return;
    this.announced.push(await liveRegionText(this.page, this.engine, region));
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

// The live region's text as a screen reader is given it: the leaves of
// Chromium's accessibility tree under it, or elsewhere its text content;
// once the region says what it was last given (it says it a moment later).
export async function liveRegionText(page, engine, region) {
  await page.waitForFunction(() => window.rkTest.said === window.rkTest.asked);
  if (engine.announcements === 'text') return region.evaluate((e) => e.textContent);
  const node = await page.accessibility.snapshot({ root: region, interestingOnly: false });
  const texts = [];
  const walk = (n) => {
    if (!n) return;
    if (!n.children?.length && n.name) texts.push(n.name);
    for (const child of n.children || []) walk(child);
  };
  walk(node);
  return texts.join('');
}
