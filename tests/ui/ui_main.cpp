#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "program_fixture.h"
#include "tests/common/private_folders.h"
#include "tests/common/private_mounts.h"
#include "toolkit/runtime.h"
#include "ui_support.h"
#include "xkit.h"

namespace {

// A test that waits for a dialog nobody answers would hang the whole run:
// each test gets a time limit, after which the process ends with its name.
class Watchdog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& info) override {
    std::snprintf(current_, sizeof current_, "%s.%s", info.test_suite_name(), info.name());
    ::alarm(Limit());
  }
  void OnTestEnd(const testing::TestInfo&) override { ::alarm(0); }

  static void OnAlarm(int) {
    const char lead[] = "\nTest timed out: ";
    (void)!::write(2, lead, sizeof lead - 1);
    (void)!::write(2, current_, std::strlen(current_));
    (void)!::write(2, "\n", 1);
    private_folders::RemoveFromSignalHandler();
    std::_Exit(3);
  }

 private:
  static unsigned Limit() {
    const char* value = std::getenv("QUILL_TEST_TIMEOUT");
    return value != nullptr ? static_cast<unsigned>(std::atoi(value)) : 240u;
  }
  static inline char current_[512] = {};
};

// Each test starts with the pointer in the screen's corner, wherever the
// test before it left it: what a window shows does not depend on the order.
class PointerParked : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { xkit::ParkPointer(); }
};

// Start-up runs once, before the first test, as the program runs it before
// its first window: each test then finds the process as the program has it,
// whichever tests ran before it, also when it runs alone.
class ProgramStarted : public testing::Environment {
 public:
  void SetUp() override { EnsureProgramStarted(); }
};

}  // namespace

int main(int argc, char** argv) {
  // Before any thread starts, for the tests that fill a small file system.
  (void)private_mounts::Use();
  private_folders::Use();
  testing::InitGoogleTest(&argc, argv);
  std::signal(SIGALRM, &Watchdog::OnAlarm);
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  toolkit::InitializeFrameworkForTests();
  testing::AddGlobalTestEnvironment(new ProgramStarted);
  ui::WatchForUnexpectedDialogs();
  int result = 0;
  {
    // The tests' own connection to the X server, for every test in turn.
    const xkit::Connection x_server;
    testing::UnitTest::GetInstance()->listeners().Append(new PointerParked);
    result = RUN_ALL_TESTS();
  }
  return private_folders::Finish(result);
}
