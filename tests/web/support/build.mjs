// Where the web build put the page: RK_WEB_BUILD, or build-web beside tests/.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, '../../..');
export const webBuild = resolve(process.env.RK_WEB_BUILD || join(sourceDir, 'build-web'));
// The page as it ships, and the same page with the test hooks in its bundle
// (tests/web/hooks), which the page's tests drive.
export const shippedSite = join(webBuild, 'site');
export const testSite = join(webBuild, 'site-test');
