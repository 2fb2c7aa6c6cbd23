// "選択" on a mech whose weapons list is long, on Qt widgets offscreen: a
// one-line KOVA.txt whose mech carries `items` medium lasers in the right
// arm, each one line "Medium Laser/右腕" of the weapons list; 833,333 of
// them make a 5 MB line. The press is timed with the widgets repainted
// after it; "再選択" clears the sheet again outside the timing. The page's
// benchmark builds the same lines (bench/web/long-list.mjs).
#include <benchmark/benchmark.h>

#include <string>

#include "console/form/FrmMData.h"
#include "console/platform/qt/QtPlatform.h"
#include "support/QtSettle.h"
#include "support/ScratchFolder.h"

namespace rk::bench {
namespace {

std::string LongListRoster(int items) {
  std::string line = "\"LW-1,Longlist,20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6";
  line.reserve(line.size() + 6 * static_cast<std::size_t>(items) + 3);
  for (int k = 0; k < items; ++k) line += ",2,1,7";
  return line + "\"\r\n";
}

void QtSelectLongList(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  test::ScratchFolder folder;
  folder.WriteKova(LongListRoster(items));
  QtPlatform platform;
  FrmMData form(platform, folder.Path().string());
  ShowAndSettle(form);
  static_cast<DropDownList&>(*form.Find("cboCode")).SetListIndex(0);
  Settle();
  const auto& weapons = static_cast<const ListBox&>(*form.Find("lstWeapon"));
  for (auto _ : state) {
    Press(form, "cmdSelect");
    Settle();
    state.PauseTiming();
    if (weapons.ListCount() != items) state.SkipWithError("the weapons list is not full");
    Press(form, "cmdSelect");
    Settle();
    state.ResumeTiming();
  }
  state.counters["lines"] = items;
}
BENCHMARK(QtSelectLongList)
    ->Name("Qt/Select+paint/weapons")->Arg(10000)->Arg(40000)->Arg(160000)->Arg(833333)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rk::bench
