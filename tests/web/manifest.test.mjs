// The page installable to a home screen: its manifest, read in each engine
// as the page links it, with its icons decoded by the engine at their sizes
// and the window's own colours; in Chromium, also the manifest as Chromium
// parses it and judges the page installable (the DevTools protocol's alone);
// and the icon files' own sizes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { inEachEngine, siteWithRoster } from './support/browser.mjs';
import { shippedSite } from './support/build.mjs';
import { threeMechs } from './support/roster.mjs';

const siteFolder = shippedSite;

// The sizes a PNG file says it is, from its header.
function pngSize(name) {
  const bytes = readFileSync(join(siteFolder, name));
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', `${name} is a PNG`);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

// The colour the page paints its window in, as red, green and blue and as
// a manifest writes it.
async function windowFace(page) {
  const css = await page.$eval('[id="frmMData"]', (e) => getComputedStyle(e).backgroundColor);
  const rgb = css.match(/\d+/g).slice(0, 3).map(Number);
  return { rgb, hex: `#${rgb.map((n) => n.toString(16).padStart(2, '0')).join('')}` };
}

// The touch icons of iPadOS by the size each one says it is: the one with
// no sizes is the iPhone's, 180.
const touchIcons = { 'apple-touch-icon.png': '180x180', 'apple-touch-icon-167.png': '167x167', 'apple-touch-icon-152.png': '152x152' };
// The tab's icon: 16 CSS px at twice the pixels.
const tabIcon = { 'favicon.png': '32x32' };

test('every icon file is the size it is named for', () => {
  const manifest = JSON.parse(readFileSync(join(siteFolder, 'manifest.webmanifest'), 'utf8'));
  const named = Object.fromEntries(manifest.icons.map((icon) => [icon.src, icon.sizes]));
  assert.deepEqual(named, { 'icon-192.png': '192x192', 'icon-512.png': '512x512' });
  for (const [name, sizes] of Object.entries({ ...named, ...touchIcons, ...tabIcon })) assert.equal(pngSize(name), sizes, name);
});

inEachEngine((engine) => {
  const opened = siteWithRoster(threeMechs, engine);

  test(`the manifest parses, names the page in Japanese, shows it standalone in the window's colours, with its icons at their sizes, in ${engine.title}`, async () => {
    const page = await opened.page();
    try {
      const read = await page.evaluate(async () => {
        const decoded = async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          return `${image.naturalWidth}x${image.naturalHeight}`;
        };
        const link = document.querySelector('link[rel="manifest"]');
        const manifest = JSON.parse(await (await fetch(link.href)).text());
        const icons = [];
        for (const icon of manifest.icons) icons.push({ src: icon.src, sizes: icon.sizes, decoded: await decoded(new URL(icon.src, link.href)) });
        const touch = [];
        for (const touchLink of document.querySelectorAll('link[rel="apple-touch-icon"]')) {
          touch.push({ src: touchLink.getAttribute('href'), sizes: touchLink.getAttribute('sizes'), decoded: await decoded(touchLink.href) });
        }
        const tab = document.querySelector('link[rel="icon"]');
        return { manifest, icons, touch, tab: { [tab.getAttribute('href')]: await decoded(tab.href) } };
      });
      const { manifest } = read;
      const face = await windowFace(page);
      assert.equal(manifest.name, 'スタンプフィールド・リベットキーパー');
      assert.equal(manifest.short_name, 'リベットキーパー');
      assert.equal(manifest.lang, 'ja');
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.start_url, './');
      assert.equal(manifest.theme_color, face.hex, "the theme is the window's colour");
      assert.equal(manifest.background_color, face.hex, "the background is the window's colour");
      for (const icon of read.icons) assert.equal(icon.decoded, icon.sizes, icon.src);
      assert.deepEqual(read.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
      assert.deepEqual(Object.fromEntries(read.touch.map((icon) => [icon.src, icon.decoded])), touchIcons);
      for (const icon of read.touch) if (icon.sizes !== null) assert.equal(icon.decoded, icon.sizes, icon.src);
      assert.deepEqual(read.tab, tabIcon);
    } finally {
      await page.close();
    }
  });

  if (engine.name === 'chromium') {
    test('Chromium reads the manifest without an error and finds the page installable, with the icons and colours given', async () => {
      const page = await opened.page({ ownStorage: false });
      try {
        const session = await page.createCDPSession();
        const { errors, manifest } = await session.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
        const base = opened.site.url;
        assert.equal(manifest.name, 'スタンプフィールド・リベットキーパー');
        assert.equal(manifest.display, 'kStandalone');
        assert.equal(manifest.startUrl, base);
        assert.equal(manifest.scope, base);
        const face = await windowFace(page);
        assert.equal(manifest.themeColor, `rgba(${face.rgb.join(',')},1)`);
        assert.equal(manifest.backgroundColor, `rgba(${face.rgb.join(',')},1)`);
        assert.deepEqual(manifest.icons.map((icon) => [icon.url, icon.sizes, icon.type]),
          [[`${base}icon-192.png`, '192x192', 'image/png'], [`${base}icon-512.png`, '512x512', 'image/png']]);
        for (const icon of manifest.icons) assert.equal(pngSize(new URL(icon.url).pathname.slice(1)), icon.sizes);
        assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      } finally {
        await page.close();
      }
    });
  }
});
