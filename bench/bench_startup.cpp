// Start-up under Xvfb: from the process start to the main window's first
// frame, and resident memory 2 s after start, for the program and for a bare
// gtkmm window of the same size, timed in the same run. Random interleaving
// (on by default here) alternates the two, so drift in the machine's load
// falls on both alike.
//
// GDK on X11 loads the GL driver when it opens the display, to choose its
// visuals, and keeps the choice in the root window's GDK_VISUALS property so
// that later programs skip it. On a desktop the property outlives every
// program; Xvfb drops it whenever its last client leaves. This benchmark
// holds a connection of its own and times both cases: `gl_probe:0` with the
// choice kept (as on a desktop), `gl_probe:1` with it removed before each
// start (as on a server no other client holds).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/statistics.h"

extern char** environ;

namespace {

std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string g_dir;
Display* g_display = nullptr;

bool VisualsKept() {
  const Atom atom = XInternAtom(g_display, "GDK_VISUALS", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const bool kept = XGetWindowProperty(g_display, DefaultRootWindow(g_display), atom, 0, 2, False,
                                       XA_INTEGER, &type, &format, &items, &after,
                                       &data) == Success &&
                    type == XA_INTEGER && items == 2;
  if (data != nullptr) XFree(data);
  return kept;
}

void ForgetVisuals() {
  XDeleteProperty(g_display, DefaultRootWindow(g_display),
                  XInternAtom(g_display, "GDK_VISUALS", False));
  XSync(g_display, False);
}

struct Run {
  double first_frame_ms = -1;
  double rss_kb = -1;
  std::string error;
};

long ReadRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

Run StartOnce(const std::string& executable, const std::string& name, int number) {
  Run run;
  const std::string frame_file = g_dir + "/" + name + "-" + std::to_string(number) + ".frame";
  const std::string log_file = g_dir + "/" + name + ".log";
  std::remove(frame_file.c_str());

  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("GTK_MODULES=", 0) == 0 || entry.rfind("QUILL_FIRST_FRAME_FILE=", 0) == 0) {
      continue;
    }
    env_text.push_back(entry);
  }
  env_text.push_back(std::string("GTK_MODULES=") + QUILL_FIRST_FRAME_MODULE);
  env_text.push_back("QUILL_FIRST_FRAME_FILE=" + frame_file);
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  std::string program = executable;
  char* argv[] = {program.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_file.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const std::int64_t start = NowNs();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    run.error = "cannot start " + executable;
    return run;
  }

  // The first frame, within 10 s.
  while (NowNs() - start < 10'000'000'000LL) {
    std::ifstream in(frame_file);
    long long at = 0;
    if (in >> at) {
      run.first_frame_ms = static_cast<double>(at - start) / 1e6;
      break;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.error = name + " exited before its first frame (see " + log_file + ")";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (run.first_frame_ms < 0) run.error = name + " showed no frame within 10 s";

  const std::int64_t two_seconds = start + 2'000'000'000LL;
  if (NowNs() < two_seconds) std::this_thread::sleep_for(std::chrono::nanoseconds(two_seconds - NowNs()));
  run.rss_kb = static_cast<double>(ReadRssKb(pid));

  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) != pid; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (i == 199) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
  }
  return run;
}

std::map<std::string, std::vector<Run>> g_runs;

void BM_StartUp(benchmark::State& state) {
  const bool program = state.range(0) == 1;
  const bool probe = state.range(1) == 1;
  const std::string name = std::string(program ? "quillmere" : "bare") + (probe ? "-probe" : "");
  for (auto _ : state) {
    if (probe) {
      ForgetVisuals();
    } else if (!VisualsKept()) {
      // One start, not timed, for GDK to store its choice.
      const Run warm = StartOnce(QUILL_BARE_EXECUTABLE, "warm-up", 0);
      if (!warm.error.empty() || !VisualsKept()) {
        state.SkipWithError("GDK kept no visuals on the root window");
        return;
      }
    }
    const Run run = StartOnce(program ? QUILL_EXECUTABLE : QUILL_BARE_EXECUTABLE, name,
                              static_cast<int>(g_runs[name].size()));
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      return;
    }
    state.SetIterationTime(run.first_frame_ms / 1000.0);
    state.counters["rss_kb"] = run.rss_kb;
    g_runs[name].push_back(run);
  }
}
BENCHMARK(BM_StartUp)
    ->ArgNames({"program", "gl_probe"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Apply([](benchmark::internal::Benchmark* b) { bench::ManualStatistics(b, 15); });

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void PrintRatios(const std::string& suffix, const char* condition) {
  const auto& bare = g_runs["bare" + suffix];
  const auto& program = g_runs["quillmere" + suffix];
  if (bare.empty() || program.empty()) return;
  auto column = [](const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> v;
    for (const Run& r : runs) v.push_back(r.*field);
    return v;
  };
  const double bare_frame = Median(column(bare, &Run::first_frame_ms));
  const double program_frame = Median(column(program, &Run::first_frame_ms));
  const double bare_rss = Median(column(bare, &Run::rss_kb));
  const double program_rss = Median(column(program, &Run::rss_kb));
  std::printf("\n%s\n", condition);
  std::printf("first frame, median: quillmere %.1f ms, bare %.1f ms, ratio %.3f (limit 1.3)\n",
              program_frame, bare_frame, program_frame / bare_frame);
  std::printf("VmRSS at 2 s, median: quillmere %.0f kB, bare %.0f kB, ratio %.3f (limit 1.15)\n",
              program_rss, bare_rss, program_rss / bare_rss);
}

}  // namespace

int main(int argc, char** argv) {
  // Interleave the program's and the bare window's starts unless told otherwise.
  std::vector<char*> args(argv, argv + argc);
  bool interleaving_given = false;
  for (char* a : args) {
    if (std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0) {
      interleaving_given = true;
    }
  }
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  if (!interleaving_given) args.push_back(interleave.data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  // Its logs and frame files stay for the reader, under TMPDIR, not in /tmp
  // for everyone.
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                        "/quill-startup-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "cannot make %s\n", pattern.c_str());
    return 1;
  }
  g_dir = pattern;
  std::printf("logs and frame files go to %s\n", g_dir.c_str());
  g_display = XOpenDisplay(nullptr);
  if (g_display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios("", "GDK's visuals kept on the root window (gl_probe:0), as on a desktop:");
  PrintRatios("-probe", "GDK's visuals removed before each start (gl_probe:1), GL loaded each time:");
  XCloseDisplay(g_display);
  std::printf("logs and frame files in %s\n", g_dir.c_str());
  return 0;
}
