#pragma once
// The one message box the loader shows about the data file. The texts:
//  - no file: "メックデータファイルが存在しません。"
//  - a file that will not open, or not read to its end: a sentence saying so;
//    no mech is loaded;
//  - a file without a single line: "メックデータファイルにメックが 1 機もありません。";
//  - bad lines: a heading (that they were skipped, or, when no line was good,
//    that no mech could be read), then one line per bad line, such as
//    "3 行目：「メック重量」が空です。", at most ten, then "ほか N 行".

#include "console/platform/Text.h"
#include "mechdata/MechDataFile.h"

namespace rk {

extern const char32_t kMissingDataFileMessage[];

// Empty when the whole file was read and every line is good.
Text DataFileMessage(const MechDataFile& file);

}  // namespace rk
