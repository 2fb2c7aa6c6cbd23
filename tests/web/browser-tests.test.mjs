// In each engine: the window platform's contract table, built with the
// page's DOM layer, and the data file's decoding cases on the engine's own
// decoder. Each player action the table takes is played here with real
// input while the test on the page waits for it: the mouse and the keys,
// and where the engine takes touch input as touch, once more by a finger on
// a phone's screen, each pick, double-click and press a tap that opens a
// panel and a tap in it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { join } from 'node:path';
import { inEachEngine, launchBrowser, openTab } from './support/browser.mjs';
import { Player } from './support/player.mjs';
import { serveFolder } from './support/server.mjs';
import { TouchPlayer } from './support/touch.mjs';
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

const records = (texts) => texts.map((text) => text + '\u001e').join('');

// The runner's answer to one request of the page.
async function answer(player, request) {
  await player.onScreen();
  switch (request.op) {
    case 'pick': await player.pick(request.id, request.index); return '';
    case 'doubleClick': await player.doubleClick(request.id, request.index); return '';
    case 'pressReturn': await player.pressReturn(request.id, request.index); return '';
    case 'description': return player.spokenDescription(request.id);
    case 'announced': return records(player.announced.splice(0));
    case 'click': await player.click(request.id); return '';
    case 'type': await player.type(request.id, request.keys); return '';
    case 'name': return player.spokenName(request.id);
    case 'messages': {
      const before = player.seen.length;
      const seen = await player.closeMessages();
      return records(seen.slice(before));
    }
    default: throw new Error(`unknown request ${JSON.stringify(request)}`);
  }
}

inEachEngine((engine) => {
  let site;
  let browser;
  before(async () => {
    site = await serveFolder(join(webBuild, 'site-tests'));
    browser = await launchBrowser(engine);
    console.log(`${engine.title}: ${await browser.version()}`);
  });
  after(async () => {
    await browser?.close();
    await site?.close();
  });

  const ways = [
    { what: '', screen: { width: 1024, height: 768 }, Hands: Player },
    ...(engine.touch ? [{ what: ' by touch', screen: { width: 390, height: 844, hasTouch: true, isMobile: true }, Hands: TouchPlayer }] : []),
  ];
  for (const { what, screen, Hands } of ways) test(`the contract table and the decoding cases pass on the page${what} in ${engine.title}`, { timeout: 300000 }, async () => {
    const page = await openTab(browser, screen);
    const player = new Hands(page, engine);
    await page.goto(site.url);
    // The page's requests, one at a time, until its tests have ended.
    for (const end = Date.now() + 280000; Date.now() < end;) {
      const json = await page.evaluate(() => window.rkNextRequest(1000));
      if (json === null) break;
      if (json === undefined) continue;
      await page.evaluate((text) => window.rkAnswer(text), String(await answer(player, JSON.parse(json))));
    }
    const output = await page.evaluate(() => window.rkTestOutput.join('\n'));
    console.log(output);
    assert.equal(await page.evaluate(() => window.rkTestResult), 0, `a test failed on the page in ${engine.title}`);
    assert.match(output, /\[  PASSED  \] \d+ tests?\./);
    // The contract table ran on the page's DOM, and every row of it passed
    // there: as many Web rows as the Memory rows beside them, none skipped.
    const started = contractRows(output, ' RUN      ');
    const passed = contractRows(output, '       OK ');
    const skipped = contractRows(output, '  SKIPPED ');
    assert.ok(started.Web > 0, 'the contract table ran no Web rows');
    assert.deepEqual(skipped, {}, 'no row of the contract table skipped');
    assert.equal(passed.Web, started.Web, 'every Web row that started passed');
    assert.equal(started.Web, started.Memory, 'as many Web rows as Memory rows');
    assert.equal(passed.Memory, started.Memory, 'every Memory row that started passed');
    await page.close();
  });
});
