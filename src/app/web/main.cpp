// The program's start on the web page: the desktop program's window, on the
// page's elements. KOVA.txt from the page's own folder, or the roster a
// player dropped on the page, stands in the program folder when it starts.
// The sheet lives as long as the tab (TabKeeper).
#include <memory>

#include "app/web/TabKeeper.h"
#include "console/form/FrmMData.h"
#include "console/platform/web/WebPlatform.h"

namespace {

constexpr const char* kProgramFolder = "/program";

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
  form = std::make_unique<rk::FrmMData>(*platform, kProgramFolder);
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
