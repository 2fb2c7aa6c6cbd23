// The three engines players use, for the page's tests, each from Debian's
// packages: Chromium (puppeteer over the DevTools protocol), Firefox ESR
// (puppeteer over WebDriver BiDi) and WebKitGTK (our WebDriver client with
// puppeteer's page interface, support/webdriver-page.mjs). RK_ENGINES names
// the engines to run, comma-separated; all three by default.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, afterEach, before, describe } from 'node:test';
import puppeteer from 'puppeteer-core';
import { testSite } from './build.mjs';
import { serveFolder } from './server.mjs';
import { launchWebKit } from './webkit.mjs';

function onPath(variable, names, what) {
  if (process.env[variable]) return process.env[variable];
  for (const name of names) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error(`no ${names[0]} on PATH; install Debian's ${what} or set ${variable}`);
}

// `scrollBars` shows the scroll bars that headless Chromium hides by
// default, for a test that drags one; `profile`, a profile folder that
// outlives the browser, for a test that starts it again on the same one.
async function launchChromium({ scrollBars = false, profile: kept = null } = {}) {
  const profile = kept || mkdtempSync(join(tmpdir(), 'rk-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps',
    '--font-render-hinting=none', `--user-data-dir=${profile}`,
  ];
  // Chromium will not start its sandbox as root; a player's browser keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const executablePath = onPath('RK_CHROMIUM', ['chromium', 'chromium-browser', 'google-chrome'], 'chromium');
  const browser = await puppeteer.launch({
    executablePath, headless: true, args,
    ignoreDefaultArgs: scrollBars ? ['--hide-scrollbars'] : [],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    if (!kept) rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Puppeteer gives Firefox a fresh profile of its own, with its updates,
// telemetry and safe-browsing lookups turned off; or `profile`, as above.
function launchFirefox({ profile = null } = {}) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: onPath('RK_FIREFOX', ['firefox-esr', 'firefox'], 'firefox-esr'),
    headless: true,
    ...(profile ? { userDataDir: profile } : {}),
  });
}

// What each engine lets the runner read of what a screen reader hears, and
// where the tests read it. Chromium gives its whole accessibility tree
// ("tree": names, descriptions, the live region). WebKit's WebDriver gives
// the accessible name it computes ("label"); Firefox's WebDriver BiDi finds
// elements by their accessible name ("search"). Neither tells a description
// or what a live region said: there the tests read what the tree computes
// those from, the element's aria-description ("attribute") and the live
// region's text ("text").
// `touch`: the engine takes touch input from its runner as touch. WebKitGTK's
// WebDriver plays a touch action as a mouse, and nothing Debian ships gives
// it a touch screen (no capability, MiniBrowser option or GTK setting; Xvfb
// has no touch devices), so the touch tests are not registered there.
// `pans`: the engine scrolls a list under a finger that its runner moves
// (Chromium); Firefox's headless WebDriver BiDi moves the touch point and
// scrolls nothing, so there a panel is scrolled with the wheel.
// `devTools`: Chromium's DevTools protocol, the one way here to drag a file
// from the disk onto a page (elsewhere a test dispatches the drop itself).
// `profiles`: the runner starts the engine again on a profile folder that a
// killed browser left (Chromium, Firefox); our WebDriver client starts
// WebKitGTK's MiniBrowser in its automation mode, with no profile folder to
// start again on.
export const engineList = {
  chromium: {
    name: 'chromium', title: 'Chromium', launch: launchChromium,
    names: 'tree', descriptions: 'tree', announcements: 'tree', touch: true, pans: true, devTools: true, profiles: true,
  },
  firefox: {
    name: 'firefox', title: 'Firefox', launch: launchFirefox,
    names: 'search', descriptions: 'attribute', announcements: 'text', touch: true, pans: false, devTools: false, profiles: true,
  },
  webkit: {
    name: 'webkit', title: 'WebKitGTK', launch: launchWebKit,
    names: 'label', descriptions: 'attribute', announcements: 'text', touch: false, pans: false, devTools: false, profiles: false,
  },
};

export const engines = (process.env.RK_ENGINES || 'chromium,firefox,webkit').split(',')
  .map((name) => name.trim().toLowerCase()).filter(Boolean).map((name) => {
    if (!Object.hasOwn(engineList, name)) throw new Error(`RK_ENGINES: no engine "${name}"; the engines are ${Object.keys(engineList).join(', ')}`);
    return engineList[name];
  });

// The tests of `body` once in each engine of RK_ENGINES, each run named by
// its engine: body(engine) declares them.
export function inEachEngine(body) {
  for (const engine of engines) describe(engine.title, () => body(engine));
}

// `options` go to the engine's launcher (Chromium takes `scrollBars`).
export function launchBrowser(engine = engineList.chromium, options = {}) {
  return engine.launch(options);
}

// A tab of the viewport's size; a touch screen, when asked, is there before
// the page loads, since an engine may have to reload a page to add one.
export async function openTab(browser, { width = 1024, height = 768, hasTouch = false, isMobile = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch, isMobile });
  return page;
}

// The tab that the page's script opens while `open` runs: puppeteer says
// so; over WebDriver it is the window that comes.
export async function popupOf(page, open) {
  if (page.popup) return page.popup(open);
  const popup = new Promise((resolve) => page.once('popup', resolve));
  await open();
  return popup;
}

// Once the tab has gone.
export function tabClosed(tab) {
  if (tab.waitForClose) return tab.waitForClose();
  if (tab.isClosed()) return Promise.resolve();
  return new Promise((resolve) => tab.once('close', resolve));
}

// A page that has loaded `url` and whose program has started.
export async function openPage(browser, url, options) {
  const page = await openTab(browser, options);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0);
  return page;
}

// The site's files served on a server of their own, with `replace` in place
// of some (changed as the test goes on), and the page opened from there;
// `run(page, site)` may open more tabs, which it closes. The page and the
// server go even when the page would not open or close.
export async function withSitePage(browser, replace, run, options) {
  const site = await serveFolder(testSite, replace);
  let page = null;
  try {
    page = await openPage(browser, site.url, options);
    await run(page, site);
  } finally {
    try {
      if (page && !page.isClosed()) await page.close();
    } finally {
      await site.close();
    }
  }
}

// The page's tab closed and `url` opened in a new tab of the same browser,
// as a player closes the page and comes back to it; WebKitGTK's tab stays in
// the page's WebDriver session, since each session is a browser of its own.
export async function reopenPage(browser, page, url, options) {
  if (typeof page.replaceTab === 'function') {
    await page.replaceTab();
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0);
    return page;
  }
  await page.close();
  return openPage(browser, url, options);
}

// The page loaded anew in its own tab, as a reload does (or a tab that the
// browser discarded in the background, loaded again), once its program has
// started. The document reloaded says it is ready until it has gone, so the
// wait is for a document without its mark.
export async function reloadPage(page) {
  await page.evaluate(() => { window.rkReloaded = true; });
  await page.reload();
  await page.waitForFunction(() => !window.rkReloaded && performance.getEntriesByName('rk-ready').length > 0);
}

// Another tab of the same browser on `url`, opened by the player beside
// `page` (not by the page's script): over WebDriver, a new window of the
// page's session, which is that browser.
export async function openTabBeside(browser, page, url, options) {
  if (typeof page.newTab !== 'function') return openPage(browser, url, options);
  const tab = await page.newTab();
  await tab.goto(url);
  await tab.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0);
  return tab;
}

// One browser of the engine for all the tests of a file, launched before
// them and closed after them: `shared.browser`.
export function browserForFile(engine) {
  const shared = { browser: null };
  before(async () => {
    shared.browser = await launchBrowser(engine);
    console.log(`${engine.title}: ${await shared.browser.version()}`);
  });
  after(async () => { await shared.browser?.close(); });
  return shared;
}

// One browser of the engine and the site serving `roster` as its KOVA.txt,
// for all the tests of a file: `opened.page()` gives a fresh page on it.
export function siteWithRoster(roster, engine = engineList.chromium) {
  const opened = { site: null, browser: null, engine };
  before(async () => {
    opened.site = await serveFolder(testSite, { 'KOVA.txt': roster });
    opened.browser = await launchBrowser(engine);
    console.log(`${engine.title}: ${await opened.browser.version()}`);
  });
  // A test that failed may leave its page open; WebKitGTK's driver holds
  // one session at a time.
  const pages = [];
  const contexts = [];
  afterEach(async () => {
    for (const page of pages.splice(0)) if (!page.isClosed()) await page.close().catch(() => {});
    for (const context of contexts.splice(0)) await context.close().catch(() => {});
  });
  after(async () => {
    await opened.browser?.close();
    await opened.site?.close();
  });
  // Each page in a storage of its own, as a fresh profile's: a page would
  // otherwise take the lance an earlier test's page left on the site's
  // origin. (Each WebKitGTK page is a browser of its own already.)
  // `ownStorage: false`: in the browser's own, where Chromium judges a page
  // installable (never in a context of its own, which is incognito).
  opened.page = async ({ ownStorage = true, ...options } = {}) => {
    let within = opened.browser;
    if (ownStorage && typeof opened.browser.createBrowserContext === 'function') {
      within = await opened.browser.createBrowserContext();
      contexts.push(within);
    }
    const page = await openPage(within, opened.site.url, options);
    pages.push(page);
    return page;
  };
  return opened;
}
