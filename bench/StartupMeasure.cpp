// Start-up of the program against the floor window: both are started in
// turns, offscreen, and measured from outside until they sit idle in their
// event loops with the window shown. Then each is killed, so none of its own
// shutdown runs, and its resource usage is read from wait4: CPU time of all
// its threads and its peak resident memory. (The kernel's freeing of its
// memory at the kill is in that CPU time, about 2 ms for either program.)
//
//   startup_bench [runs]      default 11 runs of each
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Usage {
  double cpuSeconds = 0;  // user + system, all threads
  double peakMiB = 0;     // ru_maxrss
  bool idle = false;      // reached idle before the time limit
};

// Field 3 (state) and fields 14, 15 (utime, stime in clock ticks) of
// /proc/<pid>/stat; the thread group's times, all threads together.
bool ReadStat(pid_t pid, char& state, long long& ticks) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return false;
  const auto close = line.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) return false;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  rest >> state;
  for (int k = 4; k <= 13; ++k) rest >> field;
  long long utime = 0, stime = 0;
  rest >> utime >> stime;
  ticks = utime + stime;
  return static_cast<bool>(rest);
}

// Idle: sleeping, and no CPU tick gained for a while. Qt shows the window and
// paints it before its event loop first waits, so idle means shown.
Usage Measure(const char* path) {
  using namespace std::chrono;
  const pid_t pid = fork();
  if (pid == 0) {
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  Usage usage;
  const auto quiet = milliseconds(400);
  const auto deadline = steady_clock::now() + seconds(30);
  long long lastTicks = -1;
  auto since = steady_clock::now();
  while (steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(5));
    char state = '?';
    long long ticks = 0;
    if (!ReadStat(pid, state, ticks) || state == 'Z') break;  // it ended on its own
    if (ticks != lastTicks || state != 'S') {
      lastTicks = ticks;
      since = steady_clock::now();
    } else if (steady_clock::now() - since >= quiet) {
      usage.idle = true;
      break;
    }
  }
  kill(pid, SIGKILL);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  usage.cpuSeconds = ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  usage.peakMiB = ru.ru_maxrss / 1024.0;
  return usage;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  // Without its data file the program would sit idle behind the missing-file
  // message instead, which is not the start-up measured here.
  const std::string program = RK_PROGRAM;
  const std::string roster = program.substr(0, program.rfind('/') + 1) + "KOVA.txt";
  if (access(roster.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "%s is missing\n", roster.c_str());
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt wants a private runtime folder and complains on every start without one.
  char runtime[] = "/tmp/rk-startup-XXXXXX";
  const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
  if (ownRuntime) setenv("XDG_RUNTIME_DIR", runtime, 1);

  std::vector<double> programCpu, floorCpu, programPeak, floorPeak;
  for (int k = 0; k < runs; ++k) {
    // In turns, so that a change in the machine's load falls on both alike.
    for (const bool program : {k % 2 == 0, k % 2 != 0}) {
      const Usage u = Measure(program ? RK_PROGRAM : RK_FLOOR);
      if (!u.idle) {
        std::fprintf(stderr, "%s did not come to rest\n", program ? RK_PROGRAM : RK_FLOOR);
        return 1;
      }
      (program ? programCpu : floorCpu).push_back(u.cpuSeconds);
      (program ? programPeak : floorPeak).push_back(u.peakMiB);
    }
  }

  const double cpuRatio = Median(programCpu) / Median(floorCpu);
  const double peakRatio = Median(programPeak) / Median(floorPeak);
  std::printf("start-up until shown and idle, offscreen, median of %d runs each\n", runs);
  std::printf("%-24s %12s %14s\n", "", "CPU ms", "peak RSS MiB");
  std::printf("%-24s %12.1f %14.1f\n", "stompfield-rivetkeeper", Median(programCpu) * 1e3, Median(programPeak));
  std::printf("%-24s %12.1f %14.1f\n", "startup-floor", Median(floorCpu) * 1e3, Median(floorPeak));
  std::printf("%-24s %12.2f %14.2f\n", "ratio", cpuRatio, peakRatio);
  // At most a fifth more CPU and a tenth more memory than the floor.
  constexpr double kCpuTarget = 1.2;
  constexpr double kPeakTarget = 1.1;
  std::printf("%-24s %12.2f %14.2f\n", "target", kCpuTarget, kPeakTarget);
  const bool met = cpuRatio <= kCpuTarget && peakRatio <= kPeakTarget;
  std::printf("%s\n", met ? "targets met" : "target MISSED");
  if (ownRuntime) rmdir(runtime);
  return met ? 0 : 2;
}
