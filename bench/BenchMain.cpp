// Runs every benchmark in one process, on Qt widgets offscreen unless another
// platform is asked for, then compares the figures with their floors.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include <cstdio>

#include "console/form/FrmMData.h"
#include "console/platform/memory/MemoryPlatform.h"
#include "support/DataFiles.h"
#include "support/QtBenchmarks.h"
#include "support/RatioReporter.h"

namespace {

// The codes of the shipped roster, read as the window reads them; empty when
// it would bring up a message, which on widgets waits for a player.
std::vector<rk::Text> RosterCodes() {
  rk::MemoryPlatform platform;
  rk::FrmMData form(platform, rk::bench::RosterFolder());
  form.Show();
  std::vector<rk::Text> codes;
  if (!platform.Messages().empty()) return codes;
  const auto& cboCode = *platform.Find<rk::DropDownList>("cboCode");
  for (int r = 0; r < cboCode.ListCount(); ++r) codes.push_back(cboCode.ItemText(r));
  return codes;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::vector<rk::Text> codes = RosterCodes();
  if (codes.empty()) {
    std::fprintf(stderr, "the shipped roster does not load cleanly\n");
    return 1;
  }
  rk::bench::RegisterPerMechBenchmarks(codes);

  rk::bench::RatioReporter reporter(
      {
          {"Qt/FillAmmoCounter/32767", nullptr, 1.5},
          {"Qt/FillTrack/32767+32767", nullptr, 1.5},
          {"Qt/ShowClear+paint/largest", "Qt/Floor/addItems+clear/largest", 0},
      },
      {
          {"Qt/SelectReselect+paint/mech/", 5e-3},
      });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool met = reporter.PrintComparisons();
  benchmark::Shutdown();
  return met ? 0 : 2;
}
