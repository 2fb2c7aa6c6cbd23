// Medians, worst cases and the verdict lines of the page's benchmark.
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

export const worst = (values) => Math.max(...values);

export const ms = (value) => `${value.toFixed(1)} ms`;

export class Verdicts {
  constructor() {
    this.lines = [];
    this.missed = 0;
  }

  // `figure` is measured against `goal`, both in milliseconds; at most.
  judge(what, figure, goal) {
    const met = figure <= goal;
    if (!met) ++this.missed;
    this.lines.push(`${met ? 'met   ' : 'MISSED'}  ${what}: ${ms(figure)} (goal ≤ ${goal} ms)`);
  }

  print() {
    console.log('\nGoals:');
    for (const line of this.lines) console.log(`  ${line}`);
  }
}
