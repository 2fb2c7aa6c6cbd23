// Every mech of the shipped roster in the window on Qt widgets offscreen:
// the sheet's procedures alone, and "選択" then "再選択" pressed with the
// widgets repainted after each press, as the player sees them.
#include <benchmark/benchmark.h>

#include "console/form/FrmMData.h"
#include "console/platform/qt/QtPlatform.h"
#include "sheet/RecordSheet.h"
#include "support/DataFiles.h"
#include "support/QtBenchmarks.h"
#include "support/QtSettle.h"

namespace rk::bench {
namespace {

// One iteration walks the whole roster, and choosing each row is timed along with showing and
// clearing its sheet. The procedures variant does not settle inside the loop, so repainting stays
// out of its figure.
void QtRoster(benchmark::State& state, bool pressButtons) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  auto& cboCode = static_cast<DropDownList&>(*form.Find("cboCode"));
  const int mechs = cboCode.ListCount();
  for (auto _ : state) {
    for (int r = 0; r < mechs; ++r) {
      cboCode.SetListIndex(r);
      if (pressButtons) {
        Press(form, "cmdSelect");
        Settle();
        // The same button now clears the sheet, so the next row starts from an empty one.
        Press(form, "cmdSelect");
        Settle();
      } else {
        ShowMechSheet(form.Sheet());
        ClearSheet(form.Sheet());
      }
    }
  }
  state.counters["mechs"] = mechs;
  // An inverted rate, so seconds per mech: 10 iterations over 50 mechs in 2 s come to 2 / (10 *
  // 50) = 4 ms.
  state.counters["per_mech"] = benchmark::Counter(mechs, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(QtRoster, procedures, false)
    ->Name("Qt/ShowClear/roster")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(QtRoster, buttons, true)
    ->Name("Qt/SelectReselect+paint/roster")->Unit(benchmark::kMillisecond)->UseRealTime();

void QtSelectReselectOne(benchmark::State& state, int r) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  // Chosen and settled before the loop, so that only the two presses and their repaints are timed.
  static_cast<DropDownList&>(*form.Find("cboCode")).SetListIndex(r);
  Settle();
  for (auto _ : state) {
    Press(form, "cmdSelect");
    Settle();
    Press(form, "cmdSelect");
    Settle();
  }
}

}  // namespace

// The codes must be in the order of the window's list: r picks the row, and the code only labels
// it.
void RegisterPerMechBenchmarks(const std::vector<Text>& codes) {
  for (int r = 0; r < static_cast<int>(codes.size()); ++r) {
    // The row number keeps names distinct when two mechs share a code.
    const std::string name = "Qt/SelectReselect+paint/mech/" + std::to_string(r) + ":" + ToUtf8(codes[r]);
    benchmark::RegisterBenchmark(name.c_str(), QtSelectReselectOne, r)
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.05);
  }
}

}  // namespace rk::bench
