// WebKitGTK for the page's tests: Debian's WebKitWebDriver starts WebKitGTK's
// MiniBrowser in automation mode, one browser window per WebDriver session.
// MiniBrowser has no headless mode, so it draws on an Xvfb screen of its own.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { WebDriverPage } from './webdriver-page.mjs';
import { WebDriverSession } from './webdriver.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function miniBrowserPath() {
  if (process.env.RK_MINIBROWSER) return process.env.RK_MINIBROWSER;
  const places = ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib', '/usr/libexec']
    .flatMap((lib) => ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0'].map((name) => `${lib}/${name}/MiniBrowser`));
  const found = places.find((path) => existsSync(path));
  if (!found) throw new Error("no MiniBrowser; install Debian's webkit2gtk-driver or set RK_MINIBROWSER");
  return found;
}

// An X screen of its own; Xvfb names the display it took on a pipe. It
// does not reset when its last client goes: a MiniBrowser that starts while
// the one before is quitting would find no display to open.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let said = '';
    xvfb.on('error', reject);
    xvfb.on('exit', (code, signal) => {
      xvfb.ended = `Xvfb ended (${code ?? signal})`;
      reject(new Error(`${xvfb.ended} before it named its display`));
    });
    xvfb.stdio[3].on('data', (data) => {
      said += data;
      if (said.includes('\n')) resolve({ process: xvfb, display: `:${said.trim()}` });
    });
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitReady(server, driver) {
  for (let tries = 0; tries < 100; ++tries) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended (${driver.exitCode})`);
    try {
      const response = await fetch(`${server}/status`);
      if ((await response.json()).value?.ready) return;
    } catch {
      // not listening yet
    }
    await sleep(50);
  }
  throw new Error('WebKitWebDriver did not become ready');
}

function stop(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once('exit', resolve);
    child.kill('SIGTERM');
  });
}

// A browser as the tests hold one: newPage() opens a fresh MiniBrowser
// window in a session of its own, close() ends the driver and the screen.
export async function launchWebKit() {
  const xvfb = await startXvfb();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DISPLAY: xvfb.display, GDK_BACKEND: 'x11' },
  });
  const server = `http://127.0.0.1:${port}`;
  try {
    await waitReady(server, driver);
  } catch (error) {
    await stop(driver);
    await stop(xvfb.process);
    throw error;
  }
  // A runner that dies without its after hooks leaves neither behind.
  const leftovers = () => {
    driver.kill();
    xvfb.process.kill();
  };
  process.once('exit', leftovers);
  const binary = miniBrowserPath();
  let version = '';
  return {
    // A MiniBrowser that cannot open its screen leaves the driver waiting:
    // a page that does not come in time is an error that says where it was
    // to be drawn.
    async newPage() {
      const session = await WebDriverSession.start(server, {
        'webkitgtk:browserOptions': { binary, args: ['--automation'] },
      }, { timeout: 30000 }).catch((error) => {
        throw new Error(`no MiniBrowser window on ${xvfb.display} (${xvfb.process.ended || 'Xvfb running'}): ${error.message}`);
      });
      version = session.capabilities.browserVersion;
      await session.setTimeouts({ script: 300000 });
      return new WebDriverPage(session);
    },
    async version() {
      if (!version) await (await this.newPage()).close();
      return `WebKitGTK/${version}`;
    },
    async close() {
      process.off('exit', leftovers);
      await stop(driver);
      await stop(xvfb.process);
    },
  };
}
