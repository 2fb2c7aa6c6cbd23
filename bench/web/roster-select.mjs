// "選択" and "再選択", each until its frame is painted, on every mech of
// the shipped roster: the mech is picked in 名称, 型式 must follow it, and
// the button is clicked at the start of a frame; one round of one mech is
// one call into the page (page-timing.mjs, selectRound).
import { median } from './figures.mjs';
import { listedEntries, selectRound } from './page-timing.mjs';

export async function measureRosterSelect(page, mechs, rounds) {
  const select = Array.from({ length: mechs }, () => []);
  const reselect = Array.from({ length: mechs }, () => []);
  const codes = await listedEntries(page, 'cboCode');
  if (codes.length !== mechs) throw new Error(`型式 lists ${codes.length} mechs, not ${mechs}`);
  for (let round = 0; round < rounds; ++round) {
    for (let mech = 0; mech < mechs; ++mech) {
      const run = await selectRound(page, mech);
      if (!run.picked) throw new Error(`cannot pick mech ${mech}`);
      if (run.code !== codes[mech]) throw new Error(`型式 shows ${run.code} for mech ${mech}, not ${codes[mech]}`);
      if (run.built !== '再選択') throw new Error(`mech ${mech}: the sheet was not built`);
      if (run.cleared !== '選択') throw new Error(`mech ${mech}: the sheet was not cleared`);
      select[mech].push(run.select);
      reselect[mech].push(run.reselect);
    }
  }
  return { select, reselect };
}

// The mech whose median is the longest, of per-mech samples.
export function slowest(perMech) {
  const medians = perMech.map(median);
  const mech = medians.indexOf(Math.max(...medians));
  return { mech, median: medians[mech], medians };
}
