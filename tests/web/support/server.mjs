// A static server on the loopback for one folder, as any static web host
// would serve it. `replace` maps a file name to other bytes, to null for a
// file that is missing, to a number for a server's error of that status, or
// to a function that gives the bytes (or a promise that never settles, for a
// server that does not answer), so a test can give
// the page the roster it needs; a test may change it between requests, and
// `use` serves another folder, as a host does with a new build. `close` cuts
// every connection, as a network that goes away does.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

export async function serveFolder(folder, replace = {}) {
  const requests = [];
  let served = folder;
  // Small bodies go out at once (TCP_NODELAY), as a host's do; held back for
  // the acknowledgement of the last segment, each file would come some
  // 40 ms late, and every page's start with them.
  const server = createServer({ noDelay: true }, async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const name = normalize(path === '/' ? '/index.html' : path).replace(/^\/+/, '');
    try {
      let body;
      if (Object.hasOwn(replace, name)) {
        if (replace[name] === null) throw new Error('missing');
        if (typeof replace[name] === 'number') {
          response.writeHead(replace[name], { 'Content-Type': 'text/plain' });
          response.end('failed');
          return;
        }
        body = typeof replace[name] === 'function' ? await replace[name]() : replace[name];
      } else {
        body = await readFile(join(served, name));
      }
      response.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    use: (other) => { served = other; },
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
