// What a player's browser fetches to start the page, each file as a web
// server sends it gzip-compressed at gzip's own default level (6): the page,
// its bundle (the page's script with the program's, and its style sheet) and
// wasm, and the service worker and manifest where the build has them. The
// roster and the icons are the player's data and the browser's extras, not
// the program.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const kPageFiles = ['index.html', 'rivetkeeper.js', 'rivetkeeper.css', 'rivetkeeper.wasm'];
const kIfBuilt = ['service-worker.js', 'manifest.webmanifest'];

// The scripts and style sheets the page itself loads: a file added there
// and not here would go unweighed.
function linkedFiles(site) {
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  const scripts = html.matchAll(/<script [^>]*src="([^"]+)"/g);
  const sheets = html.matchAll(/<link rel="stylesheet" [^>]*href="([^"]+)"/g);
  return [...scripts, ...sheets].map((match) => match[1]);
}

export function pageWeight(site) {
  const missing = kPageFiles.filter((name) => !existsSync(join(site, name)));
  if (missing.length) throw new Error(`the site in ${site} has no ${missing.join(', ')}`);
  const unweighed = linkedFiles(site).filter((name) => !kPageFiles.includes(name));
  if (unweighed.length) throw new Error(`the page loads ${unweighed.join(', ')}, which its weight leaves out`);
  const files = [...kPageFiles, ...kIfBuilt.filter((name) => existsSync(join(site, name)))].map((name) => {
    const bytes = readFileSync(join(site, name));
    return { name, bytes: bytes.length, gzip: gzipSync(bytes, { level: 6 }).length };
  });
  const total = (key) => files.reduce((sum, file) => sum + file[key], 0);
  return { files, bytes: total('bytes'), gzip: total('gzip') };
}
