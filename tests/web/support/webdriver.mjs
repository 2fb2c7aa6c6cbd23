// A small W3C WebDriver client over fetch: one session is one browser
// window. Only the commands the page's tests need, each named as the
// WebDriver standard names it.

// The key of an element reference in WebDriver's JSON.
export const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriverError extends Error {
  constructor(command, error, message) {
    super(`${command}: ${error}: ${message}`);
    this.error = error;
  }
}

export class WebDriverSession {
  constructor(server, id, capabilities, windows = { current: null }) {
    this.server = server;
    this.id = id;
    this.capabilities = capabilities;
    // The window every command goes to (null: whichever is current), and
    // the one the session is on, shared by the views of one session.
    this.window = null;
    this.windows = windows;
  }

  // The same session on another of its windows: each command of the view
  // goes to that window.
  onWindow(handle) {
    const view = new WebDriverSession(this.server, this.id, this.capabilities, this.windows);
    view.window = handle;
    return view;
  }

  // New Session on the driver at `server` (its base URL).
  static async start(server, alwaysMatch, { timeout } = {}) {
    const { sessionId, capabilities } = await send(server, 'POST', '/session', { capabilities: { alwaysMatch } }, timeout);
    return new WebDriverSession(server, sessionId, capabilities);
  }

  async command(method, path, body) {
    if (this.window && this.windows.current !== this.window) {
      await send(this.server, 'POST', `/session/${this.id}/window`, { handle: this.window });
      this.windows.current = this.window;
    }
    return send(this.server, method, `/session/${this.id}${path}`, body);
  }

  navigateTo(url) { return this.command('POST', '/url', { url }); }
  refresh() { return this.command('POST', '/refresh', {}); }
  setTimeouts(timeouts) { return this.command('POST', '/timeouts', timeouts); }
  executeScript(script, args = []) { return this.command('POST', '/execute/sync', { script, args }); }
  executeAsyncScript(script, args = []) { return this.command('POST', '/execute/async', { script, args }); }
  windowRect() { return this.command('GET', '/window/rect'); }
  setWindowRect(rect) { return this.command('POST', '/window/rect', rect); }
  takeScreenshot() { return this.command('GET', '/screenshot'); }
  performActions(actions) { return this.command('POST', '/actions', { actions }); }
  releaseActions() { return this.command('DELETE', '/actions'); }
  newWindow(type = 'tab') { return this.command('POST', '/window/new', { type }); }
  // Switch To Window, for the views of the session too.
  async switchToWindow(handle) {
    await send(this.server, 'POST', `/session/${this.id}/window`, { handle });
    this.windows.current = handle;
  }
  computedLabel(element) { return this.command('GET', `/element/${element}/computedlabel`); }
  computedRole(element) { return this.command('GET', `/element/${element}/computedrole`); }
  windowHandle() { return this.command('GET', '/window'); }
  // Every window's handle, whichever window is current, even a closed one.
  windowHandles() { return send(this.server, 'GET', `/session/${this.id}/window/handles`); }
  closeWindow() { return this.command('DELETE', '/window'); }

  // Find Element(s) by a CSS selector: element ids, none when nothing matches.
  async findElements(selector) {
    const found = await this.command('POST', '/elements', { using: 'css selector', value: selector });
    return found.map((reference) => reference[elementKey]);
  }

  end() { return send(this.server, 'DELETE', `/session/${this.id}`); }
}

async function send(server, method, path, body, timeout) {
  const response = await fetch(server + path, {
    method,
    signal: timeout ? AbortSignal.timeout(timeout) : undefined,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  let reply;
  try {
    reply = JSON.parse(text);
  } catch {
    throw new WebDriverError(`${method} ${path}`, `HTTP ${response.status}`, text.slice(0, 200));
  }
  const value = reply.value === undefined ? reply : reply.value;
  if (!response.ok || (value && typeof value === 'object' && typeof value.error === 'string')) {
    throw new WebDriverError(`${method} ${path}`, value?.error || `HTTP ${response.status}`, value?.message || text.slice(0, 200));
  }
  return value;
}
