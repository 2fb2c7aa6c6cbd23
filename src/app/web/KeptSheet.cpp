/*
 * Turns one sheet's record into lines of text and back. KeptSheetHeader and KeptActionLine each
 * write a piece, so a caller can grow a record action by action; KeptSheetText joins them into a
 * whole record, or writes the two-line form for a lost one. ReadKeptSheet checks the lines against
 * the same words and name table, and one bad line makes it refuse the whole text, so no partial
 * record comes back.
 */
#include "app/web/KeptSheet.h"

#include <array>
#include <charconv>

namespace rk::web {
namespace {

constexpr std::string_view kFormatLine = "rivetkeeper-sheet 1";
constexpr std::string_view kFileWord = "file ";
constexpr std::string_view kRosterWord = "roster ";
constexpr std::string_view kLostWord = "lost ";

struct LostName {
  LostPart part;
  std::string_view name;
};
// Used both to write and to read. A part missing here would be written as a bare "lost " line,
// which ReadKeptSheet refuses.
constexpr std::array kLostNames = {
    LostName{LostPart::Roster, "roster"},
    LostName{LostPart::Sheet, "sheet"},
};

// Uppercase digits are refused: Lance::Build compares digests as plain text.
bool IsDigest(std::string_view text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// An object name as the layout writes them: letters, digits and one index
// in brackets; nothing that could break a line apart.
bool IsControlName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9') && c != '(' && c != ')') return false;
  }
  return true;
}

// A whole number of plain digits, with a minus sign for a negative one.
std::optional<int> ReadArg(std::string_view text) {
  // Leaves each number one spelling, the one std::to_string writes: "007" and "-0" are refused,
  // "0" and "-1" pass.
  if (text.empty() || text == "-" || text.front() == '+') return std::nullopt;
  if (text.size() > 1 && (text[0] == '0' || (text[0] == '-' && text[1] == '0'))) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" reads as 12 with `end` short of the text's end; a number too big for int comes back as
  // an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "event control arg"
std::optional<PageAction> ReadAction(std::string_view line) {
  const std::size_t first = line.find(' ');
  const std::size_t last = line.rfind(' ');
  // For "pick cboCode 2" the spaces are at 4 and 12, so the control is the 7 characters from 5.
  // With one space or none there is no control; a third space lands in the control's name, which
  // IsControlName refuses.
  if (first == std::string_view::npos || first == last) return std::nullopt;
  const std::optional<DomEvent> event = DomEventNamed(line.substr(0, first));
  const std::string_view control = line.substr(first + 1, last - first - 1);
  const std::optional<int> arg = ReadArg(line.substr(last + 1));
  if (!event || !IsControlName(control) || !arg) return std::nullopt;
  return PageAction{std::string(control), *event, *arg};
}

}  // namespace

std::string KeptSheetHeader(std::string_view digest, bool dropped) {
  std::string header(kFormatLine);
  header += '\n';
  header += dropped ? kRosterWord : kFileWord;
  header += digest;
  header += '\n';
  return header;
}

std::string KeptActionLine(const PageAction& action) {
  return std::string(NameOf(action.event)) + ' ' + action.control + ' ' + std::to_string(action.arg) + '\n';
}

std::string KeptSheetText(const KeptSheet& kept) {
  if (kept.lost != LostPart::None) {
    std::string text(kFormatLine);
    text += '\n';
    text += kLostWord;
    for (const LostName& lost : kLostNames) {
      if (lost.part == kept.lost) text += lost.name;
    }
    text += '\n';
    return text;
  }
  std::string text = KeptSheetHeader(kept.digest, kept.dropped);
  for (const PageAction& action : kept.actions) text += KeptActionLine(action);
  return text;
}

std::optional<KeptSheet> ReadKeptSheet(std::string_view text) {
  // These views point into the caller's bytes. remove_prefix only moves the start of `text`, so
  // they stay good until the return; what is kept is copied.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() < 2 || lines[0] != kFormatLine) return std::nullopt;
  KeptSheet kept;
  const std::string_view second = lines[1];
  if (second.starts_with(kLostWord)) {
    for (const LostName& lost : kLostNames) {
      if (second.substr(kLostWord.size()) == lost.name) kept.lost = lost.part;
    }
    // An unknown name leaves `lost` at None, and a lost record has nothing after its second line.
    if (kept.lost == LostPart::None || lines.size() != 2) return std::nullopt;
    return kept;
  }
  kept.dropped = second.starts_with(kRosterWord);
  const std::string_view word = kept.dropped ? kRosterWord : kFileWord;
  if (!second.starts_with(word) || !IsDigest(second.substr(word.size()))) return std::nullopt;
  kept.digest = second.substr(word.size());
  // A record with no actions is whole: its header alone stands for a window just started.
  for (std::size_t k = 2; k < lines.size(); ++k) {
    std::optional<PageAction> action = ReadAction(lines[k]);
    if (!action) return std::nullopt;
    kept.actions.push_back(std::move(*action));
  }
  return kept;
}

std::vector<PageAction> ActionsAfterReselect(int mechIndex) {
  return {
      PageAction{"cboCode", DomEvent::Pick, mechIndex},
      PageAction{"cmdSelect", DomEvent::Click, 0},
      PageAction{"cmdSelect", DomEvent::Click, 0},
  };
}

}  // namespace rk::web
