// The program's start on the web page: the desktop program's window, on the
// page's elements. KOVA.txt from the page's own folder, or the roster a
// player dropped on the page, stands in the program folder when it starts.
#include <emscripten.h>

#include <memory>

#include "console/form/FrmMData.h"
#include "console/platform/web/WebPlatform.h"

namespace {

constexpr const char* kProgramFolder = "/program";

std::unique_ptr<rk::web::WebPlatform> platform;
std::unique_ptr<rk::FrmMData> form;

void Start() {
  // The form's controls live in the platform: the form goes first.
  form.reset();
  platform.reset();
  platform = std::make_unique<rk::web::WebPlatform>();
  form = std::make_unique<rk::FrmMData>(*platform, kProgramFolder);
  form->Show();
}

}  // namespace

// The page calls this when a player dropped a roster: a fresh start on it,
// exactly as the program starts with that file beside it.
extern "C" EMSCRIPTEN_KEEPALIVE void rk_restart() { Start(); }

int main() {
  Start();
  return 0;
}
