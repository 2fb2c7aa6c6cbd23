// Headless Chromium for the page's tests: Debian's chromium from PATH (or
// RK_CHROMIUM), with a fresh profile and no background traffic.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { webBuild } from './build.mjs';
import { serveFolder } from './server.mjs';

function chromiumPath() {
  if (process.env.RK_CHROMIUM) return process.env.RK_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH; install Debian\'s chromium or set RK_CHROMIUM');
}

// `scrollBars` shows the scroll bars that headless Chromium hides by
// default, for a test that drags one.
export async function launchBrowser({ scrollBars = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'rk-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps',
    '--font-render-hinting=none', `--user-data-dir=${profile}`,
  ];
  // Chromium will not start its sandbox as root; a player's browser keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, args,
    ignoreDefaultArgs: scrollBars ? ['--hide-scrollbars'] : [],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page that has loaded `url` and whose program has started.
export async function openPage(browser, url, { width = 1024, height = 768 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return page;
}

// One browser and the site serving `roster` as its KOVA.txt, for all the
// tests of a file: `opened.page()` gives a fresh page on it.
export function siteWithRoster(roster) {
  const opened = { site: null, browser: null };
  before(async () => {
    opened.site = await serveFolder(join(webBuild, 'site'), { 'KOVA.txt': roster });
    opened.browser = await launchBrowser();
  });
  after(async () => {
    await opened.browser?.close();
    await opened.site?.close();
  });
  opened.page = (options) => openPage(opened.browser, opened.site.url, options);
  return opened;
}
