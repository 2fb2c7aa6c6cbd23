// A weapons list of many lines on the page: a one-line KOVA.txt whose mech
// carries `items` medium lasers in the right arm, each a weapons-list line
// "Medium Laser/右腕". 833,333 of them make a 5 MB line ("2,1,7," six bytes
// each). "選択" is clicked at the start of a frame and timed until painted,
// as the roster's mechs are (page-timing.mjs). The desktop program's time
// for the same line is timed by its own benchmark (desktop-figure.mjs).
import { clickToPainted, idle, mainThreadFreeze, watchMainThread } from './page-timing.mjs';

export const kFiveMegabyteItems = 833333;

export function longListRoster(items) {
  const fields = ['LW-1', 'Longlist', 20, 6, 9, 6, 10, 3, 6, 5, 5, 3, 3, 4, 4, 6, 8, 2, 6, 2, 6, 2, 4, 4, 6, 6];
  return Buffer.from(`"${fields.join(',')},${'2,1,7,'.repeat(items).slice(0, -1)}"\r\n`, 'utf8');
}

// How many lines the weapons list holds, and its first line, as the page
// offers them.
const weaponsList = (page) => page.evaluate(() => {
  const list = document.getElementById('lstWeapon');
  const count = window.rkTest.lineCount(list);
  const first = window.rkTest.lines(list, 0, 1)[0];
  return { count, first, rows: list.querySelectorAll('[role="option"]').length };
});

// "選択" then "再選択" on the page's one mech, `rounds` times: each until
// painted, with the longest task and frame gap while it ran.
export async function measureLongList(page, items, rounds) {
  const select = [];
  const reselect = [];
  let shown = null;
  for (let round = 0; round < rounds; ++round) {
    await watchMainThread(page);
    const painted = await clickToPainted(page, 'cmdSelect');
    await idle(300);
    select.push({ painted, ...(await mainThreadFreeze(page)) });
    shown = await weaponsList(page);
    if (shown.count !== items || shown.first !== 'Medium Laser/右腕') {
      throw new Error(`the weapons list holds ${shown.count} lines from "${shown.first}", not ${items}`);
    }
    reselect.push(await clickToPainted(page, 'cmdSelect'));
    await idle(100);
  }
  return { select, reselect, rows: shown.rows };
}
