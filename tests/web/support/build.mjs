// Where the web build put the page: RK_WEB_BUILD, or build-web beside tests/.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, '../../..');
export const webBuild = resolve(process.env.RK_WEB_BUILD || join(sourceDir, 'build-web'));
