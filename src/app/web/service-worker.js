// Keeps the page's own files, so that the page opens and plays without the
// network once it has been visited. The build gives RK_SITE_BUILD: the
// cache's name, made from a hash of the site's files, and each file's
// SHA-256, so that a cache never holds files of two builds. A new build's
// worker waits, as every service worker does, until no page of the old build
// is open: a game in progress keeps the files it started with.

/* global RK_SITE_BUILD */
const build = RK_SITE_BUILD;
const cachePrefix = 'rivetkeeper-';
const roster = 'KOVA.txt';
// How long the server has to answer for KOVA.txt before the page starts on
// the kept copy: a poor network can hold a request for minutes.
const rosterPatience = 5000;

const folder = new URL('./', self.location).href;
const address = (name) => new URL(name, folder).href;

function hex(digest) {
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// One file of this build from the server, refused when its bytes are not the
// build's: a host that is being updated can answer with either build's files.
// KOVA.txt is the host's to edit, so its copy is whatever the server has.
async function fetchBuildFile(name) {
  const response = await fetch(address(name), { cache: 'no-cache', credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  if (name !== roster) {
    const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    if (digest !== build.files[name]) throw new Error(`${name} is not the file of ${build.cache}`);
  }
  return response;
}

// All the files or none: a worker whose cache is not whole is not installed,
// and the browser tries again on the page's next start.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const names = Object.keys(build.files);
    const responses = await Promise.all(names.map(fetchBuildFile));
    const cache = await caches.open(build.cache);
    await Promise.all(names.map((name, k) => cache.put(address(name), responses[k])));
  })());
});

// Only once no page of an older build is open; those builds' caches go.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== build.cache) await caches.delete(name);
    }
  })());
});

// The build's file that a request asks for, or null for anything else. The
// page itself is also its folder's address.
function buildFileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (!url.href.startsWith(folder)) return null;
  const name = url.href === folder ? 'index.html' : url.href.slice(folder.length);
  return Object.hasOwn(build.files, name) ? name : null;
}

// The server's KOVA.txt while it answers, so that an edited roster is seen on
// the next start, and the kept copy is replaced by it; "no such file" is the
// server's answer too. The kept copy when the network fails, the server
// fails (a proxy's error on a poor network), or it keeps the page waiting.
const rosterGone = new Set([404, 410]);

function rosterFromServer(event) {
  const cache = caches.open(build.cache);
  const kept = () => cache.then((c) => c.match(address(roster)));
  const fresh = fetch(event.request);
  // Copied before the page can read the answer's body.
  event.waitUntil(fresh.then((response) => {
    if (!response.ok) return null;
    const copy = response.clone();
    return cache.then((c) => c.put(address(roster), copy));
  }).catch(() => {}));
  return new Promise((resolve, reject) => {
    const keptElse = (otherwise) => kept().then((copy) => (copy ? resolve(copy) : otherwise()), otherwise);
    fresh.then((response) => {
      if (response.ok || rosterGone.has(response.status)) resolve(response);
      else keptElse(() => resolve(response));
    }, (error) => keptElse(() => reject(error)));
    setTimeout(() => kept().then((copy) => { if (copy) resolve(copy); }), rosterPatience);
  });
}

// Every other file from this build's cache: the files a page runs on never
// change under it.
async function fromBuild(request, name) {
  const kept = await (await caches.open(build.cache)).match(address(name));
  return kept || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const name = buildFileOf(event.request);
  if (name === null) return;
  event.respondWith(name === roster ? rosterFromServer(event) : fromBuild(event.request, name));
});
