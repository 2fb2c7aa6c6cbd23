// A player's real input on the page, through the DevTools protocol: mouse
// clicks and key presses as Chromium takes them from a person, and what the
// accessibility tree tells a screen reader.

// An object name, or a selector of its own (starting with "[").
const byId = (id) => (id.startsWith('[') ? id : `[id="${id.replace(/"/g, '\\"')}"]`);

export class Player {
  constructor(page) {
    this.page = page;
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
    const box = await element.boxModel().catch(() => null);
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

  async doubleClick(id, index) {
    const list = await this.element(id);
    const line = await list.evaluateHandle((e, i) => e.children[i] || null, index);
    const element = line.asElement();
    if (!element) return;
    await this.clickOn(element, { count: 2 });
    await this.listen();
  }

  // The keyboard comes to the list, as by Tab; the arrow keys walk to the
  // line from the first, and Return acts on it.
  async pressReturn(id, index) {
    const list = await this.element(id);
    await list.focus();
    await this.page.keyboard.press('Home');
    for (let i = 0; i < index; ++i) await this.page.keyboard.press('ArrowDown');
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

  async node(id) {
    const element = await this.element(id);
    return this.page.accessibility.snapshot({ root: element, interestingOnly: false });
  }

  async spokenName(id) {
    const node = await this.node(id);
    return node ? node.name || '' : '';
  }

  async spokenDescription(id) {
    const node = await this.node(id);
    return node ? node.description || '' : '';
  }

  // What the window's live region said for the last action, if it spoke,
  // as Chromium's accessibility tree gives it to a screen reader.
  async listen() {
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
