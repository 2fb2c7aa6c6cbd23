// The browser tests' page: the contract table and the decoding cases
// (browser_tests, linked as rivetkeeper-browser-tests) on the page's side of
// the platform, each element marked with its handle, since a page of tests
// may hold two controls of one name, and the test hooks the page's tests
// read (hooks/TestHooks.js).
import createTests from 'rivetkeeper-browser-tests';
import { DomPlatform } from '../../../src/console/platform/web/DomPlatform.js';
import '../../../src/app/web/page.css';
import { withTestHooks } from '../hooks/TestHooks.js';
import { testModule } from './harness.js';

class HandledDomPlatform extends DomPlatform {
  keep(control) {
    const handle = super.keep(control);
    control.element.setAttribute('data-rk-handle', String(handle));
    return handle;
  }
}

createTests(testModule(withTestHooks(new HandledDomPlatform())));
