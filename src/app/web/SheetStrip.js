// The strip of sheet tabs above the window, outside it: a WAI-ARIA tab list
// of the lance's sheets, each tab reading the mech its sheet shows, with the
// button that adds a sheet. The program gives every text and says which
// tab is selected; a tab the player picks (a click, a tap, or Left, Right,
// Home and End, which select as they move) shows its sheet at once.
// Alt+Page Down and Alt+Page Up move to the next and the previous sheet from
// anywhere on the page, where no engine the page is tested in takes them.

import { make } from '../../console/platform/web/Helpers.js';

export class SheetStrip {
  // `onShow(index)`, `onAdd()`, `onStep(step)`: what the player asked for;
  // `onDrawn()`: the strip changed its size.
  constructor({ onShow, onAdd, onStep, onDrawn }) {
    this.onShow = onShow;
    this.onAdd = onAdd;
    this.onDrawn = onDrawn;
    this.element = make('div', 'rk-strip');
    this.element.id = 'rk-strip';
    this.list = make('div', 'rk-strip-tabs', this.element);
    this.list.id = 'rk-sheet-tabs';
    this.list.setAttribute('role', 'tablist');
    this.add = make('button', 'rk-strip-add', this.element);
    this.add.id = 'rk-sheet-add';
    this.add.type = 'button';
    this.add.addEventListener('click', () => this.onAdd());
    this.tabs = [];
    this.labels = [];
    this.resized = false;
    this.shown = -1;
    this.list.addEventListener('keydown', (event) => this.onKey(event));
    document.addEventListener('keydown', (event) => {
      if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      if (event.key !== 'PageDown' && event.key !== 'PageUp') return;
      event.preventDefault();
      event.stopPropagation();
      onStep(event.key === 'PageDown' ? 1 : -1);
    }, true);
  }

  texts(name, add) {
    this.list.setAttribute('aria-label', name);
    this.add.textContent = add;
  }

  // Tab `index` reads `label`, and its place among the tabs `place`.
  tab(index, label, place) {
    let tab = this.tabs[index];
    if (!tab) {
      this.resized = true;
      tab = make('button', 'rk-strip-tab', this.list);
      tab.type = 'button';
      tab.id = 'rk-sheet-tab-' + index;
      tab.setAttribute('role', 'tab');
      tab.addEventListener('click', () => this.onShow(this.tabs.indexOf(tab)));
      this.tabs[index] = tab;
    }
    if (tab.textContent !== label) {
      tab.textContent = label;
      this.resized = true;
    }
    if (tab.getAttribute('aria-description') !== place) tab.setAttribute('aria-description', place);
  }

  // The strip holds `count` tabs, `shown` selected; with none it goes.
  done(count, shown) {
    const ended = this.tabs.length > count;
    const resized = this.resized || ended || !this.element.isConnected;
    this.resized = false;
    for (const tab of this.tabs.splice(count)) tab.remove();
    const stage = document.getElementById('rk-stage');
    if (!count) {
      if (stage) {
        stage.removeAttribute('role');
        stage.removeAttribute('aria-labelledby');
      }
      this.element.remove();
      this.onDrawn();
      return;
    }
    if (!this.element.isConnected && stage) stage.parentNode.insertBefore(this.element, stage.parentNode.firstChild);
    // Only a sheet that ended takes the keyboard away; the page's start
    // leaves it where the browser puts it, as a page without a strip does.
    // The keyboard leaves the ended sheet's window before the window goes,
    // so that a screen reader hears it arrive on the tab.
    const active = document.activeElement;
    const focusLost = ended && (!active || active === document.body || (stage && stage.contains(active)));
    // The stage is the tab panel: the selected tab controls it and names it,
    // and it holds that tab's window; the others' windows are off the page.
    this.tabs.forEach((tab, k) => {
      const selected = k === shown;
      tab.setAttribute('aria-selected', selected ? 'true' : 'false');
      tab.tabIndex = selected ? 0 : -1;
      if (selected && stage) tab.setAttribute('aria-controls', stage.id);
      else tab.removeAttribute('aria-controls');
    });
    const changed = this.shown !== shown;
    this.shown = shown;
    const selected = this.tabs[shown];
    if (stage && selected) {
      stage.setAttribute('role', 'tabpanel');
      stage.setAttribute('aria-labelledby', selected.id);
    }
    // Brought into the strip's view as the frame is laid out, not by a layout
    // of its own before the switch is done.
    if (selected && changed) requestAnimationFrame(() => selected.scrollIntoView({ block: 'nearest', inline: 'nearest' }));
    // The sheet the keyboard was on ended: it goes on at the tab of the
    // sheet shown now.
    if (selected && focusLost) selected.focus();
    // The window is fitted below the strip again only where the strip may
    // have changed its height: a switch alone lays nothing out.
    if (resized) this.onDrawn();
  }

  onKey(event) {
    const at = this.tabs.indexOf(document.activeElement);
    if (at < 0 || event.altKey || event.ctrlKey || event.metaKey) return;
    const last = this.tabs.length - 1;
    const to = { ArrowRight: at === last ? 0 : at + 1, ArrowLeft: at === 0 ? last : at - 1, Home: 0, End: last }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    this.onShow(to);
    this.tabs[to]?.focus();
  }
}
