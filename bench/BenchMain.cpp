// Runs every benchmark in one process, on Qt widgets offscreen unless another
// platform is asked for, then compares the figures with their floors.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "console/memory/MemoryPlatform.h"
#include "support/DataFiles.h"
#include "support/QtBenchmarks.h"
#include "support/RatioReporter.h"
#include "support/SheetOnPlatform.h"

namespace {

std::vector<rk::Text> RosterCodes() {
  rk::MemoryPlatform platform;
  rk::bench::SheetOnPlatform sheet(platform);
  std::vector<rk::Text> codes;
  const int mechs = sheet.LoadRoster(rk::bench::RosterFolder());
  for (int r = 0; r < mechs; ++r) codes.push_back(sheet.Codes().ItemText(r));
  return codes;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  rk::bench::RegisterPerMechBenchmarks(RosterCodes());

  rk::bench::RatioReporter reporter(
      {
          {"Qt/FillAmmoCounter/32767", "Qt/Floor/addItems/32768", 1.5},
          {"Qt/FillTrack/32767+32767", "Qt/Floor/addItems/65535", 1.5},
          {"Qt/ShowClear+paint/largest", "Qt/Floor/addItems+clear/largest", 1.5},
      },
      {
          {"Qt/SelectReselect/", 5e-3},
      });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool met = reporter.PrintComparisons();
  benchmark::Shutdown();
  return met ? 0 : 2;
}
