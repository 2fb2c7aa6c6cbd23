// Where the page's start goes, in Chromium: cold loads of a site, each in a
// fresh tab, sampled by the DevTools Profiler from before the navigation
// until the first contentful paint; the milliseconds of each function, with
// what it calls and of its own, averaged over the loads. Not a benchmark:
// the profiler slows what it samples.
//
//   node bench/web/start-profile.mjs <site folder> [CPU slow-down [loads [top]]]
//
// With the functions' names, from a build of their own:
//   NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web-prof -G Ninja -DCMAKE_BUILD_TYPE=Release \
//     -DRK_TESTS=OFF -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   NODE_PATH=/usr/share/nodejs cmake --build build-web-prof -j3 --target site
//   esbuild src/app/web/main.js --bundle --format=esm \
//     --alias:rivetkeeper-program=$PWD/build-web-prof/program/rivetkeeper.js \
//     --outfile=build-web-prof/site/rivetkeeper.js          (the page's scripts unminified)
//   node bench/web/start-profile.mjs build-web-prof/site 4 3
import { engineList, launchBrowser } from '../../tests/web/support/browser.mjs';
import { serveFolder } from '../../tests/web/support/server.mjs';
import { freshTab } from './page-ready.mjs';

const [folder, rate = '1', loads = '3', top = '50'] = process.argv.slice(2);
if (!folder) throw new Error('usage: node bench/web/start-profile.mjs <site folder> [slow-down [loads [top]]]');

const name = (node) => `${node.callFrame.functionName || '(anonymous)'} ${(node.callFrame.url || '').split('/').pop()}`;

// Each function's samples with its callees and alone, in ms.
function times(profile, total, own) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) for (const child of node.children || []) parent.set(child, node.id);
  for (let k = 0; k < profile.samples.length; ++k) {
    const ms = (profile.timeDeltas[k + 1] ?? 0) / 1000 / Number(loads);
    const leaf = name(byId.get(profile.samples[k]));
    own.set(leaf, (own.get(leaf) ?? 0) + ms);
    const counted = new Set();
    for (let id = profile.samples[k]; id !== undefined; id = parent.get(id)) {
      const fn = name(byId.get(id));
      if (counted.has(fn)) continue;
      counted.add(fn);
      total.set(fn, (total.get(fn) ?? 0) + ms);
    }
  }
}

const server = await serveFolder(folder);
const browser = await launchBrowser(engineList.chromium);
const total = new Map();
const own = new Map();
try {
  for (let load = 0; load < Number(loads); ++load) {
    const tab = await freshTab(browser);
    try {
      const cdp = await tab.page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(rate) });
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
      await cdp.send('Profiler.start');
      await tab.page.goto(server.url);
      await tab.page.waitForFunction(() => performance.getEntriesByName('rk-ready').length > 0 &&
                                           performance.getEntriesByName('first-contentful-paint').length > 0);
      times((await cdp.send('Profiler.stop')).profile, total, own);
    } finally {
      await tab.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
const print = (what, map) => {
  console.log(`${what}, ms a load (${loads} cold loads, CPU slowed ${rate}×):`);
  for (const [fn, ms] of [...map].sort((a, b) => b[1] - a[1]).slice(0, Number(top))) console.log(`  ${ms.toFixed(1).padStart(6)}  ${fn}`);
};
print('With what each calls', total);
print('Of its own', own);
