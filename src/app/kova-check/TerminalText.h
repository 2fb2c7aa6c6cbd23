#pragma once
// Text for the terminal, in the encoding its locale names.

#include <cstdio>
#include <string>

#include <iconv.h>

namespace rk {

class TerminalText {
 public:
  // `codeset` is the terminal's encoding as the locale names it
  // (nl_langinfo(CODESET) after setlocale(LC_ALL, "")). UTF-8 is written as it
  // is. Plain ASCII, the codeset when no locale is set at all, could show none
  // of the Japanese, so it gets UTF-8 too, as does an encoding iconv does not
  // know.
  explicit TerminalText(const char* codeset);
  ~TerminalText();
  TerminalText(const TerminalText&) = delete;
  TerminalText& operator=(const TerminalText&) = delete;

  // `utf8` in the terminal's encoding; a character the encoding lacks
  // becomes "?".
  std::string Convert(const std::string& utf8);

  // Writes `utf8` to `stream` as it is, or with a line end after it.
  void Write(std::FILE* stream, const std::string& utf8);
  void WriteLine(std::FILE* stream, const std::string& utf8);

 private:
  iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

}  // namespace rk
