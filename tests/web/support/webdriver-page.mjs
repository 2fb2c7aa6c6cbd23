// The part of puppeteer's Page and ElementHandle that the page's tests use,
// over one W3C WebDriver session, so that a test runs unchanged in a
// browser that puppeteer cannot drive. Input goes through WebDriver's
// Actions API: mouse and touch as pointer actions, keys as key actions, the
// wheel as scroll actions; screenshots are the viewport's PNG, cut to the clip.
import { writeFileSync } from 'node:fs';
import { PNG } from 'pngjs';
import { elementKey } from './webdriver.mjs';

// Puppeteer's key names and the code points WebDriver gives those keys.
const keys = {
  Enter: '\uE006', NumpadEnter: '\uE007', Tab: '\uE004', Backspace: '\uE003', Escape: '\uE00C', ' ': ' ', Space: ' ',
  PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Insert: '\uE016', Delete: '\uE017', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D',
};
for (let n = 1; n <= 12; ++n) keys[`F${n}`] = String.fromCharCode(0xe030 + n);

function keyValue(key) {
  if (Object.hasOwn(keys, key)) return keys[key];
  if ([...key].length === 1) return key;
  throw new Error(`no WebDriver key for "${key}"`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The script that runs the function's text in the page with the arguments,
// waiting for a promise it returns. The function stands in the script's own
// text: the page's Content-Security-Policy forbids eval. The answer says
// whether it threw and keeps an undefined result apart from null, which
// WebDriver's JSON cannot.
const runner = (source) => `
  const done = arguments[arguments.length - 1];
  const args = Array.prototype.slice.call(arguments, 0, -1);
  Promise.resolve().then(() => (${source}).apply(null, args)).then(
    (value) => done(value === undefined ? { undefined: true } : { value }),
    (error) => done({ thrown: String(error && error.stack || error) }));
`;

export class WebDriverPage {
  // `tab`: a window the page's script opened, on its opener's session.
  constructor(session, { onClose, tab = false } = {}) {
    this.session = session;
    this.onClose = onClose;
    this.tab = tab;
    this.closed = false;
    this.mouse = new Mouse(this);
    this.keyboard = new Keyboard(this);
    this.touchscreen = new Touchscreen(this);
    this.viewport = null;
  }

  async goto(url) {
    await this.session.navigateTo(url);
  }

  // The page loaded anew in its tab, as the browser's reload button does.
  async reload() {
    await this.session.refresh();
  }

  // Another window of the same browser, as the player opens a tab beside
  // this one: a page of its own on the same session, this page's commands
  // kept on its own window. (A new tab of MiniBrowser stays behind the one
  // shown, where the driver's input waits for ever: so it is a window.)
  async newTab() {
    const { session } = this;
    if (!session.window) {
      session.window = await session.windowHandle();
      session.windows.current = session.window;
    }
    const { handle } = await session.newWindow('window');
    const tab = new WebDriverPage(session.onWindow(handle), { tab: true });
    if (this.viewport) await tab.setViewport(this.viewport);
    return tab;
  }

  title() {
    return this.#run(() => document.title, []);
  }

  async click(selector, options) {
    const element = await this.$(selector);
    if (!element) throw new Error(`no element matches "${selector}"`);
    await element.click(options);
  }

  // The window the page's script opens while `open` runs, as a page of its
  // own. WebDriver has no event for it: it is the handle that comes.
  async popup(open) {
    const { session } = this;
    if (!session.window) {
      session.window = await session.windowHandle();
      session.windows.current = session.window;
    }
    const before = new Set(await session.windowHandles());
    await open();
    for (let tries = 0; tries < 200; ++tries) {
      const opened = (await session.windowHandles()).find((handle) => !before.has(handle));
      if (opened) return new WebDriverPage(session.onWindow(opened), { tab: true });
      await sleep(50);
    }
    throw new Error('the page opened no window');
  }

  // Until the window is gone, as its handle goes.
  async waitForClose({ timeout = 10000 } = {}) {
    for (const end = Date.now() + timeout; Date.now() < end; await sleep(50)) {
      if (!(await this.session.windowHandles()).includes(this.session.window)) {
        this.closed = true;
        return;
      }
    }
    throw new Error(`the window did not close in ${timeout} ms`);
  }

  isClosed() {
    return this.closed;
  }

  async #run(fn, args) {
    if (typeof fn !== 'function') throw new Error('evaluate takes a function');
    const wire = args.map((arg) => (arg instanceof WebDriverElement ? { [elementKey]: arg.id } : arg));
    const answer = await this.session.executeAsyncScript(runner(fn.toString()), wire);
    if (answer.thrown !== undefined) throw new Error(`Evaluation failed: ${answer.thrown}`);
    return answer.undefined ? undefined : answer.value;
  }

  async evaluate(fn, ...args) {
    return this.#run(fn, args);
  }

  async evaluateHandle(fn, ...args) {
    const value = await this.#run(fn, args);
    if (value && typeof value === 'object' && typeof value[elementKey] === 'string') return new WebDriverElement(this, value[elementKey]);
    return new ValueHandle(value);
  }

  async $(selector) {
    const [id] = await this.session.findElements(selector);
    return id === undefined ? null : new WebDriverElement(this, id);
  }

  async $$(selector) {
    return (await this.session.findElements(selector)).map((id) => new WebDriverElement(this, id));
  }

  async $eval(selector, fn, ...args) {
    const element = await this.$(selector);
    if (!element) throw new Error(`failed to find element matching selector "${selector}"`);
    return element.evaluate(fn, ...args);
  }

  async waitForFunction(fn, { timeout = 30000, polling = 50 } = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      let value;
      try {
        value = await this.#run(fn, args);
      } catch (error) {
        // A document going as the page navigates answers nothing the
        // driver can read; the next one is asked again.
        if (!/Could not parse script result/.test(error.message) || Date.now() > end) throw error;
      }
      if (value) return new ValueHandle(value);
      if (Date.now() > end) throw new Error(`Waiting failed: ${timeout}ms exceeded`);
      await sleep(typeof polling === 'number' ? polling : 50);
    }
  }

  // The window is sized so that its viewport is as asked: the browser's own
  // frame around it is measured, not guessed. The touch points a page sees
  // are the engine's own; touch input comes as touch pointers all the same.
  async setViewport(viewport) {
    const inner = () => this.#run(() => [window.innerWidth, window.innerHeight], []);
    await this.session.setWindowRect({ width: viewport.width, height: viewport.height });
    for (let tries = 0; tries < 3; ++tries) {
      const [width, height] = await inner();
      if (width === viewport.width && height === viewport.height) break;
      const rect = await this.session.windowRect();
      await this.session.setWindowRect({
        width: rect.width + viewport.width - width, height: rect.height + viewport.height - height,
      });
    }
    this.viewport = { ...viewport };
  }

  // What the page shows once its last change is painted, as puppeteer's.
  async screenshot({ clip, path } = {}) {
    await this.#run(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))), []);
    let png = PNG.sync.read(Buffer.from(await this.session.takeScreenshot(), 'base64'));
    if (clip) {
      const scale = png.width / (await this.#run(() => window.innerWidth, []));
      const [x, y] = [Math.round(clip.x * scale), Math.round(clip.y * scale)];
      const width = Math.min(Math.round(clip.width * scale), png.width - x);
      const height = Math.min(Math.round(clip.height * scale), png.height - y);
      const cut = new PNG({ width, height });
      PNG.bitblt(png, cut, x, y, width, height, 0, 0);
      png = cut;
    }
    const bytes = PNG.sync.write(png);
    if (path) writeFileSync(path, bytes);
    return bytes;
  }

  // The page's tab closed and a new one opened in the same session, as a
  // player closes the page and opens it again in the same browser: a new
  // session would be a browser of its own, with nothing kept.
  async replaceTab() {
    const { handle } = await this.session.newWindow('tab');
    await this.session.closeWindow();
    await this.session.switchToWindow(handle);
    if (this.viewport) await this.setViewport(this.viewport);
  }

  async close() {
    if (this.tab) {
      if (!this.closed) await this.session.closeWindow();
    } else {
      await this.session.end();
    }
    this.closed = true;
    await this.onClose?.();
  }
}

class ValueHandle {
  constructor(value) { this.value = value; }
  asElement() { return null; }
  async jsonValue() { return this.value; }
  async dispose() {}
}

export class WebDriverElement {
  constructor(page, id) {
    this.page = page;
    this.id = id;
  }

  asElement() { return this; }
  async dispose() {}

  evaluate(fn, ...args) { return this.page.evaluate(fn, this, ...args); }
  evaluateHandle(fn, ...args) { return this.page.evaluateHandle(fn, this, ...args); }

  async $(selector) {
    return this.page.evaluateHandle((e, s) => e.querySelector(s), this, selector).then((h) => h.asElement());
  }

  // Where the element stands in the viewport; null when it has no box.
  boundingBox() {
    return this.evaluate((e) => {
      if (e.getClientRects().length === 0) return null;
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
  }

  focus() { return this.evaluate((e) => e.focus()); }

  // As puppeteer clicks: brought into view when it is not, then the mouse
  // at the middle of its box.
  async click(options = {}) {
    await this.evaluate((e) => {
      const r = e.getBoundingClientRect();
      if (r.top < 0 || r.left < 0 || r.bottom > window.innerHeight || r.right > window.innerWidth) {
        e.scrollIntoView({ block: 'center', inline: 'center' });
      }
    });
    const box = await this.boundingBox();
    if (!box) throw new Error('Node is either not visible or not an HTMLElement');
    await this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, options);
  }
}

const viewportPoint = (x, y) => ({ x: Math.round(x), y: Math.round(y), origin: 'viewport' });

class Mouse {
  constructor(page) {
    this.page = page;
    this.at = { x: 0, y: 0 };
    this.turns = 0;
  }

  #pointer(actions) {
    return this.page.session.performActions([
      { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions },
    ]);
  }

  // In `steps` moves from where the mouse is, as puppeteer moves it.
  async move(x, y, { steps = 1 } = {}) {
    const from = this.at;
    const moves = [];
    for (let k = 1; k <= steps; ++k) {
      const at = { x: from.x + (x - from.x) * k / steps, y: from.y + (y - from.y) * k / steps };
      moves.push({ type: 'pointerMove', duration: 0, ...viewportPoint(at.x, at.y) });
    }
    this.at = { x, y };
    await this.#pointer(moves);
  }

  async down({ button = 'left' } = {}) {
    await this.#pointer([{ type: 'pointerDown', button: buttonNumber(button) }]);
  }

  async up({ button = 'left' } = {}) {
    await this.#pointer([{ type: 'pointerUp', button: buttonNumber(button) }]);
  }

  // One action chain, so that the browser sees the presses of a double
  // click close enough together to count them as one.
  async click(x, y, { count = 1, button = 'left', delay = 0 } = {}) {
    this.at = { x, y };
    const number = buttonNumber(button);
    const actions = [{ type: 'pointerMove', duration: 0, ...viewportPoint(x, y) }];
    for (let i = 0; i < count; ++i) {
      actions.push({ type: 'pointerDown', button: number });
      if (delay) actions.push({ type: 'pause', duration: delay });
      actions.push({ type: 'pointerUp', button: number });
    }
    await this.#pointer(actions);
  }

  // Each turn of the wheel from an input source of its own: WebKitGTK's
  // driver takes a source's deltas as running totals, so a second turn of
  // the same size on one source would scroll nothing.
  async wheel({ deltaX = 0, deltaY = 0 } = {}) {
    await this.page.session.performActions([{
      type: 'wheel', id: `wheel-${++this.turns}`,
      actions: [{ type: 'scroll', duration: 0, deltaX: Math.round(deltaX), deltaY: Math.round(deltaY), ...viewportPoint(this.at.x, this.at.y) }],
    }]);
  }
}

const buttonNumber = (button) => ({ left: 0, middle: 1, right: 2 })[button] ?? 0;

class Keyboard {
  constructor(page) { this.page = page; }

  #keys(actions) {
    return this.page.session.performActions([{ type: 'key', id: 'keyboard', actions }]);
  }

  down(key) { return this.#keys([{ type: 'keyDown', value: keyValue(key) }]); }
  up(key) { return this.#keys([{ type: 'keyUp', value: keyValue(key) }]); }

  press(key) {
    const value = keyValue(key);
    return this.#keys([{ type: 'keyDown', value }, { type: 'keyUp', value }]);
  }

  type(text) {
    return this.#keys([...text].flatMap((c) => [{ type: 'keyDown', value: keyValue(c) }, { type: 'keyUp', value: keyValue(c) }]));
  }
}

class Touchscreen {
  constructor(page) { this.page = page; }

  // A driver may play touch actions as a mouse (WebKitGTK's does); the page
  // would then take a mouse's clicks for the tap, so that is an error here.
  async tap(x, y) {
    await this.page.evaluate(() => {
      window.rkTapPointers = [];
      window.addEventListener('pointerdown', (e) => window.rkTapPointers.push(e.pointerType), { capture: true, once: true });
    });
    await this.page.session.performActions([{
      type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
      actions: [
        { type: 'pointerMove', duration: 0, ...viewportPoint(x, y) },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ],
    }]);
    const pointers = await this.page.evaluate(() => window.rkTapPointers);
    if (pointers.length && pointers[0] !== 'touch') {
      throw new Error(`the browser took a touch action as a ${pointers[0]} pointer, not a touch`);
    }
  }
}
