// A static server on the loopback for one folder, as any static web host
// would serve it. `replace` maps a file name to other bytes, or to null for
// a file that is missing, so a test can give the page the roster it needs.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain',
};

export async function serveFolder(folder, replace = {}) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const name = normalize(path === '/' ? '/index.html' : path).replace(/^\/+/, '');
    try {
      let body;
      if (Object.hasOwn(replace, name)) {
        if (replace[name] === null) throw new Error('missing');
        body = replace[name];
      } else {
        body = await readFile(join(folder, name));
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
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
