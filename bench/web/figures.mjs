// Medians, worst cases and the verdict lines of the page's benchmarks.
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

export const worst = (values) => Math.max(...values);

export const ms = (value) => `${value.toFixed(1)} ms`;
// Kilobytes of 1000 bytes, the stricter reading of a goal in KB.
export const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
export const times = (ratio) => `${ratio.toFixed(2)}×`;
export const frames = (count) => `${count} frame${count === 1 ? '' : 's'}`;

export class Verdicts {
  constructor() {
    this.lines = [];
    this.missed = 0;
  }

  // `figure` is measured against `goal`, at most; `unit` writes both (in
  // milliseconds unless told), and `detail` says what stands behind it.
  judge(what, figure, goal, { unit = ms, detail = '' } = {}) {
    const met = figure <= goal;
    if (!met) ++this.missed;
    const behind = detail ? ` (${detail})` : '';
    this.lines.push(`${met ? 'met         ' : 'MISSED      '}  ${what}: ${unit(figure)}${behind}; goal ≤ ${unit(goal)}`);
  }

  // A figure printed with the verdicts that no goal judges.
  figure(what, figure, { unit = ms, detail = '' } = {}) {
    const behind = detail ? ` (${detail})` : '';
    this.lines.push(`figure        ${what}: ${unit(figure)}${behind}`);
  }

  // A goal that an engine gives no way to measure, and why.
  unmeasured(what, why) {
    this.lines.push(`not measured  ${what}: ${why}`);
  }

  print() {
    console.log('\nGoals:');
    for (const line of this.lines) console.log(`  ${line}`);
  }
}
