#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "custom_buttons/desktop_custom_button.h"
#include "files_ui_support.h"
#include "main_window/win_main.h"
#include "program_fixture.h"
#include "tests/common/files_support.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"

using files_test::Repeat;
using files_test::TempDir;
using files_test::WriteBytes;

namespace {

// Each case opens a fresh main window with the working directory in a
// scratch folder, the settings file's only place.
class FilesSettings : public testing::Test {
 protected:
  void SetUp() override { CloseAllWindows(); }
  void TearDown() override {
    CloseAllWindows();
    ASSERT_TRUE(cwd_.Restore());
  }

  // Opens the main window in `folder`; any message box is answered and noted.
  std::shared_ptr<class winMain> OpenIn(const std::string& folder) {
    CloseAllWindows();
    // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(::chdir(folder.c_str()), 0);
    // Has to exist before MainWindow, which runs the event loop while opening; a modal box would
    // otherwise wait for an answer. Its texts are copied into `messages` before it goes out of
    // scope.
    ui::DialogAnswerer answerer({"OK", "OK"});
    auto window = MainWindow();
    messages = answerer.Texts();
    return window;
  }

  std::vector<std::string> messages;

 private:
  files_test::KeepsWorkingDirectory cwd_;
};

// Compares texts; a long one is described by its size and where it differs.
testing::AssertionResult SameText(const char* actual_expr, const char*, const std::string& actual,
                                  const std::string& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  if (actual.size() < 200 && expected.size() < 200) {
    return testing::AssertionFailure() << actual_expr << " is \"" << actual << "\", expected \""
                                       << expected << "\"";
  }
  // Ends at the first differing byte, or at the shorter length when one text begins the other:
  // 65534 bytes against the same text with three more gives 65534.
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return testing::AssertionFailure() << actual_expr << " has " << actual.size()
                                     << " bytes, expected " << expected.size()
                                     << "; they differ from byte " << at;
}

TEST_F(FilesSettings, FirstTwoLinesFillArtistAndAuthor) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> prepare;
    std::string artist, author;
  };
  const auto file = [](std::string bytes) {
    return [bytes](const TempDir& d) { WriteBytes(d / "Settings.txt", bytes); };
  };
  const Case cases[] = {
      {"no file", [](const TempDir&) {}, "", ""},
      {"two lines and more", file("The Artist\nThe Author\nignored\nalso ignored\n"), "The Artist",
       "The Author"},
      {"CR LF endings", file("Artist\r\nAuthor\r\n"), "Artist", "Author"},
      {"blanks kept", file("  Name \n\tWriter\t"), "  Name ", "\tWriter\t"},
      {"one line", file("Solo"), "Solo", ""},
      {"empty file", file(""), "", ""},
      {"empty first line", file("\nOnly Author\n"), "", "Only Author"},
      {"byte-order mark", file("\xEF\xBB\xBF" "Marked\nAuthor"), "Marked", "Author"},
      {"not UTF-8", file("Caf\xE9\nAuthor\n"), "", ""},
      {"a NUL byte", file(std::string("Ar\0tist\nAuthor", 14)), "", ""},
      // Only the first two lines are read: what follows them never matters,
      // and a fault in the second keeps the first.
      {"Latin-1 on line 3", file("Artist\nAuthor\nCaf\xE9\n"), "Artist", "Author"},
      {"a NUL on line 3", file(std::string("Artist\r\nAuthor\r\n\0\0\0", 19)), "Artist",
       "Author"},
      {"binary after two lines", file("Artist\nAuthor\n" + std::string(200000, '\xFF')),
       "Artist", "Author"},
      {"Latin-1 on line 2", file("Artist\nCaf\xE9\nmore\n"), "Artist", ""},
      {"a NUL on line 2", file(std::string("Artist\nAu\0thor\n", 15)), "Artist", ""},
      {"line 2 cut mid-character", file("Artist\nAuthor \xE2\x82"), "Artist", ""},
      // A field holds at most 65534 bytes (GTK's limit) in whole characters;
      // a longer first line gives its start, and the author is read after
      // the rest of it, wherever its ending falls among the reads.
      {"a huge first line without an ending", file("a" + Repeat("\xE2\x82\xAC", 400000)),
       "a" + Repeat("\xE2\x82\xAC", 21844), ""},
      {"a huge first line, then an author",
       file(std::string(300000, 'x') + "\nAuthor\n"), std::string(65534, 'x'), "Author"},
      {"70 KB of one letter, then the author", file(std::string(70 * 1024, 'B') + "\nReal Author"),
       std::string(65534, 'B'), "Real Author"},
      {"a long first line whose CR LF spans two reads",
       file(std::string(131071, 'B') + "\r\nAuthor\r\n"), std::string(65534, 'B'), "Author"},
      {"a long first line ending in a lone CR at a read's end",
       file(std::string(131071, 'B') + "\rAuthor"), std::string(65534, 'B'), "Author"},
      {"a long first line that is not text past the field's bytes",
       file(std::string(65536, 'B') + "\xFF\xFE\nAuthor"), std::string(65534, 'B'), "Author"},
      {"a first line as long as a field holds",
       file(Repeat("\xF0\x9F\x8E\xB5", 16383) + "\r\nAuthor\n"),
       Repeat("\xF0\x9F\x8E\xB5", 16383), "Author"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.prepare(dir);
    auto window = OpenIn(dir.Path());
    EXPECT_PRED_FORMAT2(SameText, window->txtArtist()->Text(), c.artist);
    EXPECT_PRED_FORMAT2(SameText, window->txtAuthor()->Text(), c.author);
    EXPECT_EQ(window->txtTitle()->Text(), "");
    EXPECT_EQ(window->txtAlbum()->Text(), "");
    EXPECT_EQ(window->txtLyrics()->Text(), "");
    EXPECT_EQ(window->txtPreview()->Text(), "");
    EXPECT_TRUE(messages.empty()) << messages.front();
  }
}

TEST_F(FilesSettings, UnreadableFileIsPassedOverSilently) {
  TempDir dir;
  WriteBytes(dir / "Settings.txt", "Secret Artist\nSecret Author\n");
  ::chmod((dir / "Settings.txt").c_str(), 0000);
  std::shared_ptr<class winMain> window;
  {
    // Root could read the file despite mode 0000. The guard spans the opening, because that is
    // when the settings are read.
    files_test::WithoutPermissionOverride no_override;
    window = OpenIn(dir.Path());
  }
  EXPECT_EQ(window->txtArtist()->Text(), "");
  EXPECT_EQ(window->txtAuthor()->Text(), "");
  EXPECT_TRUE(messages.empty());
}

TEST_F(FilesSettings, WorkingDirectoryDecidesNotTheProgramFolder) {
  char exe[PATH_MAX];
  // readlink adds no terminating NUL, so the length it returns ends the string.
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  const std::string program = std::string(exe, n);
  const std::string beside = program.substr(0, program.rfind('/')) + "/Settings.txt";
  // Stops before the write below, so that a file already there is neither overwritten nor deleted
  // later.
  ASSERT_NE(::access(beside.c_str(), F_OK), 0) << "a stray " << beside;
  WriteBytes(beside, "Program Folder Artist\nProgram Folder Author\n");

  TempDir elsewhere;
  auto window = OpenIn(elsewhere.Path());
  EXPECT_EQ(window->txtArtist()->Text(), "");
  EXPECT_EQ(window->txtAuthor()->Text(), "");

  TempDir with_file;
  WriteBytes(with_file / "Settings.txt", "Working Artist\nWorking Author\n");
  // The decoy beside the program is still there for this opening, so the working directory is
  // tested against it, and it is removed before the checks that follow.
  window = OpenIn(with_file.Path());
  ::unlink(beside.c_str());
  EXPECT_EQ(window->txtArtist()->Text(), "Working Artist");
  EXPECT_EQ(window->txtAuthor()->Text(), "Working Author");

  // The tags reach the preview at its next refresh, not at opening.
  EXPECT_EQ(window->txtPreview()->Text(), "");
  files_ui::PressAnswering(window->btnGenerate(), {});
  const std::string preview = window->txtPreview()->Text();
  EXPECT_NE(preview.find("[ar:Working Artist]"), std::string::npos) << preview;
  EXPECT_NE(preview.find("[au:Working Author]"), std::string::npos) << preview;
}

TEST_F(FilesSettings, VanishedWorkingDirectoryOpensWithEmptyFields) {
  TempDir gone;
  // Linux lets a process remove its own working directory, after which relative paths find
  // nothing. OpenIn cannot be used here, since changing to the removed folder would fail.
  ASSERT_EQ(::chdir(gone.Path().c_str()), 0);
  ASSERT_EQ(::rmdir(gone.Path().c_str()), 0);
  CloseAllWindows();
  ui::DialogAnswerer answerer({"OK"});
  auto window = MainWindow();
  EXPECT_TRUE(answerer.Seen().empty());
  EXPECT_EQ(window->txtArtist()->Text(), "");
  EXPECT_EQ(window->txtAuthor()->Text(), "");
}

}  // namespace
