// The page through two auditors nobody on the project wrote, reached by real
// clicks, keys and taps: axe-core (WCAG 2.2 AA and best practices, injected
// into the page, so in every engine) in each state a player meets, failing
// on any violation rated serious or critical; and the Nu HTML checker
// (vnu.jar, on Debian's Java) on index.html and on the page's DOM after
// "選択", failing on any error.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { inEachEngine, launchBrowser, openPage, siteWithRoster } from './support/browser.mjs';
import { shippedSite, testSite } from './support/build.mjs';
import { Player } from './support/player.mjs';
import { threeMechs } from './support/roster.mjs';
import { serveFolder } from './support/server.mjs';
import { openPanel, TouchPlayer } from './support/touch.mjs';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
// The auditor's own source, run in the page as a function: the page's
// policy forbids inline and evaluated script, which a runner's function is
// not.
const injectAxe = new Function(`${axeSource}\nreturn typeof window.axe;`);

// What axe-core checks: WCAG 2.0, 2.1 and 2.2 at A and AA, and its best
// practices. No rule is turned off.
const axeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// The serious and critical violations axe-core finds on the page as it
// stands, each with its rule, impact and where.
async function seriousViolations(page) {
  if (await page.evaluate(() => typeof window.axe) !== 'object') assert.equal(await page.evaluate(injectAxe), 'object');
  const violations = await page.evaluate(async (tags) => {
    const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    return result.violations.map((v) => ({
      rule: v.id, impact: v.impact, nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`),
    }));
  }, axeTags);
  return violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
}

async function assertAudited(page, state) {
  const found = await seriousViolations(page);
  assert.deepEqual(found, [], `axe-core, ${state}`);
}

// A roster with one line too short, for the bad-line message.
const badLineRoster = Buffer.concat([threeMechs, Buffer.from('"short,line"\r\n', 'latin1')]);

inEachEngine((engine) => {
  const opened = siteWithRoster(threeMechs, engine);

  test(`axe-core finds nothing serious on the sheet as a player goes through it, in ${engine.title}`, async () => {
    const page = await opened.page();
    const player = new Player(page, engine);
    await assertAudited(page, 'a fresh load');
    // The keyboard on a drop-down, and an entry it picked there: the face's
    // own options.
    await page.evaluate(() => document.getElementById('cboCode').focus());
    await page.keyboard.press('ArrowDown');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    await assertAudited(page, 'an entry picked with the keyboard');
    await player.pick('cboCode', 1);
    await player.click('cmdSelect');
    await assertAudited(page, 'a mech picked and "選択" pressed');
    await page.click('[id="cboMData(1)"]');
    assert.equal((await openPanel(page))?.kind, 'dropdown');
    await assertAudited(page, 'a drop-down\'s popup open');
    await page.keyboard.press('Escape');
    await player.doubleClick('lstBody(1)', 0);
    await assertAudited(page, 'a critical hit marked');
    await page.close();
  });

  test(`axe-core finds nothing serious with the data file's bad-line message shown, in ${engine.title}`, async () => {
    const site = await serveFolder(testSite, { 'KOVA.txt': badLineRoster });
    try {
      const page = await openPage(opened.browser, site.url);
      await page.waitForFunction(() => document.getElementById('rk-message')?.open);
      await assertAudited(page, 'the bad-line message shown');
      await page.close();
    } finally {
      await site.close();
    }
  });

  if (engine.touch) test(`axe-core finds nothing serious on a phone with each kind of panel open, in ${engine.title}`, async () => {
    const page = await opened.page({ width: 390, height: 844, hasTouch: true, isMobile: true });
    const player = new TouchPlayer(page, engine);
    await assertAudited(page, 'a phone, fresh');
    for (const [what, id] of [['a button\'s panel', 'cmdSelect'], ['a drop-down\'s panel', 'cboCode'],
      ['a list\'s panel', 'lstBody(1)']]) {
      const panel = await player.tapToOpen(await player.element(id));
      assert.ok(panel, `${what} opens`);
      await assertAudited(page, `a phone, ${what} open`);
      await page.keyboard.press('Escape');
      await player.settle();
    }
    await page.close();
  });
});

// The Nu HTML checker's errors on one document, by its own JSON report.
function nuErrors(html) {
  const jar = String(require('vnu-jar'));
  let out;
  try {
    out = execFileSync('java', ['-jar', jar, '--errors-only', '--format', 'json', '--stdout', '-'],
      { input: html, encoding: 'utf8' });
  } catch (error) {
    out = error.stdout;
  }
  return JSON.parse(out).messages.filter((m) => m.type === 'error')
    .map((m) => `${m.lastLine}:${m.firstColumn ?? ''} ${m.message}`);
}

test('the Nu HTML checker finds no error in index.html nor in the page after "選択"', { timeout: 120000 }, async () => {
  assert.deepEqual(nuErrors(readFileSync(join(shippedSite, 'index.html'), 'utf8')), [], 'index.html');
  const site = await serveFolder(testSite, { 'KOVA.txt': threeMechs });
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser, site.url);
    await new Player(page).click('cmdSelect');
    const html = await page.evaluate(() =>
      `<!DOCTYPE html>\n<html lang="${document.documentElement.lang}">${document.documentElement.getHTML()}</html>`);
    assert.match(html, /再選択/);
    assert.deepEqual(nuErrors(html), [], 'the page after "選択"');
  } finally {
    await browser.close();
    await site.close();
  }
});
