#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif


#include "custom_buttons/desktop_custom_button.h"
#include "files_ui_support.h"
#include "main_window/win_main.h"
#include "program_fixture.h"
#include "tests/common/files_support.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/text.h"

using files_test::Entries;
using files_test::ReadBytes;
using files_test::Repeat;
using files_test::TempDir;
using files_test::WriteBytes;
using files_ui::PressAnswering;

namespace {

class FilesExport : public testing::Test {
 protected:
  void SetUp() override {
    CloseAllWindows();
    window = MainWindow();
  }
  void TearDown() override { CloseAllWindows(); }

  // Lyrics in the box, a session started and two lines stamped after Play.
  void StampTwoLines() {
    window->txtLyrics()->SetText(
        "First line\n\n  Second line  \nThird line\nFourth line\nFifth line\nSixth line\n");
    files_ui::StartSession(*window);
    ASSERT_TRUE(files_ui::SpaceStamps(*window));
    ASSERT_TRUE(files_ui::SpaceStamps(*window));
  }

  std::shared_ptr<class winMain> window;
};

// The three save dialogs: their titles, and the names they suggest.
TEST_F(FilesExport, SaveDialogsSuggestANameFromTheTitle) {
  StampTwoLines();
  struct Case {
    std::string title, lrc, srt, txt;
  };
  const Case cases[] = {
      {"  My Song  ", "My Song.lrc", "My Song.srt", "My Song.txt"},
      {"", "lyrics.lrc", "lyrics.srt", "lyrics.txt"},
      {"   ", "lyrics.lrc", "lyrics.srt", "lyrics.txt"},
      {"AC/DC: Live?", "ACDC Live.lrc", "ACDC Live.srt", "ACDC Live.txt"},
      {"???", ".lrc", ".srt", ".txt"},
      {"? x", " x.lrc", " x.srt", " x.txt"},
      // No longer than a file system takes in a name (255 bytes), cut at a
      // whole character.
      {std::string(300, 'a'), std::string(251, 'a') + ".lrc", std::string(251, 'a') + ".srt",
       std::string(251, 'a') + ".txt"},
      {Repeat("東", 150), Repeat("東", 83) + ".lrc", Repeat("東", 83) + ".srt",
       Repeat("東", 83) + ".txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("title [" + c.title + "]");
    window->txtTitle()->SetText(c.title);
    struct Command {
      DesktopCustomButton* button;
      std::string title, name;
    };
    const Command commands[] = {
        {window->btnExportLRC(), "Save LRC File", c.lrc},
        {window->btnExportSRT(), "Save SRT File", c.srt},
        {window->btnSaveLyricsText(), "Save txt File", c.txt},
    };
    for (const Command& command : commands) {
      // Cancel ends the command without a word: one dialog, no message.
      const auto seen = PressAnswering(command.button, {"cancel", "OK"});
      ASSERT_EQ(seen.size(), 1u) << command.title;
      EXPECT_EQ(seen[0].title, command.title);
      EXPECT_EQ(seen[0].file_name, command.name);
    }
  }
  EXPECT_TRUE(files_ui::SpaceStamps(*window)) << "the session still runs";
}

TEST_F(FilesExport, EmptyTextsGiveANoticeAndNoDialog) {
  auto seen = PressAnswering(window->btnExportSRT(), {"OK", "cancel"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "No timestamped lyrics available for SRT export.");
  seen = PressAnswering(window->btnExportLRC(), {"OK", "cancel"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "No lyrics to export.");

  // Blank fields and blank lines still make an empty LRC text; untimed lyrics
  // do not, while SRT still has nothing without stamps.
  window->txtTitle()->SetText("   ");
  window->txtLyrics()->SetText("\n \n\t\n");
  seen = PressAnswering(window->btnExportLRC(), {"OK", "cancel"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "No lyrics to export.");
  window->txtLyrics()->SetText("Only line");
  seen = PressAnswering(window->btnExportSRT(), {"OK", "cancel"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "No timestamped lyrics available for SRT export.");
  seen = PressAnswering(window->btnExportLRC(), {"cancel", "OK"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Save LRC File");
}

// Both exports write the trimmed text, as UTF-8 without a byte-order mark or
// a final line ending, replace an earlier file, and leave the session running.
TEST_F(FilesExport, WritesTheTrimmedTextDuringARunningSession) {
  window->txtTitle()->SetText("Grüße");
  StampTwoLines();
  TempDir dir;
  const std::string lrc = dir / "song.lrc";
  const std::string srt = dir / "song.srt";
  WriteBytes(srt, "an earlier file that is longer than the new one will be, by far, surely");

  // The preview shows the LRC text as the press builds it.
  const std::string expected_lrc = toolkit::Trim(window->txtPreview()->Text());
  auto seen = PressAnswering(window->btnExportLRC(), {"file:" + lrc, "OK"});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].text, "LRC file saved: " + lrc);
  const std::string written_lrc = ReadBytes(lrc);
  EXPECT_EQ(written_lrc, expected_lrc);
  EXPECT_TRUE(written_lrc.starts_with("[ti:Grüße]\n")) << written_lrc;
  EXPECT_NE(written_lrc.find("]Second line\n"), std::string::npos) << written_lrc;
  EXPECT_TRUE(written_lrc.ends_with("Sixth line")) << written_lrc;

  seen = PressAnswering(window->btnExportSRT(), {"file:" + srt, "Replace", "OK"});
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().text, "SRT file saved: " + srt);
  const std::string written_srt = ReadBytes(srt);
  EXPECT_TRUE(written_srt.starts_with("1\n00:00:00,000 --> ")) << written_srt;
  EXPECT_TRUE(written_srt.ends_with("\nThird line")) << written_srt;
  EXPECT_EQ(written_srt, toolkit::Trim(written_srt));

  for (const std::string& text : {written_lrc, written_srt}) {
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(toolkit::IsValidUtf8Text(text));
  }
  EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"song.lrc", "song.srt"}));
  EXPECT_TRUE(files_ui::SpaceStamps(*window)) << "exporting leaves the session running";
}

// A folder where no new file can be made still lets its writable files be
// saved: the text goes into the file itself.
TEST_F(FilesExport, WritesInPlaceWhereNoFileCanBeCreated) {
  StampTwoLines();
  TempDir dir;
  ::mkdir((dir / "ro").c_str(), 0755);
  const std::string target = dir / "ro/song.srt";
  WriteBytes(target, "earlier export");
  ::chmod((dir / "ro").c_str(), 0555);
  std::vector<ui::SeenDialog> seen;
  {
    files_test::WithoutPermissionOverride no_override;
    seen = PressAnswering(window->btnExportSRT(), {"file:" + target, "Replace", "OK"});
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().text, "SRT file saved: " + target);
  EXPECT_TRUE(ReadBytes(target).starts_with("1\n00:00:00,000 --> ")) << ReadBytes(target);
  EXPECT_EQ(Entries(dir / "ro"), std::set<std::string>{"song.srt"});
}

// Each fault shows the command's failure lead-in with GIO's message, which
// carries the system's, and the earlier file at the target is left exactly as
// it was.
TEST_F(FilesExport, FailuresKeepTheEarlierFile) {
  StampTwoLines();
  const std::string earlier = "earlier export, kept";

  {
    SCOPED_TRACE("a file the user may not write");
    TempDir dir;
    const std::string target = dir / "song.srt";
    WriteBytes(target, earlier);
    ::chmod(target.c_str(), 0444);
    std::vector<ui::SeenDialog> seen;
    {
      files_test::WithoutPermissionOverride no_override;
      seen = PressAnswering(window->btnExportSRT(), {"file:" + target, "Replace", "OK"});
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().text,
              "Unable to save SRT file: Error opening file “" + target + "”: Permission denied");
    EXPECT_EQ(ReadBytes(target), earlier);
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"song.srt"});
  }
  {
    // As root, a device chosen in the dialog would otherwise be replaced by
    // a regular file.
    SCOPED_TRACE("a device node, and a link to one");
    TempDir dir;
    ASSERT_EQ(::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::symlink("null", (dir / "song.srt").c_str()), 0);
    struct Command {
      DesktopCustomButton* button;
      std::string target, message;
    };
    const Command commands[] = {
        {window->btnExportLRC(), dir / "null", "Unable to save LRC file: "},
        {window->btnExportSRT(), dir / "song.srt", "Unable to save SRT file: "},
    };
    for (const Command& command : commands) {
      const auto seen =
          PressAnswering(command.button, {"file:" + command.target, "Replace", "OK"});
      ASSERT_FALSE(seen.empty());
      EXPECT_EQ(seen.back().text, command.message + "Target file is not a regular file");
      struct stat st {};
      ASSERT_EQ(::stat((dir / "null").c_str(), &st), 0);
      EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device stays";
      EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"null", "song.srt"}));
    }
  }
  {
    // The chooser will not return a folder, but one can take the file's
    // place while the user answers its question whether to replace it.
    SCOPED_TRACE("a folder standing at the target path");
    TempDir dir;
    const std::string target = dir / "song.srt";
    WriteBytes(target, earlier);
    files_ui::ReplaceAnswerer replace([&] {
      ::unlink(target.c_str());
      ::mkdir(target.c_str(), 0755);
      WriteBytes(target + "/inside.txt", earlier);
    });
    std::vector<ui::SeenDialog> seen;
    {
#if defined(__SANITIZE_ADDRESS__)
      // GTK 3's file chooser drops the texts of a row it has drawn, unfreed,
      // when the row's file is deleted while it lists it (its file-system
      // model's remove_file unsets no column). Here that deletion is the
      // point, so what is allocated meanwhile is not leak-checked; the same
      // export is, in the other cases.
      const __lsan::ScopedDisabler gtk_loses_the_deleted_row;
#endif
      seen = PressAnswering(window->btnExportSRT(), {"file:" + target});
    }
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_TRUE(replace.Replaced());
    EXPECT_EQ(replace.Messages(),
              std::vector<std::string>{"Unable to save SRT file: Error opening file “" + target +
                                       "”: Is a directory"});
    EXPECT_TRUE(files_test::IsFolder(target));
    EXPECT_EQ(ReadBytes(target + "/inside.txt"), earlier);
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"song.srt"});
    EXPECT_EQ(Entries(target), std::set<std::string>{"inside.txt"});
  }
  {
    SCOPED_TRACE("a write that fails part-way under a file-size limit");
    TempDir dir;
    const std::string target = dir / "song.lrc";
    WriteBytes(target, earlier);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = 16;  // the LRC text is longer: the write stops part-way
    std::vector<ui::SeenDialog> seen;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    seen = PressAnswering(window->btnExportLRC(), {"file:" + target, "Replace", "OK"});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().text, "Unable to save LRC file: Error writing to file: File too large");
    EXPECT_EQ(ReadBytes(target), earlier);
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"song.lrc"});
  }
  EXPECT_TRUE(files_ui::SpaceStamps(*window)) << "a failed export leaves the session running";
}

// A save that runs out of room on a small disk, or past the process's
// file-size limit, never costs the earlier text: a link stays a link to the
// whole earlier file, a file that must be rewritten in place (it has a second
// link, or its folder takes no temporary) is refused before any of it
// changes, and a new file cut short is removed.
TEST_F(FilesExport, AFailedSaveLeavesEveryEarlierTextWhole) {
  // Two long stamped lines make each text larger than the small disk's room.
  const std::string long_line = Repeat("word ", 4000);
  window->txtLyrics()->SetText(long_line + "one\n" + long_line + "two\nThird\nFourth\n");
  files_ui::StartSession(*window);
  ASSERT_TRUE(files_ui::SpaceStamps(*window));
  ASSERT_TRUE(files_ui::SpaceStamps(*window));

  const std::string earlier = Repeat("an earlier line of lyrics\n", 300);
  const std::string no_room =
      "Not enough room to rewrite the file in place; it is left as it was: ";
  const std::string no_space = "No space left on device";
  const std::string too_large = "File too large";
  enum class Target { kLink, kHardLink, kInLockedFolder, kNewFile };
  enum class Fault { kFullDisk, kFileSizeLimit };
  struct Case {
    const char* name;
    Target target;
    Fault fault;
    std::string message;
  };
  const Case cases[] = {
      {"a link, on a full disk", Target::kLink, Fault::kFullDisk,
       "Error writing to file: " + no_space},
      {"a link, past the file-size limit", Target::kLink, Fault::kFileSizeLimit,
       "Error writing to file: " + too_large},
      {"a file with a second link, on a full disk", Target::kHardLink, Fault::kFullDisk,
       no_room + no_space},
      {"a file with a second link, past the file-size limit", Target::kHardLink,
       Fault::kFileSizeLimit, no_room + too_large},
      {"a file in a folder that takes no new file, on a full disk", Target::kInLockedFolder,
       Fault::kFullDisk, no_room + no_space},
      {"a file in a folder that takes no new file, past the file-size limit",
       Target::kInLockedFolder, Fault::kFileSizeLimit, no_room + too_large},
      {"a new file, on a full disk", Target::kNewFile, Fault::kFullDisk,
       "Error writing to file: " + no_space},
      {"a new file, past the file-size limit", Target::kNewFile, Fault::kFileSizeLimit,
       "Error writing to file: " + too_large},
  };
  struct Command {
    DesktopCustomButton* button;
    std::string extension, failed;
  };
  const Command commands[] = {
      {window->btnExportLRC(), ".lrc", "Unable to save LRC file: "},
      {window->btnExportSRT(), ".srt", "Unable to save SRT file: "},
      {window->btnSaveLyricsText(), ".txt", "Unable to save lyrics text file: "},
  };
  for (const Case& c : cases) {
    for (const Command& command : commands) {
      SCOPED_TRACE(std::string(c.name) + ", " + command.extension);
      TempDir dir;
      // 32 KiB: the earlier file takes 8 of them, every new text over 40.
      files_test::SmallFileSystem disk(dir / "disk", 32 * 1024);
      if (c.fault == Fault::kFullDisk && !disk.Mounted()) {
        std::printf("skipped \"%s\": no file system can be mounted here\n", c.name);
        continue;
      }
      const std::string folder = c.fault == Fault::kFullDisk ? dir / "disk" : dir / "plain";
      if (c.fault == Fault::kFileSizeLimit) {
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
      }
      const bool locked = c.target == Target::kInLockedFolder;
      const std::string place = locked ? folder + "/locked" : folder;
      const std::string song = "song" + command.extension;
      const std::string target = place + "/" + song;
      const std::string earlier_file = locked ? target : place + "/earlier" + command.extension;
      std::vector<std::string> answers = {"file:" + target, "Replace", "OK"};
      if (c.target == Target::kNewFile) {
        answers.erase(answers.begin() + 1);
      } else if (locked) {
        ASSERT_EQ(::mkdir(place.c_str(), 0755), 0);
        WriteBytes(target, earlier);
        ASSERT_EQ(::chmod(place.c_str(), 0555), 0);
      } else {
        WriteBytes(earlier_file, earlier);
        const std::string name = "earlier" + command.extension;
        ASSERT_EQ(c.target == Target::kLink ? ::symlink(name.c_str(), target.c_str())
                                            : ::link(earlier_file.c_str(), target.c_str()),
                  0);
      }

      std::vector<ui::SeenDialog> seen;
      std::unique_ptr<files_test::WithoutPermissionOverride> no_override;
      if (locked) no_override = std::make_unique<files_test::WithoutPermissionOverride>();
      if (c.fault == Fault::kFileSizeLimit) {
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limit = saved;
        limit.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        seen = PressAnswering(command.button, answers);
        ::setrlimit(RLIMIT_FSIZE, &saved);
      } else {
        seen = PressAnswering(command.button, answers);
      }
      no_override.reset();
      ASSERT_FALSE(seen.empty());
      EXPECT_EQ(seen.back().text, command.failed + c.message);

      if (c.target == Target::kNewFile) {
        EXPECT_EQ(Entries(folder), std::set<std::string>{}) << "nothing cut short stays";
        continue;
      }
      if (locked) {
        EXPECT_EQ(Entries(place), std::set<std::string>{song});
        EXPECT_EQ(ReadBytes(target), earlier);
        continue;
      }
      EXPECT_EQ(Entries(folder), (std::set<std::string>{"earlier" + command.extension,
                                                        "song" + command.extension}));
      EXPECT_EQ(ReadBytes(earlier_file), earlier);
      struct stat at_target {}, at_earlier {};
      ASSERT_EQ(::lstat(target.c_str(), &at_target), 0);
      ASSERT_EQ(::lstat(earlier_file.c_str(), &at_earlier), 0);
      if (c.target == Target::kLink) {
        EXPECT_TRUE(S_ISLNK(at_target.st_mode)) << "the link stays a link";
      } else {
        EXPECT_EQ(at_target.st_ino, at_earlier.st_ino) << "the two links stay one file";
        EXPECT_EQ(at_earlier.st_nlink, 2u);
      }
    }
  }
  EXPECT_TRUE(files_ui::SpaceStamps(*window)) << "a failed save leaves the session running";
}

}  // namespace
