/*
 * Tests the toolkit's text file streams and folder items against real files in temporary folders,
 * checking the text, the error messages and what is left on disk. A save goes through Create,
 * Write and Close, and the target is expected to change only at Close. Cases that need lower
 * privileges, a resource limit or a killed process run in a forked child, which reports back
 * through a pipe, its exit status or the signal that ended it. The table-driven tests make a fresh
 * folder for a case, prepare it, act, and compare the outcome with the expected one. Tree turns a
 * whole folder into one string, so a stray temporary or a changed mode shows up as a plain
 * mismatch.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/userfaultfd.h>
#include <poll.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/files_support.h"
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

// Close is what commits the text: a stream dropped without it leaves the target as it was.
void WriteFile(const std::string& path, const std::string& text) {
  auto stream = TextOutputStream::Create(Item(path));
  stream->Write(text);
  stream->Close();
}

// Lets an IOException from the open or the read pass to the caller, so ErrorOf can wrap it to get
// the message.
std::string ReadAllOf(const std::string& path) {
  auto stream = TextInputStream::Open(Item(path));
  std::string text = stream->ReadAll();
  stream->Close();
  return text;
}

// The IOException's message, or "no error".
std::string ErrorOf(const std::function<void()>& action) {
  // Only IOException becomes a message. Any other exception passes through and fails the calling
  // test instead of being compared as text.
  try {
    action();
  } catch (const toolkit::IOException& e) {
    return e.Message();
  }
  return "no error";
}


// Who saves: this process as it is (root in CI), or a child that root's
// overrides do not help, or one under a file-size limit, or both.
enum class Saver {
  kAsIs,
  // The user stays the same here, while kNobody changes the user and group ids. The cases that
  // turn on who owns a file therefore use kNobody, and those that turn on permission bits alone
  // use this.
  kWithoutOverride,
  kNobody,
  kFileSizeLimit,
  kWithoutOverrideFileSizeLimit,
  kNobodyFileSizeLimit
};

// Saves the text at the target in a forked child, so that dropped privileges
// and limits touch nothing else, and a save that hangs ends the child rather
// than the test run. Returns the error's message, "no error", or how the
// child ended.
std::string SaveInChild(const std::string& target, const std::string& text, Saver saver,
                        const std::function<void()>& before_close) {
  // Carries the child's report to the parent, since nothing the child sets in its own memory is
  // seen there.
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(pipe_fds[0]);
    ::alarm(20);
    // Stays empty as long as the child could take on its role. A failure to become nobody fills
    // it, and the save is then skipped and that failure reported.
    std::string report;
    if (saver == Saver::kNobody || saver == Saver::kNobodyFileSizeLimit) {
      const gid_t nobody = 65534;
      // The order matters: the supplementary groups and the group ids go while the process is
      // still root, since it may no longer change them once the user id is given up. Setting the
      // real, effective and saved ids together leaves no way back to root.
      if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
          ::setresuid(nobody, nobody, nobody) != 0) {
        report = "cannot run as nobody";
      }
    }
    if (saver == Saver::kFileSizeLimit || saver == Saver::kWithoutOverrideFileSizeLimit ||
        saver == Saver::kNobodyFileSizeLimit) {
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      // Lowers only the soft limit, to 4 bytes. The 8 bytes of "new text" then fail part-way: 4
      // fit and the rest is refused with EFBIG, "File too large". The kernel also raises SIGXFSZ
      // at that point, and a save that died of it would be reported as ended by a signal. The
      // report itself goes through a pipe, which this limit does not cover.
      limit.rlim_cur = 4;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (report.empty()) {
      // Declared outside the try block so that it lasts through Create, Write and Close, and made
      // after the other preparations so that it covers the save alone.
      std::unique_ptr<files_test::WithoutPermissionOverride> no_override;
      if (saver == Saver::kWithoutOverride || saver == Saver::kWithoutOverrideFileSizeLimit) {
        no_override = std::make_unique<files_test::WithoutPermissionOverride>();
      }
      try {
        auto stream = TextOutputStream::Create(Item(target));
        stream->Write(text);
        // Runs once the text is written but not yet committed, so a case can change the folder
        // between those two steps. It runs in the child, with the child's privileges.
        if (before_close) before_close();
        stream->Close();
        report = "no error";
      } catch (const toolkit::IOException& e) {
        report = e.Message();
      }
    }
    (void)!::write(pipe_fds[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  // The read loop ends at end of file, which comes only when no process holds the write end: the
  // parent has closed its copy above, and the child's goes when it exits. Reading before waitpid
  // also means that a long report cannot block the child on a full pipe.
  std::string report;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A signal outranks whatever was read from the pipe. SIGALRM comes from the 20-second alarm set
  // at the child's start, so it means that the save never finished, as an open of a pipe without a
  // reader might not.
  if (WIFSIGNALED(status)) {
    return "the save ended by signal " + std::to_string(WTERMSIG(status)) +
           (WTERMSIG(status) == SIGALRM ? " (it hung)" : "");
  }
  return report;
}

// Everything under the folder, one entry a line in name order: a file's mode,
// owner and text, a link's target, a folder's mode and what is in it. A
// temporary left behind shows as a line of its own.
std::string Tree(const std::string& folder, const std::string& prefix = "") {
  std::string tree;
  // Entries gives the names in sorted order, so the result can be compared with a fixed string.
  // The prefix grows with each folder entered: a file in "sub" is listed as "sub/song.lrc".
  for (const std::string& name : Entries(folder)) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    // lstat looks at the link itself; stat would follow it, and a link replaced by a regular file
    // would go unnoticed.
    if (::lstat(path.c_str(), &st) != 0) continue;
    char mode[8];
    // The mask keeps the set-id and sticky bits as well as the permissions, so a sticky folder
    // open to everyone prints as 1777 and an ordinary file as 0644. Four digits and the ending NUL
    // fit the buffer.
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    tree += prefix + name;
    if (S_ISLNK(st.st_mode)) {
      // readlink adds no ending NUL. The zeroed buffer, filled to one byte less than its size,
      // supplies it.
      char target[512] = {};
      (void)!::readlink(path.c_str(), target, sizeof target - 1);
      tree += std::string(" -> ") + target + "\n";
    } else if (S_ISDIR(st.st_mode)) {
      tree += std::string("/ ") + mode + "\n" + Tree(path, prefix + name + "/");
    } else if (S_ISREG(st.st_mode)) {
      // Contents are read for regular files only: opening a pipe without a writer would block, and
      // a device may have no end.
      tree += std::string(" ") + mode + " " + std::to_string(st.st_uid) + " \"" + ReadBytes(path) +
              "\"\n";
    } else if (S_ISCHR(st.st_mode)) {
      tree += " char " + std::to_string(major(st.st_rdev)) + "," +
              std::to_string(minor(st.st_rdev)) + "\n";
    } else {
      tree += S_ISFIFO(st.st_mode) ? " fifo\n" : " other\n";
    }
  }
  return tree;
}

}  // namespace

// Each kind of target, replaced or refused. In every case the test checks
// the message and the whole folder afterwards: what was written, what was
// kept (text, mode, owner, links), and that no temporary stays behind.
TEST(FilesOutputStream, ReplacesEachKindOfTargetOrKeepsIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "makes device nodes and files of other users: run as root";
  // When fs.protected_regular is not 0, the kernel can refuse an O_CREAT open of another user's
  // file in a sticky folder that everyone can write to, whatever the file's own mode allows. The
  // sticky-folder case depends on that open, so it runs only where the setting is 0.
  const bool sticky_open_allowed = ReadBytes("/proc/sys/fs/protected_regular").starts_with("0");
  // At 33 bytes against the 8 of "new text", it would leave a visible tail if a rewrite in place
  // did not cut the file to its new length.
  const std::string earlier = "earlier text, longer than the new";
  const std::string saved = "no error";
  const std::string not_regular = "Target file is not a regular file";
  const std::string no_room =
      "Not enough room to rewrite the file in place; it is left as it was: ";
  // The chmod sets the exact mode, whatever the umask took away when the file was created.
  auto file = [](const std::string& path, const std::string& text, mode_t mode) {
    WriteBytes(path, text);
    ::chmod(path.c_str(), mode);
  };
  // A file that no temporary can stand in for: its folder takes no new
  // file, or (for nobody) its owner cannot be given.
  const auto file_in_locked_folder = [&](const TempDir& d) {
    ::mkdir((d / "sub").c_str(), 0755);
    // The file itself is writable by its owner, so without the override root can still open and
    // rewrite it. Only creating a temporary beside it is refused, once the folder is 0555.
    file(d / "sub/song.lrc", earlier, 0644);
    ::chmod((d / "sub").c_str(), 0555);
  };
  // mkdir's mode is cut by the umask (0777 under 022 gives 0755), so the chmod is needed for
  // nobody to be able to create files here. Nobody can then write a temporary but cannot give it
  // to user 1000. The owner in the expected Tree tells the two ways apart: 1000 when the file was
  // written in place, 65534 had it been replaced.
  const auto others_file = [&](const TempDir& d) {
    ::mkdir((d / "sub").c_str(), 0777);
    ::chmod((d / "sub").c_str(), 0777);
    file(d / "sub/song.lrc", earlier, 0666);
    ::chown((d / "sub/song.lrc").c_str(), 1000, 1000);
  };
  struct Case {
    const char* name;
    // Runs in the parent, as root and before the fork, so it can make nodes and give files away
    // even for a case whose saver may not.
    std::function<void(const TempDir&)> prepare;
    const char* target;
    Saver saver;
    std::string message;  // "%" stands for the folder
    std::string after;    // the folder's Tree afterwards
    std::function<void(const TempDir&)> before_close = nullptr;
  };
  // The expected Tree names everything in the folder, so a case also fails when a temporary is
  // left over. An empty string means that the folder must end up empty, as when a new file's save
  // fails.
  const Case cases[] = {
      {"a regular file keeps its mode",
       [&](const TempDir& d) { file(d / "song.lrc", earlier, 0640); }, "song.lrc", Saver::kAsIs,
       saved, "song.lrc 0640 0 \"new text\"\n"},
      {"a new file gets the usual mode", [](const TempDir&) {}, "song.lrc", Saver::kAsIs, saved,
       "song.lrc 0644 0 \"new text\"\n"},
      {"a device node",
       [](const TempDir& d) { ::mknod((d / "song.lrc").c_str(), S_IFCHR | 0666, makedev(1, 3)); },
       "song.lrc", Saver::kAsIs, not_regular, "song.lrc char 1,3\n"},
      {"a link to a device node",
       [](const TempDir& d) {
         ::mknod((d / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
         ::symlink("null", (d / "song.lrc").c_str());
       },
       "song.lrc", Saver::kAsIs, not_regular, "null char 1,3\nsong.lrc -> null\n"},
      {"a pipe without a reader",
       [](const TempDir& d) { ::mkfifo((d / "song.lrc").c_str(), 0644); }, "song.lrc",
       Saver::kAsIs, not_regular, "song.lrc fifo\n"},
      {"a folder",
       [&](const TempDir& d) {
         ::mkdir((d / "song.lrc").c_str(), 0755);
         file(d / "song.lrc/inside", earlier, 0644);
       },
       "song.lrc", Saver::kAsIs, "Error opening file “%/song.lrc”: Is a directory",
       "song.lrc/ 0755\nsong.lrc/inside 0644 0 \"" + earlier + "\"\n"},
      {"a missing folder", [](const TempDir&) {}, "sub/song.lrc", Saver::kAsIs,
       "Error opening file “%/sub/song.lrc”: No such file or directory", ""},
      {"a file where the folder should be",
       [&](const TempDir& d) { file(d / "sub", earlier, 0644); }, "sub/song.lrc", Saver::kAsIs,
       "Error opening file “%/sub/song.lrc”: Not a directory", "sub 0644 0 \"" + earlier + "\"\n"},
      {"a read-only file", [&](const TempDir& d) { file(d / "song.lrc", earlier, 0444); },
       "song.lrc", Saver::kWithoutOverride, "Error opening file “%/song.lrc”: Permission denied",
       "song.lrc 0444 0 \"" + earlier + "\"\n"},
      {"a writable file in a folder where no file can be created: written in place",
       file_in_locked_folder,
       "sub/song.lrc", Saver::kWithoutOverride, saved,
       "sub/ 0555\nsub/song.lrc 0644 0 \"new text\"\n"},
      {"a new file in a folder where no file can be created",
       [](const TempDir& d) { ::mkdir((d / "sub").c_str(), 0555); }, "sub/song.lrc",
       Saver::kWithoutOverride, "Error opening file “%/sub/song.lrc”: Permission denied",
       "sub/ 0555\n"},
      {"a second hard link gets the new text",
       [&](const TempDir& d) {
         // Both names share one inode. Renaming a temporary over one of them would leave the other
         // with the earlier text, so finding the new text under both shows that the shared file
         // itself was rewritten.
         file(d / "song.lrc", earlier, 0600);
         ::link((d / "song.lrc").c_str(), (d / "other.lrc").c_str());
       },
       "song.lrc", Saver::kAsIs, saved,
       "other.lrc 0600 0 \"new text\"\nsong.lrc 0600 0 \"new text\"\n"},
      {"a link is followed and stays a link",
       [&](const TempDir& d) {
         ::mkdir((d / "sub").c_str(), 0755);
         file(d / "sub/real.lrc", earlier, 0600);
         ::symlink("sub/real.lrc", (d / "song.lrc").c_str());
       },
       "song.lrc", Saver::kAsIs, saved,
       "song.lrc -> sub/real.lrc\nsub/ 0755\nsub/real.lrc 0600 0 \"new text\"\n"},
      {"a dangling link makes the file it names",
       [](const TempDir& d) { ::symlink("made.lrc", (d / "song.lrc").c_str()); }, "song.lrc",
       Saver::kAsIs, saved, "made.lrc 0644 0 \"new text\"\nsong.lrc -> made.lrc\n"},
      {"another user's file keeps its owner",
       [&](const TempDir& d) {
         // Root can give a replacement to user 65534, so here the owner is kept without the case
         // needing a rewrite in place.
         file(d / "song.lrc", earlier, 0604);
         ::chown((d / "song.lrc").c_str(), 65534, 65534);
       },
       "song.lrc", Saver::kAsIs, saved, "song.lrc 0604 65534 \"new text\"\n"},
      {"an owner that the saver cannot give: written in place",
       others_file,
       "sub/song.lrc", Saver::kNobody, saved, "sub/ 0777\nsub/song.lrc 0666 1000 \"new text\"\n"},
      {"a sticky folder: another user's file cannot be renamed over, so it is written in place",
       [&](const TempDir& d) {
         ::mkdir((d / "sub").c_str(), 0777);
         ::chmod((d / "sub").c_str(), 01777);
         // In a sticky folder only root, the folder's owner or the file's owner may rename over a
         // file. Nobody is none of these, since the folder is root's and the file belongs to user
         // 1000, but mode 0666 still lets it write into the file.
         file(d / "sub/song.lrc", earlier, 0666);
         ::chown((d / "sub/song.lrc").c_str(), 1000, 1000);
       },
       "sub/song.lrc", Saver::kNobody, saved, "sub/ 1777\nsub/song.lrc 0666 1000 \"new text\"\n"},
      {"a write that fails part-way",
       [&](const TempDir& d) { file(d / "song.lrc", earlier, 0644); }, "song.lrc",
       Saver::kFileSizeLimit, "Error writing to file: File too large",
       "song.lrc 0644 0 \"" + earlier + "\"\n"},
      {"a write that fails part-way into a new file: the file goes", [](const TempDir&) {},
       "song.lrc", Saver::kFileSizeLimit, "Error writing to file: File too large", ""},
      {"a write that would fail part-way into a file with a second link is refused",
       [&](const TempDir& d) {
         // With a second link there is no temporary to fall back on: a rewrite stopped after 4
         // bytes would spoil the text under both names. The save must therefore find out that 8
         // bytes do not fit before it touches the file.
         file(d / "song.lrc", earlier, 0644);
         ::link((d / "song.lrc").c_str(), (d / "other.lrc").c_str());
       },
       "song.lrc", Saver::kFileSizeLimit, no_room + "File too large",
       "other.lrc 0644 0 \"" + earlier + "\"\nsong.lrc 0644 0 \"" + earlier + "\"\n"},
      // Where no temporary can stand in for the file, it is rewritten in
      // place only when the whole text can be written.
      {"a folder where no file can be created, a write that would fail part-way",
       file_in_locked_folder,
       "sub/song.lrc", Saver::kWithoutOverrideFileSizeLimit, no_room + "File too large",
       "sub/ 0555\nsub/song.lrc 0644 0 \"" + earlier + "\"\n"},
      {"an owner that the saver cannot give, a write that would fail part-way",
       others_file,
       "sub/song.lrc", Saver::kNobodyFileSizeLimit, no_room + "File too large",
       "sub/ 0777\nsub/song.lrc 0666 1000 \"" + earlier + "\"\n"},
      {"a write that fails part-way through a link",
       [&](const TempDir& d) {
         ::mkdir((d / "sub").c_str(), 0755);
         file(d / "sub/real.lrc", earlier, 0600);
         ::symlink("sub/real.lrc", (d / "song.lrc").c_str());
       },
       "song.lrc", Saver::kFileSizeLimit, "Error writing to file: File too large",
       "song.lrc -> sub/real.lrc\nsub/ 0755\nsub/real.lrc 0600 0 \"" + earlier + "\"\n"},
      {"a chain of relative links, each read from its own folder",
       [&](const TempDir& d) {
         ::mkdir((d / "a").c_str(), 0755);
         ::mkdir((d / "b").c_str(), 0755);
         // "../b/real.lrc" is to be read from "a", where the middle link lies. Read from the
         // folder of song.lrc it would lead out of the test's folder.
         file(d / "b/real.lrc", earlier, 0640);
         ::symlink("../b/real.lrc", (d / "a/middle.lrc").c_str());
         ::symlink("a/middle.lrc", (d / "song.lrc").c_str());
       },
       "song.lrc", Saver::kAsIs, saved,
       "a/ 0755\na/middle.lrc -> ../b/real.lrc\nb/ 0755\nb/real.lrc 0640 0 \"new text\"\n"
       "song.lrc -> a/middle.lrc\n"},
      {"a link to a file with a second link",
       [&](const TempDir& d) {
         file(d / "real.lrc", earlier, 0600);
         ::link((d / "real.lrc").c_str(), (d / "other.lrc").c_str());
         ::symlink("real.lrc", (d / "song.lrc").c_str());
       },
       "song.lrc", Saver::kAsIs, saved,
       "other.lrc 0600 0 \"new text\"\nreal.lrc 0600 0 \"new text\"\nsong.lrc -> real.lrc\n"},
      {"a loop of links",
       [](const TempDir& d) {
         ::symlink("b.lrc", (d / "song.lrc").c_str());
         ::symlink("song.lrc", (d / "b.lrc").c_str());
       },
       "song.lrc", Saver::kAsIs, "Error opening file “%/song.lrc”: Too many levels of symbolic links",
       "b.lrc -> song.lrc\nsong.lrc -> b.lrc\n"},
      {"a rename that fails: a folder takes the file's place before it is closed",
       [&](const TempDir& d) { file(d / "song.lrc", earlier, 0644); }, "song.lrc", Saver::kAsIs,
       "Error renaming temporary file: Is a directory",
       "song.lrc/ 0755\nsong.lrc/inside 0644 0 \"" + earlier + "\"\n",
       [&](const TempDir& d) {
         ::unlink((d / "song.lrc").c_str());
         ::mkdir((d / "song.lrc").c_str(), 0755);
         // The folder is there only after Create and Write have succeeded, so the error must come
         // from the rename in Close. The Tree also shows that the new folder and its file are
         // untouched and that the temporary is gone.
         file(d / "song.lrc/inside", earlier, 0644);
       }},
  };
  // Fixes the mode expected of new files: 0666 less 022 is 0644. The children inherit it. The
  // checks in the loop are EXPECTs, which do not leave the test, so a failed case still reaches
  // the line that puts the old mask back.
  const mode_t old_mask = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name).starts_with("a sticky folder") && !sticky_open_allowed) {
      std::printf("skipped \"%s\": fs.protected_regular refuses the open\n", c.name);
      continue;
    }
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);  // for the child that runs as nobody
    c.prepare(dir);
    std::function<void()> before_close;
    // Wrapped only when the case has one: SaveInChild tests for an empty function, and a lambda
    // around an empty one would pass that test and then throw when called.
    if (c.before_close) before_close = [&] { c.before_close(dir); };
    std::string message = c.message;
    // The folder's name is known only now, so it is put in for the "%": "%/song.lrc" becomes the
    // full path the message is expected to quote.
    if (const std::size_t at = message.find('%'); at != std::string::npos) {
      message.replace(at, 1, dir.Path());
    }
    EXPECT_EQ(SaveInChild(dir / c.target, "new text", c.saver, before_close), message);
    EXPECT_EQ(Tree(dir.Path()), c.after);
  }
  ::umask(old_mask);
}

// A save killed while its text is being written through a link. The write is
// held half-way: the second page of the text faults into a handler that
// never answers, so the kernel has written the first page when the saving
// process is killed. The file the link names keeps its earlier text, and
// the link stays; the temporary the save wrote into is all it leaves.
TEST(FilesOutputStream, KilledMidWriteThroughALinkKeepsTheEarlierText) {
  TempDir dir;
  const std::string earlier = "the earlier lyrics, whole\n";
  WriteBytes(dir / "real.lrc", earlier);
  ASSERT_EQ(::symlink("real.lrc", (dir / "song.lrc").c_str()), 0);
  // The child's watcher sends one byte through this pipe when the write is stuck, which tells the
  // parent that it is time to kill.
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(20);
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // A new anonymous mapping has no pages behind it until they are touched. That is what makes
    // the second page fault when the write reaches it.
    void* mapped = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) ::_exit(2);
    char* text = static_cast<char*>(mapped);
    // Fills the first page only. Touching the second here would give it memory, and the later
    // access would no longer count as a missing page.
    std::memset(text, 'n', page);
    // O_NONBLOCK is needed for the watcher: poll on a userfaultfd opened without it reports an
    // error instead of waiting for a fault.
    const int faults = static_cast<int>(::syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK));
    uffdio_api api{};
    api.api = UFFD_API;
    uffdio_register held_page{};
    held_page.range.start = reinterpret_cast<std::uintptr_t>(text + page);
    held_page.range.len = page;
    held_page.mode = UFFDIO_REGISTER_MODE_MISSING;
    // The UFFDIO_API handshake has to come before any range is registered. Exit status 2 is kept
    // for this failure, and the parent turns it into a skipped test.
    if (faults < 0 || ::ioctl(faults, UFFDIO_API, &api) != 0 ||
        ::ioctl(faults, UFFDIO_REGISTER, &held_page) != 0) {
      ::_exit(2);  // no fault handling for this user
    }
    std::thread watcher([&] {
      pollfd fault{faults, POLLIN, 0};
      uffd_msg message{};
      while (::poll(&fault, 1, -1) == 1 && (fault.revents & POLLIN) != 0) {
        if (::read(faults, &message, sizeof message) == sizeof message &&
            message.event == UFFD_EVENT_PAGEFAULT) {
          (void)!::write(held[1], "h", 1);
          return;
        }
      }
    });
    watcher.detach();
    try {
      auto stream = TextOutputStream::Create(Item(dir / "song.lrc"));
      // The view covers both pages, the second still without memory, so whoever first reads past
      // the first page is held there.
      stream->Write(std::string_view(text, 2 * page));
    } catch (...) {
    }
    ::_exit(3);  // the write was never held
  }
  ::close(held[1]);
  pollfd wait{held[0], POLLIN, 0};
  // Asking for POLLIN matters: if the child ends early, poll returns at once with a hang-up and no
  // data, because the parent has closed its own write end. The wait of 10 seconds is shorter than
  // the child's alarm of 20.
  const bool was_held = ::poll(&wait, 1, 10000) == 1 && (wait.revents & POLLIN) != 0;
  char h = 0;
  const bool read_h = was_held && ::read(held[0], &h, 1) == 1;
  ::close(held[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  // The child was killed above whether or not it was held, so no failed assertion from here on
  // leaves it running. A child that had already ended keeps its exit status, since it had not been
  // waited for.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
    GTEST_SKIP() << "this user cannot handle page faults (userfaultfd)";
  }
  // The status is printed raw: a child that left with exit code 3, its write never held, shows as
  // 768 (3 times 256).
  ASSERT_TRUE(read_h) << "the write was not held; the child ended with " << status;
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(ReadBytes(dir / "real.lrc"), earlier);
  struct stat st {};
  ASSERT_EQ(::lstat((dir / "song.lrc").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // With the two known names taken out, what remains must be the interrupted save's temporary,
  // whose name starts with the prefix GIO gives such files.
  std::set<std::string> left = Entries(dir.Path());
  left.erase("real.lrc");
  left.erase("song.lrc");
  ASSERT_EQ(left.size(), 1u) << "one temporary";
  const std::string temporary = *left.begin();
  EXPECT_TRUE(temporary.starts_with(".goutputstream-")) << temporary;
  // Exactly one page shows that the kill came during the write. A fault taken before any text was
  // written, while checking it for instance, would leave the temporary empty and fail here.
  EXPECT_EQ(ReadBytes(dir / temporary),
            std::string(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), 'n'))
      << "it holds what was written before the kill";
}

TEST(FilesOutputStream, WritesExactlyTheTextAndReplacesTheEarlierFile) {
  // The texts cover a missing last line ending, blanks at the ends, characters of several bytes,
  // and a long text whose "end" would be lost if its last part were not written.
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
    // The folder holds the target and nothing else, so the temporary did not outlive the save.
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"out.lrc"});
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";
  }
}

TEST(FilesOutputStream, DroppedUnclosedStreamLeavesTheTargetAlone) {
  TempDir dir;
  WriteBytes(dir / "a.txt", "earlier");
  {
    // The inner block ends the stream's life before the checks. Dropping it without Close must
    // both keep the earlier text and remove the temporary.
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
  // Only a mark at the very start is dropped, and a file holding nothing else reads as empty. Line
  // endings come through ReadAll unchanged, CR LF included.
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
  // CR LF counts as one ending, so no empty line appears between "Artist" and "Author", while the
  // two LFs after "third" do give one. Blanks are kept, and "last" counts as a line without an
  // ending.
  WriteBytes(dir / "in.txt", "\xEF\xBB\xBF  Artist \r\nAuthor\rthird\n\nlast");
  auto stream = TextInputStream::Open(Item(dir / "in.txt"));
  const char* expected[] = {"  Artist ", "Author", "third", "", "last"};
  for (const char* line : expected) {
    // Asked before each line, the last one included: the end is reached only when nothing is left
    // to return.
    EXPECT_FALSE(stream->EndOfFile());
    EXPECT_EQ(stream->ReadLine(), line);
  }
  EXPECT_TRUE(stream->EndOfFile());
  EXPECT_EQ(stream->ReadLine(), "") << "past the end gives empty lines";
  stream->Close();
}

// Lines are read only as far as they go: a fault further on does not spoil
// them, a CR LF split between two reads is one ending, and a bounded line is
// cut at a whole character, the rest of it passed over unread as text.
TEST(FilesInputStream, ReadLineReadsOnlyAsFarAsTheLine) {
  const std::string not_text = "The file is not UTF-8 text.";
  struct Case {
    std::string name, bytes;
    // The most bytes a line may give, not characters. With 5, "abcdefgh" gives "abcde", and the
    // next call starts at the following line, not at "fgh". With 4, "ab" and a three-byte
    // character give just "ab", as the character would end at byte 5. A byte-order mark does not
    // count towards it.
    std::size_t limit;
    std::vector<std::string> lines;  // then the outcome of one more ReadLine
    std::string after;
  };
  const std::size_t all = std::string::npos;
  // The 65535 letters put the CR at byte 65536, so a reader taking 65536 bytes at a time finds the
  // LF only in its next read. Literals such as "\xAC" "cd" are split because a hex escape takes in
  // every hex digit after it, and c and d are hex digits.
  const Case cases[] = {
      {"a fault on line 3", "one\ntwo\ncaf\xE9\n", all, {"one", "two"}, not_text},
      {"binary after line 1", "one\n" + std::string(300000, '\0'), all, {"one"}, not_text},
      {"a NUL on line 1", std::string("o\0ne\ntwo", 8), all, {}, not_text},
      {"CR LF across a read", std::string(65535, 'x') + "\r\nnext", all,
       {std::string(65535, 'x'), "next"}, ""},
      {"a lone CR at a read's end", std::string(65535, 'x') + "\rnext", all,
       {std::string(65535, 'x'), "next"}, ""},
      {"a bounded line", "abcdefgh\nnext\n", 5, {"abcde"}, "next"},
      {"a bounded line, its CR LF across a read", std::string(65535, 'x') + "\r\nnext", 9,
       {std::string(9, 'x')}, "next"},
      {"a bounded line, the rest of it not text", "abcd\xFF\xFE\r\nnext", 4, {"abcd"}, "next"},
      {"a bounded last line", "abcdefgh", 5, {"abcde"}, ""},
      {"a line of exactly the bound", "abc\r\nd", 3, {"abc", "d"}, ""},
      {"a cut inside a character", "ab\xE2\x82\xAC" "cd\nnext", 4, {"ab"}, "next"},
      {"a cut after a whole character", "ab\xE2\x82\xAC" "cd\nnext", 5, {"ab\xE2\x82\xAC"}, "next"},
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
      // One more call gives the next line, an empty line at the end of the file, or an exception
      // whose message is compared in its place.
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
    // Growing a file this way adds holes that read as NUL bytes and take no disk space. The LL
    // keeps 16 << 30 from overflowing an int.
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
    // Becomes the exit status: 1 for each wrong result, and 10 more for an exception that was not
    // expected, such as running out of memory under the limit. Only 0 passes.
    int failures = 0;
    try {
      auto stream = TextInputStream::Open(Item(path));
      if (stream->ReadLine(65536) != "Artist" || stream->ReadLine(65536) != "Author") ++failures;
      auto holes = TextInputStream::Open(Item(dir / "holes.txt"));
      try {
        // The whole file is one line of NULs with no ending. The call has to refuse it from its
        // first bytes; looking for the line's end first would mean reading 16 GB.
        holes->ReadLine(65536);
        ++failures;  // NUL bytes are not text
      } catch (const toolkit::IOException&) {
      }
    } catch (...) {
      failures += 10;
    }
    // Leaves without destructors or exit handlers, so the child's copies of the parent's objects,
    // the temporary folder's among them, are not destroyed a second time.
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
  // The length is given because the text would otherwise end at its NUL.
  WriteBytes(dir / "nul.txt", std::string("a\0b", 3));
  // The first two bytes of a three-byte character: the fault shows only when the file ends before
  // the third.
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
  // The expected texts come from strerror where the system's own error is passed on.
  // /proc/self/mem opens well but fails on reading, as nothing is mapped at address 0, so it
  // covers an error that comes after the open.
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
  // Without this, root could read locked.txt despite its mode of 0000, and that case would report
  // no error.
  files_test::WithoutPermissionOverride no_override;
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { ReadAllOf(c.path); }), c.message) << c.path;
  }

  WriteBytes(dir / "ok.txt", "fine");
  auto stream = TextInputStream::Open(Item(dir / "ok.txt"));
  // The encoding can be set after the open because it is judged when the text is read, so the
  // error is expected from ReadAll.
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
    // Has to be set between Open and ReadAll, as it is the read that enforces it.
    stream->MaximumLength = most;
    std::string text = stream->ReadAll();
    stream->Close();
    return text;
  };
  EXPECT_EQ(read(dir / "at.txt", 1024), std::string(1024, 'a'));
  EXPECT_EQ(read(dir / "over.txt", 0), std::string(1025, 'a')) << "0: no limit";
  // The bound itself is allowed: 1024 bytes pass a limit of 1024 and 1025 do not. The message
  // gives 1024 as "1 KB" but 1000, not a whole number of KB, in bytes.
  EXPECT_EQ(ErrorOf([&] { read(dir / "over.txt", 1024); }), "The file is larger than 1 KB.");
  EXPECT_EQ(ErrorOf([&] { read(dir / "over.txt", 1000); }), "The file is larger than 1000 bytes.");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] { read(dir / "huge.txt", 256 * 1024); }), "The file is larger than 256 KB.");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.1)
      << "refused without reading it";
  // The system gives its files here a size of 0, whatever they hold.
  EXPECT_EQ(ErrorOf([&] { read("/proc/self/maps", 64); }), "The file is larger than 64 bytes.");
  // A stated size of 0 must not be taken for an empty file: under a generous limit the content
  // still arrives.
  EXPECT_FALSE(read("/proc/self/maps", 1 << 20).empty());
}

TEST(FilesFolderItem, ChildResolvesLinksAndRefusesImpossibleNames) {
  TempDir dir;
  WriteBytes(dir / "Settings.txt", "x");
  ASSERT_EQ(::symlink((dir / "Settings.txt").c_str(), (dir / "link").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str()), 0);
  // The second argument of Child says whether a link is followed: with true, "link" gives the item
  // for Settings.txt, and with false the link itself.
  const FolderItem folder(dir.Path());

  auto plain = folder.Child("Settings.txt", true);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->NativePath(), dir / "Settings.txt");
  EXPECT_TRUE(plain->Exists());

  auto link = folder.Child("link", true);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Name(), "Settings.txt");
  EXPECT_EQ(folder.Child("link", false)->Name(), "link");

  // A link to nothing still gives an item, one that does not exist. A null result is kept for
  // names that cannot be a single entry of a folder: the empty name and one with a slash.
  auto dangling = folder.Child("dangling", true);
  ASSERT_NE(dangling, nullptr);
  EXPECT_FALSE(dangling->Exists());

  EXPECT_EQ(folder.Child("", true), nullptr);
  EXPECT_EQ(folder.Child("a/b", true), nullptr);
}
