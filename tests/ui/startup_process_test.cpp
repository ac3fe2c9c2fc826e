// Runs the real executable and watches it from outside: its start-up steps,
// its exit status, and what it reports.
#include <gtest/gtest.h>
#include <gdk/gdk.h>
#include <gtkmm/clipboard.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/files_support.h"
#include "xkit.h"

namespace {

struct ProgramRun {
  pid_t pid = -1;
  std::string stderr_path;
};

// Starts the program (QUILL_EXECUTABLE, or QUILL_TEST_HOOKS_EXECUTABLE where
// the environment sets its hooks); in `folder` when given, and with its
// address space limited to `address_limit` bytes when that is not 0.
ProgramRun Start(const char* executable, const std::vector<std::string>& environment,
                 const std::string& folder = "", rlim_t address_limit = 0) {
  ProgramRun run;
  run.stderr_path = std::string(QUILL_BINARY_DIR) + "/startup-test-" +
                    std::to_string(::getpid()) + ".err";
  run.pid = ::fork();
  if (run.pid == 0) {
    std::freopen(run.stderr_path.c_str(), "w", stderr);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) std::_Exit(126);
    if (address_limit != 0) {
      const rlimit limit{address_limit, address_limit};
      ::setrlimit(RLIMIT_AS, &limit);
    }
    for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    ::execl(executable, executable, "--some-argument", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  return run;
}

// The exit status, or -1 when the process did not end in time (it is killed).
int Wait(const ProgramRun& run, int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(run.pid, &status, WNOHANG) == run.pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(run.pid, SIGKILL);
  ::waitpid(run.pid, &status, 0);
  return -1;
}

// A memory figure of a running process ("VmRSS", "VmHWM"), in kB.
long MemoryKb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// Whether the child runs `program` yet: until its exec it is a copy of this
// test process, with this process's memory.
bool Runs(pid_t pid, const std::string& program) {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
  return !error && std::filesystem::equivalent(exe, program, error);
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Steps(const std::vector<std::string>& lines) {
  std::vector<std::string> steps;
  for (const std::string& line : lines) {
    if (line.rfind("startup: ", 0) == 0) steps.push_back(line.substr(9));
  }
  return steps;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += s + "\n";
  return out;
}

}  // namespace

TEST(StartupProcess, RunsItsStepsInOrderAndQuitsWithZeroOnControlQ) {
  ProgramRun run = Start(QUILL_TEST_HOOKS_EXECUTABLE, {"QUILLMERE_STARTUP_TRACE=1"});
  const unsigned long window = xkit::FindWindow("Quillmere", run.pid, 10000);
  ASSERT_NE(window, 0u) << "the main window did not appear";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  xkit::Focus(window);
  xkit::Key("q", true);
  EXPECT_EQ(Wait(run, 10000), 0);
  const std::vector<std::string> expected = {
      "RuntimeInit", "RuntimePerformInitializers", "initializer App", "initializer winMain",
      "initializer MainMenuBar slot", "initializer MainMenuBar", "initializer winLicense",
      "initializer winAbout", "initializer pAllFileTypes", "initializer pAudioLoad",
      "initializer pLyrics", "initializer pSubtitles", "initializer pTextLyrics", "_Main",
      "_RuntimeSetExceptionHelper", "_RuntimeDeclareFrameworkVersion", "_EarlyStartup",
      "_SetSupportsHiDPI", "_EnableDarkModeSupport", "_RuntimeInitExternalClasses",
      "_InitPluginEntrypoints", "_InitFileTypes", "_NewAppInstance",
      "_ApplicationAddMenuHandlers", "_NormalizeLinuxControlSizes",
      "_RunFrameworkInitialization", "_LateStartup", "_MakeDefaultView", "_RuntimeRun",
      "RuntimePerformFinalizers", "RuntimeExit"};
  EXPECT_EQ(Joined(Steps(Lines(run.stderr_path))), Joined(expected));
  std::remove(run.stderr_path.c_str());
}

// The program itself reads no environment: the test build's hooks set there
// neither trace nor fail it.
TEST(StartupProcess, ClosingTheWindowEndsTheProgramWithZero) {
  ProgramRun run = Start(QUILL_EXECUTABLE, {"QUILLMERE_STARTUP_TRACE=1",
                                            "QUILLMERE_TEST_FAIL_FILETYPE=Lyrics/lrc",
                                            "QUILLMERE_TEST_FAIL_REPORT=1"});
  const unsigned long window = xkit::FindWindow("Quillmere", run.pid, 10000);
  ASSERT_NE(window, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  xkit::RequestClose(window);
  EXPECT_EQ(Wait(run, 10000), 0);
  EXPECT_EQ(Joined(Lines(run.stderr_path)), "");
  std::remove(run.stderr_path.c_str());
}

// The program checks the Edit menu's entries on every key press, Paste
// among them. While this process owns the clipboard it answers nobody (it
// only sleeps below), as a hung program would: keys must not wait on it.
TEST(StartupProcess, KeysDoNotWaitForAClipboardOwnerThatDoesNotAnswer) {
  Gtk::Clipboard::get()->set_text("held by a program that does not answer");
  gdk_display_flush(gdk_display_get_default());
  ProgramRun run = Start(QUILL_EXECUTABLE, {});
  const unsigned long window = xkit::FindWindow("Quillmere", run.pid, 10000);
  ASSERT_NE(window, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (const char* letter : {"a", "b", "q"}) {
    xkit::Focus(window);
    xkit::Key(letter, true);
  }
  EXPECT_EQ(Wait(run, 5000), 0);
  std::remove(run.stderr_path.c_str());
}

TEST(StartupProcess, AFailingEarlyStepIsReportedOnceAndEndsWithoutAWindow) {
  ProgramRun run = Start(QUILL_TEST_HOOKS_EXECUTABLE,
                         {"QUILLMERE_STARTUP_TRACE=1", "QUILLMERE_TEST_FAIL_FILETYPE=Lyrics/lrc"});
  const int status = Wait(run, 10000);
  EXPECT_NE(status, 0);
  EXPECT_NE(status, -1) << "the program hung";
  const auto lines = Lines(run.stderr_path);
  const auto steps = Steps(lines);
  const std::vector<std::string> tail = {"_InitFileTypes", "_UnhandledException",
                                         "RuntimePerformFinalizers", "RuntimeExit"};
  ASSERT_GE(steps.size(), tail.size());
  EXPECT_EQ(Joined(std::vector<std::string>(steps.end() - 4, steps.end())), Joined(tail));
  for (const char* skipped : {"_NewAppInstance", "_RunFrameworkInitialization", "_LateStartup",
                              "_RuntimeRun"}) {
    EXPECT_EQ(std::count(steps.begin(), steps.end(), skipped), 0) << skipped;
  }
  int reports = 0;
  for (const std::string& line : lines) {
    if (line.find("Lyrics/lrc cannot be registered") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(xkit::FindWindow("Quillmere", run.pid, 200), 0u);
  std::remove(run.stderr_path.c_str());
}

// A failure while an uncaught failure is being reported does not escape
// either: the finalisers run and the status says the start failed.
TEST(StartupProcess, AFailingReportStillEndsThroughTheFinalizers) {
  ProgramRun run = Start(QUILL_TEST_HOOKS_EXECUTABLE,
                         {"QUILLMERE_STARTUP_TRACE=1", "QUILLMERE_TEST_FAIL_FILETYPE=Lyrics/lrc",
                          "QUILLMERE_TEST_FAIL_REPORT=1"});
  EXPECT_EQ(Wait(run, 10000), 1) << "128 + n is the signal n; -1 a hang";
  const auto lines = Lines(run.stderr_path);
  const auto steps = Steps(lines);
  const std::vector<std::string> tail = {"_InitFileTypes", "_UnhandledException",
                                         "RuntimePerformFinalizers", "RuntimeExit"};
  ASSERT_GE(steps.size(), tail.size()) << Joined(lines);
  EXPECT_EQ(Joined(std::vector<std::string>(steps.end() - 4, steps.end())), Joined(tail));
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Quillmere: An exception was not handled, and reporting it failed."),
            1)
      << Joined(lines);
  EXPECT_EQ(xkit::FindWindow("Quillmere", run.pid, 200), 0u);
  std::remove(run.stderr_path.c_str());
}

// A settings file of 16 GB (holes, after a first line) costs the opening
// nothing: the window opens under an address-space limit of 2 GB with no
// report, and the program holds no more memory than usual (about 40 MB,
// 90 MB with the sanitizers).
TEST(StartupProcess, AHugeSparseSettingsFileOpensTheWindowInLittleMemory) {
  files_test::TempDir dir;
  files_test::WriteBytes(dir / "Settings.txt", "Sparse Artist\n");
  ASSERT_EQ(::truncate((dir / "Settings.txt").c_str(), 16LL << 30), 0) << std::strerror(errno);
#if defined(__SANITIZE_ADDRESS__)
  const rlim_t limit = 0;  // the sanitizer's shadow memory needs far more address space
#else
  const rlim_t limit = 2ull << 30;
#endif
  ProgramRun run = Start(QUILL_EXECUTABLE, {}, dir.Path(), limit);
  unsigned long window = 0;
  long most_seen_kb = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (window == 0 && std::chrono::steady_clock::now() < end) {
    if (!Runs(run.pid, QUILL_EXECUTABLE)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    most_seen_kb = std::max(most_seen_kb, MemoryKb(run.pid, "VmRSS"));
    if (most_seen_kb > (1l << 20)) break;  // past 1 GB: stop it before it takes the machine's
    window = xkit::FindWindow("Quillmere", run.pid, 100);
  }
  EXPECT_NE(window, 0u) << "no main window; it held " << most_seen_kb << " kB";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The most it held up to here; the sanitizers' leak check at the exit
  // takes far more of its own.
  const long peak_kb = MemoryKb(run.pid, "VmHWM");
  if (window != 0) xkit::RequestClose(window);
  EXPECT_EQ(Wait(run, 10000), 0) << Joined(Lines(run.stderr_path));
  EXPECT_GT(peak_kb, 0);
  EXPECT_LT(peak_kb, 256l << 10) << "kB at most";
  std::printf("peak resident memory with a 16 GB settings file: %ld kB\n", peak_kb);
  for (const std::string& line : Lines(run.stderr_path)) {
    EXPECT_EQ(line.find("not handled"), std::string::npos) << line;
  }
  std::remove(run.stderr_path.c_str());
}
