// A player's finger on the page, in the engines that take touch input as
// touch (support/browser.mjs, `touch`): every action is a tap on the sheet,
// which opens a panel, then a tap in the panel, where the player sees what
// it will do. Scrolling a panel is a swipe where the engine pans under its
// runner's finger, else the wheel. What a screen reader hears, the keys and
// typing are the Player's own.
import assert from 'node:assert/strict';
import { Player } from './player.mjs';
import { scrollAtRest, turnWheel } from './wheel.mjs';
import { DOUBLE_TAP } from '../../../src/console/platform/web/TouchMeasures.js';

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page's open panel: the modal panel of a list or a button, or a
// drop-down's popup. `scroller` is the id of the element its rows scroll
// in, whose rows have the ids `${scroller}-${index}`; `dialog` the modal
// panel's id.
export function openPanel(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector('dialog.rk-touch-panel[open]');
    if (dialog) {
      const list = dialog.querySelector('[role="listbox"]');
      return { kind: 'dialog', dialog: dialog.id, scroller: list ? list.id : null };
    }
    const popup = [...document.querySelectorAll('.rk-cb-popup')].find((p) => !p.hidden);
    return popup ? { kind: 'dropdown', dialog: null, scroller: popup.id } : null;
  });
}

// Every target a finger acts on in the open panel, each with its size:
// every row drawn (the view's and those a swipe brings), and every button.
export function panelTargets(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector('dialog.rk-touch-panel[open]');
    const popup = dialog || [...document.querySelectorAll('.rk-cb-popup')].find((p) => !p.hidden);
    if (!popup) return null;
    const box = popup.getBoundingClientRect();
    const targets = [...popup.querySelectorAll('[role="option"], button')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => {
        const r = e.getBoundingClientRect();
        return { what: e.id || e.textContent, width: r.width, height: r.height };
      });
    return {
      targets,
      inside: box.left >= 0 && box.top >= 0 && box.right <= window.innerWidth + 0.5 && box.bottom <= window.innerHeight + 0.5,
    };
  });
}

export class TouchPlayer extends Player {
  constructor(page, engine) {
    super(page, engine);
    this.openedAt = 0;
  }

  // A tap in the middle of a rectangle, or of an element where it is shown.
  async tap(where) {
    const box = typeof where.boundingBox === 'function' ? await where.boundingBox() : where;
    assert.ok(box, 'the element to tap is shown');
    await this.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  }

  // Taps the element where the player sees it, the page panned to it first
  // where the screen shows only some of the sheet, and answers the panel
  // that opened; null when none did (the control is hidden or out of reach).
  async tapToOpen(element) {
    await element.evaluate((e) => e.scrollIntoView({ block: 'nearest', inline: 'nearest' })).catch(() => {});
    const box = await element.boundingBox().catch(() => null);
    if (!box) return null;
    await this.tap(box);
    this.openedAt = Date.now();
    return openPanel(this.page);
  }

  // A panel takes no tap of the gesture that opened it: the player's next
  // tap comes once a double tap's time has passed.
  async settle() {
    const guard = DOUBLE_TAP;
    const wait = this.openedAt + guard + 100 - Date.now();
    if (wait > 0) await pause(wait);
  }

  // The rectangle of the panel's row `index` where the player sees it
  // whole, after scrolling the panel to it.
  async rowInSight(panel, index) {
    for (let turns = 0; turns < 60; ++turns) {
      const place = await this.page.evaluate((scrollerId, i) => {
        const scroller = document.getElementById(scrollerId);
        const box = scroller.getBoundingClientRect();
        const top = box.top + scroller.clientTop;
        const bottom = top + scroller.clientHeight;
        const rows = [...scroller.querySelectorAll('[role="option"]')].filter((o) => o.getClientRects().length > 0);
        const inView = rows.filter((o) => {
          const r = o.getBoundingClientRect();
          return r.top >= top - 0.5 && r.bottom <= bottom + 0.5;
        });
        const wanted = inView.find((o) => o.id === `${scrollerId}-${i}`);
        if (wanted) {
          const r = wanted.getBoundingClientRect();
          return { row: { x: r.left, y: r.top, width: r.width, height: r.height } };
        }
        if (!inView.length) return null;
        const first = Number(inView[0].id.slice(scrollerId.length + 1));
        const height = inView[0].getBoundingClientRect().height;
        // The scroll a row takes: its height, or less where a list taller
        // than an engine draws scrolls in proportion.
        const count = Number(inView[0].getAttribute('aria-setsize'));
        const viewRows = scroller.clientHeight / height;
        const pitch = count > viewRows
          ? Math.min(height, (scroller.scrollHeight - scroller.clientHeight) / (count - viewRows)) : height;
        return {
          by: (i - first - (viewRows - 1) / 2) * pitch,
          view: { x: box.left + box.width / 2, y: top + scroller.clientHeight / 2, height: scroller.clientHeight },
        };
      }, panel.scroller, index);
      assert.ok(place, `the panel ${panel.scroller} shows no row`);
      if (place.row) return place.row;
      await this.scrollPanel(panel, place.by, place.view);
    }
    throw new Error(`row ${index} of ${panel.scroller} did not come into sight`);
  }

  // Scrolls the panel by about `by` px: a finger's swipe from inside the
  // panel's view, as long as half the screen at most, or the wheel.
  async scrollPanel(panel, by, view) {
    if (this.engine.pans) {
      // The first px a finger moves are the engine's slop, which scrolls
      // nothing (Chromium's is 15).
      const screen = await this.page.evaluate(() => window.innerHeight);
      const reach = Math.max(-0.5 * screen, Math.min(by + Math.sign(by) * 15, 0.5 * screen));
      // From the edge of the view the finger moves away from.
      const from = view.y + Math.sign(reach) * (view.height / 2 - 4);
      const touch = this.page.touchscreen;
      await touch.touchStart(view.x, from);
      for (let step = 1; step <= 8; ++step) await touch.touchMove(view.x, from - (reach * step) / 8);
      await touch.touchEnd();
      // A swipe flings on a little.
      await scrollAtRest(this.page, panel.scroller);
    } else {
      await turnWheel(this.page, panel.scroller, view, Math.round(by));
    }
  }

  // Taps the list, then the entry in its panel.
  async pick(id, index) {
    const panel = await this.tapToOpen(await this.element(id));
    if (!panel) return;
    await this.settle();
    await this.tap(await this.rowInSight(panel, index));
    await this.listen();
  }

  // Taps the line on the sheet where it is in view there, else the list
  // anywhere; then double taps the line in the panel, scrolled to it there.
  async doubleClick(id, index) {
    const list = await this.element(id);
    // How many lines there are, as a screen reader is told: a long list's
    // lines say it, a list of all its lines has as many.
    const count = await list.evaluate((e) => {
      const lines = e.querySelectorAll('[role="option"]');
      return lines.length && lines[0].hasAttribute('aria-setsize') ? Number(lines[0].getAttribute('aria-setsize')) : lines.length;
    });
    if (index < 0 || index >= count) return;
    const line = await list.evaluateHandle((e, i) => {
      const view = e.getBoundingClientRect();
      const shown = [...e.querySelectorAll('[role="option"]')].find((o) => {
        const r = o.getBoundingClientRect();
        return o.id === `${e.id}-${i}` && o.getClientRects().length && r.top >= view.top && r.bottom <= view.bottom;
      });
      return shown || e;
    }, index);
    const panel = await this.tapToOpen(line.asElement());
    if (!panel) return;
    await this.settle();
    const row = await this.rowInSight(panel, index);
    await this.tap(row);
    await this.tap(row);
    await this.listen();
  }

  // A push button: a tap, then a tap on the panel's large button. Any other
  // element (a check box, a message's OK) acts on the tap itself.
  async click(id) {
    const panel = await this.tapToOpen(await this.element(id));
    if (panel) {
      assert.equal(panel.kind, 'dialog', `a tap on ${id} opened a button's panel`);
      await this.settle();
      await this.tap(await this.element(`${panel.dialog}-action`));
    }
    await this.listen();
  }

  // Closes the open panel with a tap outside it, at the viewport's corner
  // farthest from it.
  async tapOutside() {
    const point = await this.page.evaluate(() => {
      const panel = document.querySelector('dialog.rk-touch-panel[open]') ||
        [...document.querySelectorAll('.rk-cb-popup')].find((p) => !p.hidden);
      const r = panel.getBoundingClientRect();
      const x = r.left + r.right > window.innerWidth ? 4 : window.innerWidth - 4;
      const y = r.top + r.bottom > window.innerHeight ? 4 : window.innerHeight - 4;
      return { x, y, width: 0, height: 0 };
    });
    await this.settle();
    await this.tap(point);
  }
}
