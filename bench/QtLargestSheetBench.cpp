// The largest sheet on Qt widgets offscreen, and its floor: the toolkit's own
// batch insert of the same entries into fresh combo boxes.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "console/form/FrmMData.h"
#include "console/platform/qt/QtPlatform.h"
#include "sheet/AmmoCounter.h"
#include "sheet/DamageTrack.h"
#include "support/DataFiles.h"
#include "support/LargestMech.h"
#include "support/ShowClearLargest.h"
#include "support/QtSettle.h"

namespace rk::bench {
namespace {

QStringList NumberEntries(int from, int to) {
  QStringList entries;
  for (int k = from; k <= to; ++k) entries.append(QString::number(k));
  return entries;
}

QStringList CounterEntries() { return NumberEntries(0, kMaxValue); }

QStringList TrackEntries() { return NumberEntries(0, kMaxValue) + NumberEntries(1, kMaxValue); }

// A fresh, shown, non-editable combo box on the window, as the toolkit gives it.
std::unique_ptr<QComboBox> FreshCombo(QWidget* window) {
  auto combo = std::make_unique<QComboBox>(window);
  combo->setEditable(false);
  combo->setGeometry(8, 8, 60, 20);
  combo->show();
  return combo;
}

// Filling one drop-down list of the window, timed in turns with the floor:
// the same entries, prebuilt, inserted by the toolkit into a fresh combo box
// on the same window. Taking them in pairs, and in alternating order, keeps a
// change in the machine's load or in the heap from falling on one side only.
// The benchmark's time is the fill's; "floor" is the insert's, and "ratio"
// the one over the other.
void FillAgainstFloor(benchmark::State& state, DropDownList& list, const QStringList& floorEntries,
                      int expectedCount, const std::function<void()>& fill) {
  using Clock = std::chrono::steady_clock;
  QWidget* window = QtPlatform::WidgetOf(list)->window();
  Clock::duration filling{}, flooring{};
  bool floorFirst = false;
  for (auto _ : state) {
    Clock::duration ours{}, floor{};
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == floorFirst) {
        list.Clear();
        Settle();
        const auto start = Clock::now();
        fill();
        ours = Clock::now() - start;
      } else {
        auto combo = FreshCombo(window);
        Settle();
        const auto start = Clock::now();
        combo->addItems(floorEntries);
        floor = Clock::now() - start;
      }
    }
    floorFirst = !floorFirst;
    filling += ours;
    flooring += floor;
    state.SetIterationTime(std::chrono::duration<double>(ours).count());
  }
  if (list.ListCount() != expectedCount) state.SkipWithError("the list is not full");
  const double iterations = static_cast<double>(state.iterations());
  state.counters["entries"] = expectedCount;
  state.counters["floor_ms"] = std::chrono::duration<double, std::milli>(flooring).count() / iterations;
  state.counters["ratio"] = static_cast<double>(filling.count()) / static_cast<double>(flooring.count());
}

void QtFillAmmoCounter(benchmark::State& state) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  DropDownList& counter = *form.Sheet().cboWeapon[0];
  counter.SetVisible(true);  // as the bin is shown before it is filled
  FillAgainstFloor(state, counter, CounterEntries(), kLargestCounterEntries,
                   [&] { FillAmmoCounter(form.Sheet(), 0, kMaxValue); });
}
BENCHMARK(QtFillAmmoCounter)->Name("Qt/FillAmmoCounter/32767")->Unit(benchmark::kMillisecond)->UseManualTime();

void QtFillTrack(benchmark::State& state) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  FillAgainstFloor(state, *form.Sheet().cboMData[0], TrackEntries(), kLargestTrackEntries, [&] {
    FillTrackStructure(form.Sheet(), 0, kMaxValue);
    AppendTrackArmor(form.Sheet(), 0, kMaxValue);
  });
}
BENCHMARK(QtFillTrack)->Name("Qt/FillTrack/32767+32767")->Unit(benchmark::kMillisecond)->UseManualTime();

void QtShowClearLargest(benchmark::State& state) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  TimeShowClearLargest(state, form, Settle);
}
BENCHMARK(QtShowClearLargest)->Name("Qt/ShowClear+paint/largest")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same entries as the largest sheet, eleven tracks and six counters, in
// fresh combo boxes, which are then emptied as the sheet's are.
void QtFloorLargest(benchmark::State& state) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  const QStringList track = TrackEntries();
  const QStringList counter = CounterEntries();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::unique_ptr<QComboBox>> combos;
    for (int k = 0; k < 17; ++k) combos.push_back(FreshCombo(platform.WindowWidget()));
    Settle();
    state.ResumeTiming();
    for (int k = 0; k < 17; ++k) combos[k]->addItems(k < 11 ? track : counter);
    Settle();
    for (auto& combo : combos) combo->clear();
    Settle();
    state.PauseTiming();
    combos.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(QtFloorLargest)->Name("Qt/Floor/addItems+clear/largest")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
