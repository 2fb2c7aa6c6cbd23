#pragma once
// What must hold after the data file's bytes, any bytes, have been loaded:
// the lists mirror the table line for line and stand at 0 (or hold nothing
// and stand nowhere), nothing is written past the table's 201 entries, every
// stored record reads back the same from the line it would make, and the one
// message box stays short however long or broken the file is. The data-file
// fuzzer and the hostile-file tests share this one checker.

#include <string>
#include <string_view>

namespace rk::test {

// Loads `bytes` as the content of KOVA.txt (everything after the file was
// read) and checks the result. Empty when all holds, else what broke.
std::string BrokenLoadInvariant(std::string_view bytes);

}  // namespace rk::test
