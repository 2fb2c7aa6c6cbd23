/*
 * Runs the given work where files of mode 000 cannot be read. A probe decides the way: if this
 * process is already refused such a file, the work runs directly; otherwise a forked child gives
 * up root, does the work and sends its report back through a pipe.
 */
#include "support/OrdinaryUser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "support/ScratchFolder.h"

#ifndef __EMSCRIPTEN__
#include <grp.h>
#include <sys/wait.h>
#endif

namespace rk::test {
namespace {

// Whether this process may open a file of mode 000 for reading.
bool OpensUnreadableFiles() {
  ScratchFolder folder;
  folder.WriteKova("x");
  // If the mode cannot be set, the probe proves nothing, and the answer is the one that leads to
  // the child process.
  if (::chmod(folder.KovaPath().c_str(), 0) != 0) return true;
  std::FILE* probe = std::fopen(folder.KovaPath().c_str(), "rb");
  if (probe) std::fclose(probe);
  return probe != nullptr;
}

#ifndef __EMSCRIPTEN__
constexpr uid_t kNobody = 65534;
// Exit status of a child that could not change user, apart from 1 for a failed write and 0 for a
// report fully sent.
constexpr int kStayedRoot = 3;

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

StagedReport ReportFromChild(const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return {std::nullopt, Errno("pipe")};
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return {std::nullopt, Errno("fork")};
  }
  if (child == 0) {
    ::close(fds[0]);
    // The groups go first, because after setuid the process no longer has the right to change
    // them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(kStayedRoot);
    std::string report;
    try {
      report = work();
    } catch (const std::exception& e) {
      // The exception's text becomes the report, and the child still ends with status 0.
      report = std::string("the staged work threw: ") + e.what();
    }
    // One write may take only part of the report, so the loop goes on from where it stopped.
    for (std::size_t at = 0; at < report.size();) {
      const ssize_t n = ::write(fds[1], report.data() + at, report.size() - at);
      if (n <= 0) ::_exit(1);
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[4096];
  // Reading comes before waitpid, since a child with more to say than the pipe holds would
  // otherwise block forever. A read of 0 means every write end is closed, this process's own
  // included.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {text, {}};
  if (WIFEXITED(status) && WEXITSTATUS(status) == kStayedRoot) {
    return {std::nullopt, "the child process could not give up root for user and group 65534"};
  }
  if (WIFSIGNALED(status)) return {std::nullopt, "the staged work died of signal " + std::to_string(WTERMSIG(status))};
  return {std::nullopt, "the staged work ended with status " + std::to_string(WEXITSTATUS(status))};
}
#endif

}  // namespace

StagedReport ReportAsOrdinaryUser(const std::function<std::string()>& work) {
  if (!OpensUnreadableFiles()) return {work(), {}};
#ifdef __EMSCRIPTEN__
  return {std::nullopt, "this process reads files of mode 000, and the web build has no processes to stage another user in"};
#else
  return ReportFromChild(work);
#endif
}

}  // namespace rk::test
