// The program's start on the web page: the lance of the desktop program's
// windows, on the page's elements (Lance). KOVA.txt from the page's own
// folder, or a roster a player dropped on the page, stands in a sheet's
// program folder when the sheet starts.
#include "app/web/Lance.h"

namespace {

rk::web::Lance lance;

}  // namespace

// The page's calls: the strip's tabs and add button, the key that moves
// between sheets, a roster dropped on the page, the hidden sheets built
// once the shown one is painted, and what the page's storage did.
extern "C" void rk_lance_show(int index) { lance.Show(index); }
extern "C" void rk_lance_step(int step) { lance.Step(step); }
extern "C" void rk_lance_add() { lance.Add(); }
extern "C" void rk_lance_open_dropped() { lance.OpenDropped(); }
extern "C" void rk_lance_settle() { lance.Settle(); }
extern "C" void rk_lance_unkept() { lance.GoUnkept(); }
extern "C" void rk_lance_roster_lost() { lance.LoseRoster(); }

int main() {
  lance.Start();
  return 0;
}
