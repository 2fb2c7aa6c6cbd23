// A turn of the mouse wheel over a scroller, as the tests take it from a
// player's hand: done once the scroll it brings has come to rest. An engine
// may begin a wheel's scroll a while after the turn (WebKitGTK on a loaded
// machine began a whole turn late) and spread it over several frames; a
// pointer put down before then lands on whatever the scroller carries under
// it by the time the press arrives.

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Where the scroller `id` stands, and the farthest it can go.
const reach = (page, id) => page.evaluate((id) => {
  const e = document.getElementById(id);
  return { top: e.scrollTop, end: e.scrollHeight - e.clientHeight };
}, id);

const frames = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// How long a scroll the turn must bring may take to begin, and how many
// reads a frame apart must find it still before it is at rest.
const START_WAIT_MS = 5000;
const STILL_READS = 3;

export async function turnWheel(page, id, at, deltaY) {
  const before = await reach(page, id);
  await page.mouse.move(at.x, at.y);
  await page.mouse.wheel({ deltaY });
  // A turn towards an end the scroller is not at must move it.
  const mustMove = deltaY > 0 ? before.top < before.end - 1 : deltaY < 0 && before.top > 0;
  await scrollAtRest(page, id, mustMove ? before.top : undefined);
}

// Until the scroller `id` has stood still for some frames; given `from`,
// where it stood before a scroll that must come, only once it has left
// there (or that scroll has not begun in START_WAIT_MS).
export async function scrollAtRest(page, id, from) {
  const startBy = Date.now() + START_WAIT_MS;
  let last = from ?? (await reach(page, id)).top;
  let still = 0;
  for (let tries = 0; tries < 200 && still < STILL_READS; ++tries) {
    await frames(page);
    await pause(30);
    const { top } = await reach(page, id);
    if (top !== last) {
      last = top;
      still = 0;
    } else if (from === undefined || top !== from || Date.now() > startBy) {
      ++still;
    }
  }
}
