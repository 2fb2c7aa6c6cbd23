#pragma once
// Root may read a file of mode 000, so what an ordinary user meets at such a
// file is staged where it cannot be read, and the staged work hands back a
// report as text for the test to compare.

#include <functional>
#include <optional>
#include <string>

namespace rk::test {

// The web build's core tests run under node, which starts no processes.
#ifdef __EMSCRIPTEN__
inline constexpr bool kCanStartProcesses = false;
#else
inline constexpr bool kCanStartProcesses = true;
#endif

struct StagedReport {
  std::optional<std::string> text;  // what the work returned; nullopt when it could not be staged
  std::string why;                  // why it could not
};

// Runs `work` where a file of mode 000 cannot be read: in this process when
// it cannot read one already, else in a child process that gives up root
// (for user and group nobody) first. The files the work reads must lie in
// folders that user may search.
StagedReport ReportAsOrdinaryUser(const std::function<std::string()>& work);

}  // namespace rk::test
