#include "app/kova-check/TerminalText.h"

#include <strings.h>

#include <cerrno>
#include <initializer_list>

namespace rk {
namespace {

bool Named(const char* codeset, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (strcasecmp(codeset, name) == 0) return true;
  }
  return false;
}

// Bytes of the character that starts at `text`: its first byte and the
// continuation bytes after it, so a stray byte is one character of its own.
std::size_t CharacterLength(const char* text, std::size_t left) {
  std::size_t length = 1;
  while (length < left && length < 4 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

}  // namespace

TerminalText::TerminalText(const char* codeset) {
  if (!codeset || !*codeset) return;
  if (Named(codeset, {"UTF-8", "UTF8", "ANSI_X3.4-1968", "ASCII", "US-ASCII"})) return;
  cd_ = iconv_open(codeset, "UTF-8");
}

TerminalText::~TerminalText() {
  if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
}

std::string TerminalText::Convert(const std::string& utf8) {
  if (cd_ == reinterpret_cast<iconv_t>(-1)) return utf8;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A character the encoding cannot show, or a broken sequence: mark it
    // and go on with the next character.
    const std::size_t skip = CharacterLength(in, inLeft);
    in += skip;
    inLeft -= skip;
    out += '?';
  }
  char* outPtr = buffer;
  std::size_t outLeft = sizeof buffer;
  iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);  // closes any shift state
  out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
  return out;
}

void TerminalText::Write(std::FILE* stream, const std::string& utf8) {
  const std::string text = Convert(utf8);
  std::fwrite(text.data(), 1, text.size(), stream);
}

void TerminalText::WriteLine(std::FILE* stream, const std::string& utf8) { Write(stream, utf8 + "\n"); }

}  // namespace rk
