// The largest record sheet as a KOVA.txt of one line: the mech that
// bench/support/LargestMech.cpp gives the desktop benchmarks, written out
// in the data file's own format, so the page reads it as a player's file.
const kMaxValue = 32767;

export const largestTrackEntries = 2 * kMaxValue + 1;  // "0", structure, armour
export const largestCounterEntries = kMaxValue + 1;    // "0".."32767"

export function largestRoster() {
  const fields = [
    'MAX-1', '最大', kMaxValue,
    0, 0, 0,  // walking, running and jumping MP
    0,        // heat sinks
    ...Array(8).fill(kMaxValue),   // structure by body location
    ...Array(11).fill(kMaxValue),  // armour by facing
    // Six machine-gun bins: five half tons of one slot each, and the rest
    // in the left leg, 163.835 tons in all, 32767 rounds in every bin.
    '17,0.5,0,17,0.5,1,17,0.5,3,17,0.5,5,17,0.5,7,17,161.335,10',
  ];
  return Buffer.from(`"${fields.join(',')}"\r\n`, 'utf8');
}
