// The page as the page's tests drive it: the page's own start, with the
// test hooks (TestHooks.js) on its side of the platform. Only the test
// site's bundle holds them.
import createProgram from 'rivetkeeper-program';
import { DomPlatform } from '../../../src/console/platform/web/DomPlatform.js';
import { startPage } from '../../../src/app/web/page.js';
import { hookProgram, withTestHooks } from './TestHooks.js';

startPage(hookProgram(createProgram), withTestHooks(new DomPlatform()));
