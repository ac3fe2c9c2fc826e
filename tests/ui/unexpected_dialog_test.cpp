// A modal box that no test expects fails the test that opened it at once,
// naming what it says, and is dismissed so that the test runs to its end,
// instead of holding the whole run until the watchdog ends it.
#include <gtest/gtest.h>
#include <glib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "program_fixture.h"
#include "toolkit/desktop_text_area.h"
#include "ui_support.h"

namespace {

struct ChildRun {
  bool succeeded = false;
  std::string output;
  double seconds = 0;
};

// Runs one of the tests below in a child test process, with a watchdog far
// shorter than the usual one.
ChildRun RunInChild(const std::string& test) {
  gchar** env = g_get_environ();
  env = g_environ_setenv(env, "QUILL_TEST_TIMEOUT", "40", TRUE);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=UnexpectedDialogInChild.DISABLED_" + test;
  const char* argv[] = {self.c_str(), filter.c_str(), "--gtest_also_run_disabled_tests", nullptr};
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  const auto start = std::chrono::steady_clock::now();
  const gboolean ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), env, G_SPAWN_DEFAULT,
                                    nullptr, nullptr, &out, &err, &status, &error);
  ChildRun run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  g_strfreev(env);
  if (!ran) {
    run.output = error->message;
    g_error_free(error);
    return run;
  }
  run.succeeded = g_spawn_check_wait_status(status, nullptr);
  run.output = std::string(out != nullptr ? out : "") + (err != nullptr ? err : "");
  g_free(out);
  g_free(err);
  return run;
}

bool Has(const std::string& output, const std::string& part) {
  return output.find(part) != std::string::npos;
}

}  // namespace

TEST(UnexpectedDialog, FailsTheRunningTestAtOnceNamingTheDialog) {
  struct Case {
    const char* test;
    std::string named;      // the failure names this
    std::string not_named;  // an answered box, which is no failure
  };
  const Case cases[] = {
      {"AMessageBoxNobodyAnswers", "An unexpected dialog opened: \"No lyrics text to export.\"", ""},
      {"ABoxAfterTheAnswersRanOut",
       "An unexpected dialog opened: \"Lyrics text copied to clipboard\"",
       "An unexpected dialog opened: \"No lyrics text to export.\""},
      {"AFileDialogNobodyAnswers", "(title \"Load Lyrics Text\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.test);
    const ChildRun run = RunInChild(c.test);
    EXPECT_FALSE(run.succeeded) << run.output;
    EXPECT_TRUE(Has(run.output, c.named)) << run.output;
    if (!c.not_named.empty()) {
      EXPECT_FALSE(Has(run.output, c.not_named)) << run.output;
    }
    EXPECT_TRUE(Has(run.output, std::string("[  FAILED  ] UnexpectedDialogInChild.DISABLED_") +
                                    c.test))
        << run.output;
    // Dismissed, the box let the test run on to its end, well before the
    // watchdog.
    EXPECT_TRUE(Has(run.output, "The test went on after the dialog.")) << run.output;
    EXPECT_FALSE(Has(run.output, "Test timed out")) << run.output;
    EXPECT_LT(run.seconds, 20.0) << run.output;
  }
}

// Run only by the test above, each in the child process it starts.
TEST(UnexpectedDialogInChild, DISABLED_AMessageBoxNobodyAnswers) {
  auto window = MainWindow();
  window->txtLyrics()->SetText("");
  ui::PressButton(window->btnSaveLyricsText());
  std::puts("The test went on after the dialog.");
}

TEST(UnexpectedDialogInChild, DISABLED_ABoxAfterTheAnswersRanOut) {
  auto window = MainWindow();
  window->txtLyrics()->SetText("");
  ui::DialogAnswerer answerer({"OK"});
  ui::PressButton(window->btnSaveLyricsText());
  window->txtLyrics()->SetText("One line\n");
  ui::PressButton(window->btnCopyLyricsText());
  EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"No lyrics text to export."});
  std::puts("The test went on after the dialog.");
}

TEST(UnexpectedDialogInChild, DISABLED_AFileDialogNobodyAnswers) {
  auto window = MainWindow();
  ui::PressButton(window->btnLoadText());
  std::puts("The test went on after the dialog.");
}
