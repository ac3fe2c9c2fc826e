#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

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

// Lines are read only as far as they go: a fault further on does not spoil
// them, a CR LF split between two reads is one ending, and a bounded line is
// cut at a whole character and ends the reading there.
TEST(FilesInputStream, ReadLineReadsOnlyAsFarAsTheLine) {
  const std::string not_text = "The file is not UTF-8 text.";
  struct Case {
    std::string name, bytes;
    std::size_t limit;
    std::vector<std::string> lines;  // then the outcome of one more ReadLine
    std::string after;
  };
  const std::size_t all = std::string::npos;
  const Case cases[] = {
      {"a fault on line 3", "one\ntwo\ncaf\xE9\n", all, {"one", "two"}, not_text},
      {"binary after line 1", "one\n" + std::string(300000, '\0'), all, {"one"}, not_text},
      {"a NUL on line 1", std::string("o\0ne\ntwo", 8), all, {}, not_text},
      {"CR LF across a read", std::string(65535, 'x') + "\r\nnext", all,
       {std::string(65535, 'x'), "next"}, ""},
      {"a lone CR at a read's end", std::string(65535, 'x') + "\rnext", all,
       {std::string(65535, 'x'), "next"}, ""},
      {"a bounded line", "abcdefgh\nnext\n", 5, {"abcde"}, ""},
      {"a line of exactly the bound", "abc\r\nd", 3, {"abc", "d"}, ""},
      {"a cut inside a character", "ab\xE2\x82\xAC" "cd\nnext", 4, {"ab"}, ""},
      {"a cut after a whole character", "ab\xE2\x82\xAC" "cd\nnext", 5, {"ab\xE2\x82\xAC"}, ""},
      {"a cut inside a four-byte character", "\xF0\x9F\x8E\xB5\xF0\x9F\x8E\xB5", 7,
       {"\xF0\x9F\x8E\xB5"}, ""},
      {"a bounded line that is not text", "\xFF\xFE\xFD\xFC\xFB\xFA", 4, {}, not_text},
      {"a byte-order mark then a bound", "\xEF\xBB\xBF" "abcdef", 4, {"abcd"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / "in.txt", c.bytes);
    auto stream = TextInputStream::Open(Item(dir / "in.txt"));
    for (const std::string& line : c.lines) EXPECT_EQ(stream->ReadLine(c.limit), line);
    std::string after;
    try {
      after = stream->ReadLine(c.limit);
    } catch (const toolkit::IOException& e) {
      after = e.Message();
    }
    EXPECT_EQ(after, c.after);
    stream->Close();
  }
}

// A settings-sized read of a file that is 16 GB of holes reads one bounded
// line, not the file: it is quick and, under a memory limit of 256 MB in a
// child, has the memory it needs.
TEST(FilesInputStream, BoundedLinesOfAHugeSparseFile) {
  TempDir dir;
  const std::string path = dir / "sparse.txt";
  {
    WriteBytes(path, "Artist\nAuthor\n");
    ASSERT_EQ(::truncate(path.c_str(), 16LL << 30), 0) << std::strerror(errno);
    WriteBytes(dir / "holes.txt", "");
    ASSERT_EQ(::truncate((dir / "holes.txt").c_str(), 16LL << 30), 0);
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's shadow memory needs far more address space than this.
    rlimit limit{256u << 20, 256u << 20};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    int failures = 0;
    try {
      auto stream = TextInputStream::Open(Item(path));
      if (stream->ReadLine(65536) != "Artist" || stream->ReadLine(65536) != "Author") ++failures;
      auto holes = TextInputStream::Open(Item(dir / "holes.txt"));
      try {
        holes->ReadLine(65536);
        ++failures;  // NUL bytes are not text
      } catch (const toolkit::IOException&) {
      }
    } catch (...) {
      failures += 10;
    }
    std::_Exit(failures);
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_LT(seconds, 2.0);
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
