#include "console/platform/Speech.h"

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
    if (broken && !heard.empty()) heard += U' ';
    broken = false;
    heard += c;
  }
  return heard;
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
  finished.swap(pending_);
  Deliver(finished);
}

}  // namespace rk
