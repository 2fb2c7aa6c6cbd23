// What the page's service worker keeps, as the tests see it: the site's
// files, the build's cache name worked out here as the build works it out,
// another build made from one, and the worker and its cache seen from a page.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sourceDir } from './build.mjs';

export const workerFile = 'service-worker.js';

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Every file of the site but the worker itself, which the browser keeps
// with its registration.
export function keptFiles(folder) {
  return readdirSync(folder).filter((name) => name !== workerFile).sort();
}

// Each kept file's name and SHA-256.
export function fileSums(folder) {
  return Object.fromEntries(keptFiles(folder).map((name) => [name, sha256(readFileSync(join(folder, name)))]));
}

// `sha256sum <the kept files> | sha256sum`: its first 16 digits name the cache.
export function buildCacheName(folder) {
  const lines = Object.entries(fileSums(folder)).map(([name, sum]) => `${sum}  ${name}\n`).join('');
  return `rivetkeeper-${sha256(lines).slice(0, 16)}`;
}

// A build of the site with `change(folder)` made to a copy of it, its worker
// written anew by the build's own step.
export function makeBuild(site, change) {
  const folder = mkdtempSync(join(tmpdir(), 'rk-build-'));
  cpSync(site, folder, { recursive: true });
  change(folder);
  execFileSync('cmake', [
    `-DSITE_DIR=${folder}`, `-DFILES=${keptFiles(folder).join(',')}`,
    `-DWORKER=${join(sourceDir, 'src/app/web/service-worker.js')}`, `-DOUTPUT=${join(folder, workerFile)}`,
    '-P', join(sourceDir, 'cmake/SiteBuild.cmake'),
  ]);
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// Waits in the page until its worker has installed and activated, as it
// does on a first visit that stays long enough.
export function workerActivated(page) {
  return page.evaluate(async () => {
    const { active } = await navigator.serviceWorker.ready;
    if (active.state !== 'activated') {
      await new Promise((resolve) => {
        active.addEventListener('statechange', () => { if (active.state === 'activated') resolve(); });
      });
    }
    return active.state;
  });
}

// The worker's side of the page: whether a worker controls it, the
// registration's workers by state, and the origin's caches.
export function workerState(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return {
      controlled: navigator.serviceWorker.controller !== null,
      active: registration?.active?.state ?? null,
      waiting: registration?.waiting?.state ?? null,
      caches: await caches.keys(),
    };
  });
}

// What a cache holds, read in the page: each entry's path and SHA-256.
export function cacheContents(page, name) {
  return page.evaluate(async (cacheName) => {
    const cache = await caches.open(cacheName);
    const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
    const held = {};
    for (const request of await cache.keys()) {
      const bytes = await (await cache.match(request)).arrayBuffer();
      held[new URL(request.url).pathname.slice(1)] = hex(await crypto.subtle.digest('SHA-256', bytes));
    }
    return held;
  }, name);
}
