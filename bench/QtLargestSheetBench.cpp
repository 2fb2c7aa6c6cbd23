// The largest sheet on Qt widgets offscreen, and its floor: the toolkit's own
// batch insert of the same entries into fresh combo boxes.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QStringList>
#include <memory>
#include <vector>

#include "console/FrmMData.h"
#include "console/qt/QtPlatform.h"
#include "sheet/AmmoCounter.h"
#include "sheet/DamageTrack.h"
#include "sheet/RecordSheet.h"
#include "support/LargestMech.h"
#include "support/DataFiles.h"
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

void QtFillAmmoCounter(benchmark::State& state) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  DropDownList& counter = *form.Sheet().cboWeapon[0];
  counter.SetVisible(true);
  Settle();
  for (auto _ : state) {
    state.PauseTiming();
    counter.Clear();
    Settle();
    state.ResumeTiming();
    FillAmmoCounter(form.Sheet(), 0, kMaxValue);
  }
  if (counter.ListCount() != kLargestCounterEntries) state.SkipWithError("the counter is not full");
  state.counters["entries"] = kLargestCounterEntries;
}
BENCHMARK(QtFillAmmoCounter)->Name("Qt/FillAmmoCounter/32767")->Unit(benchmark::kMillisecond)->UseRealTime();

void QtFillTrack(benchmark::State& state) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  DropDownList& track = *form.Sheet().cboMData[0];
  for (auto _ : state) {
    state.PauseTiming();
    track.Clear();
    Settle();
    state.ResumeTiming();
    FillTrackStructure(form.Sheet(), 0, kMaxValue);
    AppendTrackArmor(form.Sheet(), 0, kMaxValue);
  }
  if (track.ListCount() != kLargestTrackEntries) state.SkipWithError("the track is not full");
  state.counters["entries"] = kLargestTrackEntries;
}
BENCHMARK(QtFillTrack)->Name("Qt/FillTrack/32767+32767")->Unit(benchmark::kMillisecond)->UseRealTime();

void QtFloorAddItems(benchmark::State& state, QStringList (*entriesOf)()) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  const QStringList entries = entriesOf();
  for (auto _ : state) {
    state.PauseTiming();
    auto combo = FreshCombo(platform.WindowWidget());
    Settle();
    state.ResumeTiming();
    combo->addItems(entries);
    state.PauseTiming();
    combo.reset();
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK_CAPTURE(QtFloorAddItems, counter, CounterEntries)
    ->Name("Qt/Floor/addItems/32768")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(QtFloorAddItems, track, TrackEntries)
    ->Name("Qt/Floor/addItems/65535")->Unit(benchmark::kMillisecond)->UseRealTime();

void QtShowClearLargest(benchmark::State& state) {
  QtPlatform platform;
  FrmMData form(platform, RosterFolder());
  ShowAndSettle(form);
  SheetWindow& w = form.Sheet();
  w.mBase->MechTable[w.cboName->ListIndex()] = LargestMech();
  for (auto _ : state) {
    ShowMechSheet(w);
    Settle();
    state.PauseTiming();
    const bool largest = w.cboMData[10]->ListCount() == kLargestTrackEntries &&
                         w.cboWeapon[5]->ListCount() == kLargestCounterEntries;
    state.ResumeTiming();
    if (!largest) {
      state.SkipWithError("the sheet is not the largest one");
      break;
    }
    ClearSheet(w);
    Settle();
  }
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
