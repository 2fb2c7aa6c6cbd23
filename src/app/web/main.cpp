// The program's start on the web page: the lance of the desktop program's
// windows, on the page's elements (Lance). KOVA.txt from the page's own
// folder, or a roster a player dropped on the page, stands in a sheet's
// program folder when the sheet starts.
#include "app/web/Lance.h"
#include "console/platform/web/DomCalls.h"

namespace {

rk::web::Lance lance;

// Each of the page's calls ends by sending the page what it made meanwhile,
// in one batch.
template <typename Work>
void Answer(Work work) {
  work();
  rk::web::dom::Flush();
}

}  // namespace

// The page's calls: the strip's tabs and add button, the key that moves
// between sheets, a roster dropped on the page, the hidden sheets built
// once the shown one is painted, and what the page's storage did.
extern "C" void rk_lance_show(int index) { Answer([&] { lance.Show(index); }); }
extern "C" void rk_lance_step(int step) { Answer([&] { lance.Step(step); }); }
extern "C" void rk_lance_add() { Answer([] { lance.Add(); }); }
extern "C" void rk_lance_open_dropped() { Answer([] { lance.OpenDropped(); }); }
extern "C" void rk_lance_settle() { Answer([] { lance.Settle(); }); }
extern "C" void rk_lance_unkept() { Answer([] { lance.GoUnkept(); }); }
extern "C" void rk_lance_roster_lost() { Answer([] { lance.LoseRoster(); }); }

int main() {
  lance.Start();
  return 0;
}
