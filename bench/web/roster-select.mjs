// "選択" and "再選択", each until its frame is painted, on every mech of
// the shipped roster: the mech is picked in 名称 (pickEntry), 型式 must
// follow it, and the button is clicked at the start of a frame.
import { clickToPainted, listedEntries, pickEntry, shownEntry } from './page-timing.mjs';

const caption = (page) => page.evaluate(() => document.getElementById('cmdSelect').textContent);

export async function measureRosterSelect(page, mechs, rounds) {
  const select = Array.from({ length: mechs }, () => []);
  const reselect = Array.from({ length: mechs }, () => []);
  const codes = await listedEntries(page, 'cboCode');
  if (codes.length !== mechs) throw new Error(`型式 lists ${codes.length} mechs, not ${mechs}`);
  for (let round = 0; round < rounds; ++round) {
    for (let mech = 0; mech < mechs; ++mech) {
      if (!(await pickEntry(page, 'cboName', mech))) throw new Error(`cannot pick mech ${mech}`);
      const code = await shownEntry(page, 'cboCode');
      if (code !== codes[mech]) throw new Error(`型式 shows ${code} for mech ${mech}, not ${codes[mech]}`);
      select[mech].push(await clickToPainted(page, 'cmdSelect'));
      if ((await caption(page)) !== '再選択') throw new Error(`mech ${mech}: the sheet was not built`);
      reselect[mech].push(await clickToPainted(page, 'cmdSelect'));
      if ((await caption(page)) !== '選択') throw new Error(`mech ${mech}: the sheet was not cleared`);
    }
  }
  return { select, reselect };
}
