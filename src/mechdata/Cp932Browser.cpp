// Code page 932 on the web page: the browser's own Shift_JIS decoder, which
// the Encoding standard defines as Windows' code page 932. Its characters are
// read into a table once, on the first file that needs them.
#include <emscripten.h>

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

}  // namespace rk
