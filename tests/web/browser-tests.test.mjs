// In headless Chromium: the window platform's contract table, built with the
// page's DOM layer, and the data file's decoding cases on Chromium's own
// decoder. Each player action the table takes is played here with real input
// while the test on the page waits for it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { join } from 'node:path';
import { launchBrowser } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { serveFolder } from './support/server.mjs';
import { webBuild } from './support/build.mjs';

// How many rows of the contract table the gtest output marks so, by the
// driver that ends their name: "[       OK ] Implementations/PlatformContract.<case>/Web".
function contractRows(output, mark) {
  const byDriver = {};
  for (const line of output.split('\n')) {
    const row = line.match(/^\[(.{10})\] Implementations\/PlatformContract\.\w+\/(\w+)/);
    if (row && row[1] === mark) byDriver[row[2]] = (byDriver[row[2]] || 0) + 1;
  }
  return byDriver;
}

test('the contract table and the decoding cases pass on the page', { timeout: 240000 }, async () => {
  const site = await serveFolder(join(webBuild, 'site-tests'));
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    const player = new Player(page);
    await page.exposeFunction('rkDriveInput', async (json) => {
      const request = JSON.parse(json);
      await player.onScreen();
      switch (request.op) {
        case 'pick': await player.pick(request.id, request.index); return '';
        case 'doubleClick': await player.doubleClick(request.id, request.index); return '';
        case 'pressReturn': await player.pressReturn(request.id, request.index); return '';
        case 'description': return player.spokenDescription(request.id);
        case 'announced': return player.announced.splice(0).map((text) => text + '\u001e').join('');
        case 'click': await player.click(request.id); return '';
        case 'type': await player.type(request.id, request.keys); return '';
        case 'name': return player.spokenName(request.id);
        case 'messages': {
          const before = player.seen.length;
          const seen = await player.closeMessages();
          return seen.slice(before).map((text) => text + '\u001e').join('');
        }
        default: throw new Error(`unknown request ${json}`);
      }
    });
    await page.goto(site.url);
    await page.waitForFunction(() => window.rkTestResult !== undefined, { timeout: 200000 });
    const output = await page.evaluate(() => window.rkTestOutput.join('\n'));
    console.log(output);
    assert.equal(await page.evaluate(() => window.rkTestResult), 0, 'a test failed on the page');
    assert.match(output, /\[  PASSED  \] \d+ tests?\./);
    // The contract table ran on the page's DOM, and every row of it passed
    // there: as many Web rows as the Memory rows beside them, none skipped.
    const started = contractRows(output, ' RUN      ');
    const passed = contractRows(output, '       OK ');
    assert.ok(started.Web > 0, 'the contract table ran no Web rows');
    assert.equal(passed.Web, started.Web, 'every Web row that started passed');
    assert.equal(started.Web, started.Memory, 'as many Web rows as Memory rows');
    assert.equal(passed.Memory, started.Memory, 'every Memory row that started passed');
  } finally {
    await browser.close();
    await site.close();
  }
});
