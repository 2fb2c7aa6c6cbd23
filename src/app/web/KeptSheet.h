#pragma once
// What the page keeps of one sheet of the lance, as one text: the data file
// it was played on, by the SHA-256 of its bytes ("file" for the page's own
// KOVA.txt, "roster" for one the player dropped on the page, which the page
// keeps by that digest), and the player's actions since that file was read,
// in order, one a line. Played again on the same file, the actions rebuild
// the same window. Or, in place of all that, what could not be kept, for
// the next start to say so.
//
//   rivetkeeper-sheet 1
//   file 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08
//   pick cboCode 2
//   click cmdSelect 0
//   activate lstBody(1) 0
//
//   rivetkeeper-sheet 1
//   lost roster

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform/web/PageAction.h"

namespace rk::web {

// What did not fit in the page's storage.
enum class LostPart {
  None,
  Roster,  // the roster the player dropped on the page
  Sheet,   // the sheet's own record
};

struct KeptSheet {
  LostPart lost = LostPart::None;
  std::string digest;  // 64 lowercase hexadecimal digits, unless lost
  std::vector<PageAction> actions;
  bool dropped = false;  // played on a roster dropped on the page

  bool operator==(const KeptSheet&) const = default;
};

// The text's lines before the actions, for a sheet played on the file of
// `digest`, the page's own or one `dropped` on it.
std::string KeptSheetHeader(std::string_view digest, bool dropped = false);
// One action's line, with its line break.
std::string KeptActionLine(const PageAction& action);
std::string KeptSheetText(const KeptSheet& kept);
// The text as KeptSheetText wrote it; nothing for any other text.
std::optional<KeptSheet> ReadKeptSheet(std::string_view text);

// What "再選択" leaves of a game, as actions: the mech at `mechIndex`
// chosen, locked and unlocked again. The unlocked blank sheet is all that
// is left of the game, but for the text colour the first lock gave the
// selectors and number fields, which the lock and unlock give again.
std::vector<PageAction> ActionsAfterReselect(int mechIndex);

}  // namespace rk::web
