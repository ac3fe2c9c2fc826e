#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>

#include "files_support.h"
#include "toolkit/exceptions.h"
#include "toolkit/folder_item.h"
#include "toolkit/text_streams.h"

using files_test::Entries;
using files_test::ReadBytes;
using files_test::TempDir;
using files_test::WriteBytes;
using toolkit::FolderItem;
using toolkit::TextInputStream;
using toolkit::TextOutputStream;

namespace {

toolkit::FolderItemRef Item(const std::string& path) { return std::make_shared<FolderItem>(path); }

void WriteFile(const std::string& path, const std::string& text) {
  auto stream = TextOutputStream::Create(Item(path));
  stream->Write(text);
  stream->Close();
}

std::string ReadAllOf(const std::string& path) {
  auto stream = TextInputStream::Open(Item(path));
  std::string text = stream->ReadAll();
  stream->Close();
  return text;
}

// The IOException's message, or "no error".
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const toolkit::IOException& e) {
    return e.Message();
  }
  return "no error";
}

}  // namespace

TEST(FilesOutputStream, WritesExactlyTheTextAndReplacesTheEarlierFile) {
  const std::string cases[] = {
      "[ti:Song]\n[00:01.00]Line",
      "\n",
      "  trailing blanks and lines  \n\n",
      "Zürich — 東京 🎵",
      std::string(300000, 'x') + "end",
  };
  for (const std::string& text : cases) {
    TempDir dir;
    const std::string target = dir / "out.lrc";
    WriteBytes(target, "an earlier, longer content that must go entirely");
    ::chmod(target.c_str(), 0640);
    WriteFile(target, text);
    EXPECT_EQ(ReadBytes(target), text);
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"out.lrc"});
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";
  }
}

TEST(FilesOutputStream, NewFileGetsUsualPermissionsAndLinksAreWrittenThrough) {
  TempDir dir;
  const mode_t old_mask = ::umask(022);
  WriteFile(dir / "new.txt", "text");
  ::umask(old_mask);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "new.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  ::mkdir((dir / "real").c_str(), 0755);
  WriteBytes(dir / "real/lyrics.txt", "old");
  ASSERT_EQ(::symlink("real/lyrics.txt", (dir / "link.txt").c_str()), 0);
  WriteFile(dir / "link.txt", "new");
  EXPECT_EQ(ReadBytes(dir / "real/lyrics.txt"), "new");
  struct stat link {};
  ASSERT_EQ(::lstat((dir / "link.txt").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link itself stays a link";
  EXPECT_EQ(Entries(dir / "real"), std::set<std::string>{"lyrics.txt"});
}

// Each fault leaves the earlier file at the target as it was and no
// temporary file behind, and reports the system's message.
TEST(FilesOutputStream, FaultsKeepTheEarlierFileAndLeaveNoTemporary) {
  struct Case {
    const char* name;
    std::function<std::string(const TempDir&)> prepare;  // returns the target
    std::string message;
  };
  const Case cases[] = {
      {"folder is a regular file",
       [](const TempDir& d) {
         WriteBytes(d / "plain", "a file, not a folder");
         return d / "plain/out.lrc";
       },
       std::strerror(ENOTDIR)},
      {"folder missing", [](const TempDir& d) { return d / "gone/out.lrc"; },
       std::strerror(ENOENT)},
      {"folder at the target path",
       [](const TempDir& d) {
         ::mkdir((d / "out.lrc").c_str(), 0755);
         WriteBytes(d / "out.lrc/inside", "kept");
         return d / "out.lrc";
       },
       std::strerror(EISDIR)},
      {"read-only folder",
       [](const TempDir& d) {
         ::mkdir((d / "ro").c_str(), 0755);
         WriteBytes(d / "ro/out.lrc", "earlier text");
         ::chmod((d / "ro").c_str(), 0555);
         return d / "ro/out.lrc";
       },
       std::strerror(EACCES)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string target = c.prepare(dir);
    const std::string folder = target.substr(0, target.rfind('/'));
    const auto before_entries = Entries(folder);
    const std::string before = ReadBytes(target);
    std::string error;
    {
      files_test::WithoutPermissionOverride no_override;
      error = ErrorOf([&] { WriteFile(target, "new text"); });
    }
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(ReadBytes(target), before);
    EXPECT_EQ(Entries(folder), before_entries);
  }
}

// A write that stops part-way (the file-size limit stands in for a full
// disk): run in a child so the limit touches nothing else.
TEST(FilesOutputStream, WriteFailingPartWayKeepsTheEarlierFile) {
  TempDir dir;
  const std::string target = dir / "song.srt";
  const std::string earlier = "1\n00:00:00,000 --> 00:00:01,000\nearlier cue";
  WriteBytes(target, earlier);

  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe_fds[0]);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string report;
    try {
      auto stream = TextOutputStream::Create(Item(target));
      report = "created;";
      stream->Write(std::string(100000, 'y'));
      report += "written";
      stream->Close();
    } catch (const toolkit::IOException& e) {
      report += "failed:" + e.Message();
    }
    (void)!::write(pipe_fds[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string report;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the size limit's signal must not end the program";
  EXPECT_EQ(report, std::string("created;failed:") + std::strerror(EFBIG));
  EXPECT_EQ(ReadBytes(target), earlier);
  EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"song.srt"});
}

TEST(FilesOutputStream, DroppedUnclosedStreamLeavesTheTargetAlone) {
  TempDir dir;
  WriteBytes(dir / "a.txt", "earlier");
  {
    auto stream = TextOutputStream::Create(Item(dir / "a.txt"));
    stream->Write("never committed");
  }
  EXPECT_EQ(ReadBytes(dir / "a.txt"), "earlier");
  EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"a.txt"});
}

TEST(FilesInputStream, ReadsUtf8DroppingAByteOrderMark) {
  struct Case {
    std::string bytes, text;
  };
  const Case cases[] = {
      {"one\r\ntwo\rthree\n", "one\r\ntwo\rthree\n"},
      {"\xEF\xBB\xBFwith mark", "with mark"},
      {"\xEF\xBB\xBF", ""},
      {"", ""},
      {"mark only at the start \xEF\xBB\xBF stays", "mark only at the start \xEF\xBB\xBF stays"},
      {"Grüße 🎵", "Grüße 🎵"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteBytes(dir / "in.txt", c.bytes);
    EXPECT_EQ(ReadAllOf(dir / "in.txt"), c.text);
  }
}

TEST(FilesInputStream, ReadLineEndsAtLfCrLfOrCr) {
  TempDir dir;
  WriteBytes(dir / "in.txt", "\xEF\xBB\xBF  Artist \r\nAuthor\rthird\n\nlast");
  auto stream = TextInputStream::Open(Item(dir / "in.txt"));
  const char* expected[] = {"  Artist ", "Author", "third", "", "last"};
  for (const char* line : expected) {
    EXPECT_FALSE(stream->EndOfFile());
    EXPECT_EQ(stream->ReadLine(), line);
  }
  EXPECT_TRUE(stream->EndOfFile());
  EXPECT_EQ(stream->ReadLine(), "") << "past the end gives empty lines";
  stream->Close();
}

TEST(FilesInputStream, FaultsCarryAMessage) {
  TempDir dir;
  WriteBytes(dir / "latin1.txt", "caf\xE9");
  WriteBytes(dir / "nul.txt", std::string("a\0b", 3));
  WriteBytes(dir / "cut.txt", "cut \xE2\x82");
  WriteBytes(dir / "locked.txt", "secret");
  ::chmod((dir / "locked.txt").c_str(), 0000);
  ::mkdir((dir / "folder.txt").c_str(), 0755);
  ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
  const std::string not_text = "The file is not UTF-8 text.";
  const std::string not_regular = "The file is not a regular file.";
  struct Case {
    std::string path, message;
  };
  const Case cases[] = {
      {dir / "missing.txt", std::strerror(ENOENT)},
      {dir / "folder.txt", std::strerror(EISDIR)},
      {dir / "locked.txt", std::strerror(EACCES)},
      {"/proc/self/mem", std::strerror(EIO)},
      {dir / "latin1.txt", not_text},
      {dir / "nul.txt", not_text},
      {dir / "cut.txt", not_text},
      {dir / "pipe.txt", not_regular},  // no writer: must not hang
      {"/dev/zero", not_regular},       // endless
  };
  files_test::WithoutPermissionOverride no_override;
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { ReadAllOf(c.path); }), c.message) << c.path;
  }

  WriteBytes(dir / "ok.txt", "fine");
  auto stream = TextInputStream::Open(Item(dir / "ok.txt"));
  stream->Encoding = "ISO-8859-1";
  EXPECT_EQ(ErrorOf([&] { stream->ReadAll(); }), "Unsupported text encoding: ISO-8859-1");
}

// A limit on the file's size is checked before the content is read, and
// again while it is read, for files whose size the system does not know.
TEST(FilesInputStream, MaximumLengthRefusesLargerFiles) {
  TempDir dir;
  WriteBytes(dir / "at.txt", std::string(1024, 'a'));
  WriteBytes(dir / "over.txt", std::string(1025, 'a'));
  // 200 MB that take no room: read in full, they would be zeros.
  {
    const int fd = ::open((dir / "huge.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 200 << 20), 0);
    ::close(fd);
  }
  const auto read = [](const std::string& path, std::size_t most) {
    auto stream = TextInputStream::Open(Item(path));
    stream->MaximumLength = most;
    std::string text = stream->ReadAll();
    stream->Close();
    return text;
  };
  EXPECT_EQ(read(dir / "at.txt", 1024), std::string(1024, 'a'));
  EXPECT_EQ(read(dir / "over.txt", 0), std::string(1025, 'a')) << "0: no limit";
  EXPECT_EQ(ErrorOf([&] { read(dir / "over.txt", 1024); }), "The file is larger than 1 KB.");
  EXPECT_EQ(ErrorOf([&] { read(dir / "over.txt", 1000); }), "The file is larger than 1000 bytes.");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] { read(dir / "huge.txt", 256 * 1024); }), "The file is larger than 256 KB.");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.1)
      << "refused without reading it";
  // The system gives its files here a size of 0, whatever they hold.
  EXPECT_EQ(ErrorOf([&] { read("/proc/self/maps", 64); }), "The file is larger than 64 bytes.");
  EXPECT_FALSE(read("/proc/self/maps", 1 << 20).empty());
}

TEST(FilesFolderItem, ChildResolvesLinksAndRefusesImpossibleNames) {
  TempDir dir;
  WriteBytes(dir / "Settings.txt", "x");
  ASSERT_EQ(::symlink((dir / "Settings.txt").c_str(), (dir / "link").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str()), 0);
  const FolderItem folder(dir.Path());

  auto plain = folder.Child("Settings.txt", true);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->NativePath(), dir / "Settings.txt");
  EXPECT_TRUE(plain->Exists());

  auto link = folder.Child("link", true);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Name(), "Settings.txt");
  EXPECT_EQ(folder.Child("link", false)->Name(), "link");

  auto dangling = folder.Child("dangling", true);
  ASSERT_NE(dangling, nullptr);
  EXPECT_FALSE(dangling->Exists());

  EXPECT_EQ(folder.Child("", true), nullptr);
  EXPECT_EQ(folder.Child("a/b", true), nullptr);
}
