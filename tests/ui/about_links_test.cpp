// The About window's links open their addresses in the desktop's default
// browser. The browser is a stand-in registered for the test in a private
// XDG data and configuration home; it writes each address it is given to a
// file. GLib reads those homes once per process, so the clicks run in a child
// process of this test program started with them in its environment.
#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "about/about_addresses.h"
#include "about/win_about.h"
#include "program_fixture.h"
#include "tests/common/private_folders.h"
#include "toolkit/desktop_image_viewer.h"
#include "toolkit/desktop_link_label.h"
#include "toolkit/desktop_window.h"
#include "toolkit/resources.h"
#include "ui_support.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogVariable = "QUILL_TEST_BROWSER_LOG";
constexpr const char* kWebsite = "https://quillmere.example/home";
constexpr const char* kDonate = "https://quillmere.example/donate?via=about";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::size_t LineCount(const fs::path& path) {
  const std::string text = ReadAll(path);
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A scratch desktop whose default handler for web addresses is the stand-in.
struct StandInBrowser {
  fs::path root;
  fs::path log;

  StandInBrowser() {
    root = private_folders::MakeTempFolder("quill-browser");
    log = root / "opened.txt";
    const fs::path script = root / "browser.sh";
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    WriteFile(root / "data/applications/quill-test-browser.desktop",
              "[Desktop Entry]\nType=Application\nName=Test Browser\nExec=" + script.string() +
                  " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n"
                  "NoDisplay=true\n");
    const std::string defaults =
        "[Default Applications]\nx-scheme-handler/https=quill-test-browser.desktop\n"
        "x-scheme-handler/http=quill-test-browser.desktop\n";
    WriteFile(root / "config/mimeapps.list", defaults);
    fs::create_directories(root / "system");
  }
  ~StandInBrowser() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

}  // namespace

TEST(AboutLinks, ClicksOpenTheConfiguredAddressesInTheDefaultBrowser) {
  StandInBrowser browser;
  gchar** env = g_get_environ();
  env = g_environ_setenv(env, "XDG_DATA_HOME", (browser.root / "data").c_str(), TRUE);
  env = g_environ_setenv(env, "XDG_CONFIG_HOME", (browser.root / "config").c_str(), TRUE);
  // No system-wide handler can answer in the stand-in's place.
  env = g_environ_setenv(env, "XDG_DATA_DIRS", (browser.root / "system").c_str(), TRUE);
  env = g_environ_setenv(env, "XDG_CONFIG_DIRS", (browser.root / "system").c_str(), TRUE);
  env = g_environ_setenv(env, kLogVariable, browser.log.c_str(), TRUE);

  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=AboutLinksInChild.*";
  const char* argv[] = {self.c_str(), filter.c_str(), "--gtest_also_run_disabled_tests", nullptr};
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  const gboolean ran =
      g_spawn_sync(nullptr, const_cast<gchar**>(argv), env, G_SPAWN_DEFAULT, nullptr, nullptr,
                   &out, &err, &status, &error);
  g_strfreev(env);
  ASSERT_TRUE(ran) << (error != nullptr ? error->message : "");
  const std::string output = std::string(out != nullptr ? out : "") + (err != nullptr ? err : "");
  g_free(out);
  g_free(err);
  EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

  // Each click handed its address to the browser once, in order.
  EXPECT_EQ(ReadAll(browser.log),
            std::string(kWebsite) + "\n" + kDonate + "\n" + kDonate + "\n");
}

// Run only by the test above, in the child process it starts.
TEST(AboutLinksInChild, DISABLED_ClickEachLink) {
  const char* log_path = std::getenv(kLogVariable);
  ASSERT_NE(log_path, nullptr);
  const fs::path log = log_path;

  AboutWindowAddresses() = {kWebsite, kDonate};
  auto main = MainWindow();
  ui::DialogAnswerer answerer({"OK"});
  ASSERT_TRUE(main->_HelpAbout_Action());
  auto about = winAbout();
  ASSERT_TRUE(ui::PumpUntil([&] { return about->GtkWindow().get_mapped(); }, 3000));

  ui::Click(about->lblWebsite()->Widget(), 5, 5);
  EXPECT_TRUE(ui::PumpUntil([&] { return LineCount(log) == 1; }, 10000));
  ui::Click(about->imgDonate()->Widget(), 70, 20);
  EXPECT_TRUE(ui::PumpUntil([&] { return LineCount(log) == 2; }, 10000));
  ui::Click(about->lblDonate()->Widget(), 5, 5);
  EXPECT_TRUE(ui::PumpUntil([&] { return LineCount(log) == 3; }, 10000));
  ui::Pump(100);
  // No failure was reported in a message box.
  EXPECT_TRUE(answerer.Seen().empty()) << answerer.Texts().front();
}

TEST(AboutResources, TheResourcesFolderIsBesideTheRunningProgram) {
  const toolkit::FolderItemRef folder = toolkit::ResourcesFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(fs::path(folder->NativePath()),
            fs::read_symlink("/proc/self/exe").parent_path() / "Resources");
  EXPECT_TRUE(folder->Child("DonatePayPal.png")->Exists());
  // The build tree's program has its own copy beside it too.
  EXPECT_TRUE(fs::exists(fs::path(QUILL_EXECUTABLE).parent_path() / "Resources" /
                         "DonatePayPal.png"));
}
