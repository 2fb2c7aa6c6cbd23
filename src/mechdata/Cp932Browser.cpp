// Code page 932 on the web page: the browser's own Shift_JIS decoder, which
// the Encoding standard defines as Windows' code page 932. A file of
// characters only is read by it in one call; the characters one by one are
// read into a table once, on the first file with a byte that is no
// character's, which the walk then reads.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mechdata/Cp932Characters.h"

namespace {

// Fills table[lead * 256 + trail] for every two-byte character and
// table[byte] for every single byte from 0x80, 0 where there is none. Each
// candidate is decoded on a line of its own, so that an invalid one, which
// the decoder turns into U+FFFD and may follow with its trail byte, takes
// only its own line.
EM_JS(void, rk_read_cp932_table, (unsigned int* table), {
  var candidates = [];
  for (var single = 0x80; single <= 0xFF; ++single) candidates.push([single]);
  for (var lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead <= 0xDF) continue;
    for (var trail = 0x40; trail <= 0xFC; ++trail) candidates.push([lead, trail]);
  }
  var bytes = new Uint8Array(candidates.length * 3);
  var at = 0;
  for (var i = 0; i < candidates.length; ++i) {
    for (var j = 0; j < candidates[i].length; ++j) bytes[at++] = candidates[i][j];
    bytes[at++] = 0x0A;
  }
  var lines = new TextDecoder('shift_jis').decode(bytes.subarray(0, at)).split('\n');
  var base = table >> 2;
  for (var k = 0; k < candidates.length; ++k) {
    var line = lines[k];
    if (line === undefined) break;
    var code = line.codePointAt(0);
    if (line.length !== (code > 0xFFFF ? 2 : 1) || code === 0xFFFD) continue;
    var c = candidates[k];
    HEAPU32[base + (c.length === 1 ? c[0] : c[0] * 256 + c[1])] = code;
  }
});

// Decodes `length` bytes at `bytes` into UTF-8 at `utf8`, which has `room`
// bytes; the bytes written. Three a byte are room enough: a single byte
// makes a character of at most three, two bytes one of at most three.
EM_JS(int, rk_decode_shift_jis, (const char* bytes, int length, char* utf8, int room), {
  var text = new TextDecoder('shift_jis').decode(HEAPU8.subarray(bytes, bytes + length));
  return new TextEncoder().encodeInto(text, HEAPU8.subarray(utf8, utf8 + room)).written;
});

const std::vector<unsigned int>& Cp932Table() {
  static const std::vector<unsigned int> table = [] {
    std::vector<unsigned int> read(65536, 0);
    rk_read_cp932_table(read.data());
    return read;
  }();
  return table;
}

}  // namespace

namespace rk {

std::optional<char32_t> Cp932Character(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > 2) return {};
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first < 0x80) return {};
  const unsigned int index =
      bytes.size() == 1 ? first : first * 256u + static_cast<unsigned char>(bytes[1]);
  const unsigned int c = Cp932Table()[index];
  if (c == 0) return {};
  return static_cast<char32_t>(c);
}

std::optional<Text> Cp932Characters(std::string_view bytes) {
  std::string utf8(3 * bytes.size(), '\0');
  utf8.resize(static_cast<std::size_t>(rk_decode_shift_jis(bytes.data(), static_cast<int>(bytes.size()),
                                                           utf8.data(), static_cast<int>(utf8.size()))));
  Text text = FromUtf8(utf8);
  // The decoder marks each byte that is no character's with U+FFFD, taking
  // an invalid trail byte with its lead unless it is ASCII, and reads 0x80
  // as U+0080: the code page has neither, so neither is any character's,
  // and the walk reads such a file byte by byte.
  if (std::any_of(text.begin(), text.end(), [](char32_t c) { return c == U'\uFFFD' || c == U'\u0080'; })) {
    return {};
  }
  return text;
}

}  // namespace rk
