// The desktop program's "選択" on a weapons list of many lines, from its
// own benchmark (bench/QtLongListBench.cpp, make bench's weapons group) run
// here and now, so that the page is held to the desktop's time on this
// machine under the same load, and no figure is written down twice. The
// benchmark is RK_DESKTOP_BENCH, or build-bench/bench/rk_bench as
// `make web-bench` builds it.
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { sourceDir } from '../../tests/web/support/build.mjs';

const run = promisify(execFile);
const kMillisecondsPer = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };

export const desktopBench = process.env.RK_DESKTOP_BENCH || join(sourceDir, 'build-bench', 'bench', 'rk_bench');

// The median of `repetitions` runs of Qt/Select+paint/weapons/<items>, in ms.
export async function desktopSelectLongList(items, repetitions) {
  if (!existsSync(desktopBench)) {
    throw new Error(`no desktop benchmark at ${desktopBench}: make web-bench builds it, or set RK_DESKTOP_BENCH`);
  }
  const folder = mkdtempSync(join(tmpdir(), 'rk-desktop-bench-'));
  const out = join(folder, 'weapons.json');
  try {
    await run(desktopBench, [
      `--benchmark_filter=^Qt/Select\\+paint/weapons/${items}/`, `--benchmark_repetitions=${repetitions}`,
      '--benchmark_report_aggregates_only=true', `--benchmark_out=${out}`, '--benchmark_out_format=json',
    ], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, maxBuffer: 1 << 24 });
    const { benchmarks } = JSON.parse(readFileSync(out, 'utf8'));
    const found = benchmarks.find((b) => b.aggregate_name === 'median' && b.run_name.startsWith(`Qt/Select+paint/weapons/${items}/`));
    if (!found || found.error_occurred) throw new Error(`the desktop benchmark gave no median for ${items} lines`);
    return found.real_time * kMillisecondsPer[found.time_unit];
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
