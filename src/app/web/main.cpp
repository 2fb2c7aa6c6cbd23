// The program's start on the web page: the desktop program's window, on the
// page's elements. The page hands over the bytes of KOVA.txt from its own
// folder, or of the roster a player dropped on it, where the desktop reads
// the file from the program's folder; the program has no file system.
// The sheet lives as long as the tab (TabKeeper).
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/web/PageSession.h"
#include "app/web/TabKeeper.h"
#include "console/form/FrmMData.h"
#include "console/platform/web/WebPlatform.h"

namespace {

struct Freed {
  void operator()(char* bytes) const { std::free(bytes); }
};

// The page's roster, read as the desktop reads its file; missing when the
// page has none (its folder has no KOVA.txt, or the server failed).
rk::MechDataFile PageDataFile() {
  int length = 0;
  const std::unique_ptr<char, Freed> bytes(rk_session_roster(&length));
  if (!bytes) return {};
  return {rk::DataFileStatus::Read, rk::ParseMechDataBytes(std::string_view(bytes.get(), static_cast<std::size_t>(length)))};
}

std::unique_ptr<rk::web::WebPlatform> platform;
std::unique_ptr<rk::FrmMData> form;
std::unique_ptr<rk::web::TabKeeper> keeper;

void Build() {
  // The form's controls live in the platform: the form goes first, and the
  // keeper, which listens to both, before it.
  keeper.reset();
  form.reset();
  platform.reset();
  platform = std::make_unique<rk::web::WebPlatform>();
  form = std::make_unique<rk::FrmMData>(*platform, PageDataFile);
  keeper = std::make_unique<rk::web::TabKeeper>(*form, *platform);
}

}  // namespace

// The page calls this when a player dropped a roster: a fresh start on it,
// exactly as the program starts with that file beside it. `rosterKept`: the
// tab keeps the roster for the page's next start.
extern "C" void rk_restart(int rosterKept) {
  Build();
  keeper->StartOnDropped(rosterKept != 0);
}

int main() {
  Build();
  keeper->Resume();
  return 0;
}
