/*
 * Collects spoken changes in pending_ until the platform ends the action, then hands them over as
 * one text. LinePlace stands apart and only fills in the list position pattern.
 */
#include "console/platform/Speech.h"

#include <string>

#include "console/platform/Controls.h"

namespace rk {
namespace {

constexpr bool IsLineBreak(char32_t c) { return c == U'\r' || c == U'\n'; }

}  // namespace

Text HeardText(TextView text) {
  Text heard;
  heard.reserve(text.size());
  bool broken = false;  // a run of breaks since the last character kept
  for (const char32_t c : text) {
    if (IsLineBreak(c)) {
      broken = true;
      continue;
    }
    // The space waits for a next character, so breaks at either end leave none: CR LF, A, CR LF,
    // CR LF, B, LF gives "A B".
    if (broken && !heard.empty()) heard += U' ';
    broken = false;
    heard += c;
  }
  return heard;
}

Text LinePlace(int count, int line) {
  const Text values[] = {FromUtf8(std::to_string(count)), FromUtf8(std::to_string(line))};
  const TextView pattern = kLinePlacePattern;
  Text place;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == U'%' && i + 1 < pattern.size() && (pattern[i + 1] == U'1' || pattern[i + 1] == U'2')) {
      // '1' picks values[0], the count, and '2' the line; any other % is copied as it stands.
      place += values[pattern[i + 1] - U'1'];
      ++i;
    } else {
      place += pattern[i];
    }
  }
  return place;
}

bool Speech::WindowShown() const { return window_ && window_->Shown(); }

void Speech::Say(TextView text) {
  if (!Listening()) return;
  const Text heard = HeardText(text);
  if (heard.empty()) return;
  const bool first = pending_.empty();
  if (!first) pending_ += U' ';
  pending_ += heard;
  if (first) Began();
}

void Speech::EndOfAction() {
  if (pending_.empty()) return;
  Text finished;
  // Emptied before delivery, so a Say() made during Deliver starts a new text.
  finished.swap(pending_);
  Deliver(finished);
}

}  // namespace rk
