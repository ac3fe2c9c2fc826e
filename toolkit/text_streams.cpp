#include "text_streams.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/falloc.h>
#include <sys/resource.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include "exceptions.h"
#include "text.h"

namespace toolkit {

namespace {

[[noreturn]] void ThrowSystemError(int error) { throw IOException(std::strerror(error)); }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void ThrowTooLarge(std::size_t most) {
  const std::string size = most % 1024 == 0 ? std::to_string(most / 1024) + " KB"
                                            : std::to_string(most) + " bytes";
  throw IOException("The file is larger than " + size + ".");
}

// A write past the process's file-size limit must come back as an error
// (EFBIG) rather than end the program, and with it the user's lyrics.
void IgnoreFileSizeSignal() {
  static const bool done = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)done;
}

// A GObject given back with its reference.
struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

}  // namespace

// ---- TextInputStream ----

std::shared_ptr<TextInputStream> TextInputStream::Open(const FolderItemRef& file) {
  if (file == nullptr) throw NilObjectException();
  FileDescriptor opened;
  mode_t type = 0;
  if (const int error = OpenForReading(file->NativePath(), opened, type); error != 0) {
    ThrowSystemError(error);
  }
  // A pipe or a device may never end; such a "file" holds no text to load.
  // A folder is let through: reading it names the fault.
  if (!S_ISREG(type) && !S_ISDIR(type)) throw IOException("The file is not a regular file.");
  return std::shared_ptr<TextInputStream>(new TextInputStream(std::move(opened)));
}

void TextInputStream::Begin() {
  if (begun_) return;
  if (!file_.IsOpen()) throw IOException("The file is closed.");
  if (!EqualsIgnoreCase(Encoding, "UTF-8")) {
    throw IOException("Unsupported text encoding: " + Encoding);
  }
  if (MaximumLength > 0) {
    struct stat st {};
    if (::fstat(file_.Get(), &st) != 0) ThrowSystemError(errno);
    if (static_cast<std::uintmax_t>(st.st_size) > MaximumLength) ThrowTooLarge(MaximumLength);
  }
  while (content_.size() < kByteOrderMark.size() && ReadMore()) {
  }
  if (content_.starts_with(kByteOrderMark)) content_.erase(0, kByteOrderMark.size());
  begun_ = true;
}

bool TextInputStream::ReadMore() {
  if (at_end_) return false;
  if (!file_.IsOpen()) throw IOException("The file is closed.");
  content_.erase(0, position_);
  position_ = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file_.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError(errno);
    }
    if (n == 0) {
      at_end_ = true;
      return false;
    }
    content_.append(buffer, static_cast<std::size_t>(n));
    read_ += static_cast<std::size_t>(n);
    // The size seen at the start may be stale or, for some files, not the size at all.
    if (MaximumLength > 0 && read_ > MaximumLength) ThrowTooLarge(MaximumLength);
    return true;
  }
}

std::string TextInputStream::ReadAll() {
  Begin();
  while (ReadMore()) {
  }
  content_.erase(0, position_);
  position_ = 0;
  if (!IsValidUtf8Text(content_)) throw IOException("The file is not UTF-8 text.");
  return std::exchange(content_, std::string());
}

std::string TextInputStream::ReadLine(std::size_t limit) {
  Begin();
  // Offsets from position_, which reading more moves.
  std::size_t searched = 0;
  std::size_t length;
  for (;;) {
    const std::size_t found = content_.find_first_of("\r\n", position_ + searched);
    length = (found == std::string::npos ? content_.size() : found) - position_;
    if (length > limit) return CutLine(limit);
    // A CR read last may be the first half of a CR LF.
    if (found != std::string::npos && (content_[found] == '\n' || found + 1 < content_.size())) {
      break;
    }
    searched = length;
    if (!ReadMore()) break;
  }
  std::string line = content_.substr(position_, length);
  if (!IsValidUtf8Text(line)) throw IOException("The file is not UTF-8 text.");
  std::size_t next = position_ + length;
  if (next < content_.size()) {
    if (content_[next] == '\r' && next + 1 < content_.size() && content_[next + 1] == '\n') ++next;
    ++next;
  }
  position_ = next;
  return line;
}

std::string TextInputStream::CutLine(std::size_t limit) {
  std::string line = content_.substr(position_, limit);
  // A character that the cut split is left out; anything else must be text.
  for (std::size_t tail = 1; tail <= 3 && tail <= line.size(); ++tail) {
    const char* start = line.data() + line.size() - tail;
    if (g_utf8_get_char_validated(start, static_cast<gssize>(tail)) == static_cast<gunichar>(-2)) {
      line.resize(line.size() - tail);
      break;
    }
  }
  if (!IsValidUtf8Text(line)) throw IOException("The file is not UTF-8 text.");
  SkipLine(position_ + limit);
  return line;
}

void TextInputStream::SkipLine(std::size_t from) {
  position_ = from;
  for (;;) {
    const std::size_t found = content_.find_first_of("\r\n", position_);
    if (found == std::string::npos) {
      position_ = content_.size();
      if (!ReadMore()) return;
      continue;
    }
    position_ = found + 1;
    // A CR read last may be the first half of a CR LF.
    if (content_[found] == '\r' && (position_ < content_.size() || ReadMore()) &&
        content_[position_] == '\n') {
      ++position_;
    }
    return;
  }
}

bool TextInputStream::EndOfFile() {
  Begin();
  return position_ >= content_.size() && !ReadMore();
}

void TextInputStream::Close() {
  if (const int error = file_.Close(); error != 0) ThrowSystemError(error);
}

// ---- TextOutputStream ----

namespace {

// GIO's own words for a target it will not replace.
constexpr const char* kNotRegularFile = "Target file is not a regular file";

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

[[noreturn]] void ThrowGError(GError* error) {
  IOException exception(error->message);
  g_error_free(error);
  throw exception;
}

// The failures of our own writing, worded as GIO words its own.
[[noreturn]] void ThrowOpeningError(const std::string& path, int error) {
  gchar* shown = g_filename_display_name(path.c_str());
  std::string message = std::string("Error opening file “") + shown + "”: " + g_strerror(error);
  g_free(shown);
  throw IOException(message);
}

[[noreturn]] void ThrowWritingError(int error) {
  throw IOException(std::string("Error writing to file: ") + g_strerror(error));
}

// The file that a chain of links finally names, or the path itself where it
// is no link. A relative link is read from the link's own folder.
std::string FinalTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    if (links == kMostLinks) ThrowOpeningError(path, ELOOP);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), target, sizeof target);
    if (n < 0) ThrowOpeningError(path, errno);
    if (static_cast<std::size_t>(n) >= sizeof target) ThrowOpeningError(path, ENAMETOOLONG);
    std::string next(target, static_cast<std::size_t>(n));
    if (!next.starts_with('/')) {
      const std::size_t slash = current.rfind('/');
      if (slash != std::string::npos) next = current.substr(0, slash + 1) + next;
    }
    current = std::move(next);
  }
}

// Whether this process could make a temporary beside the file and give it
// the file's owner and group, as GIO does before it renames the temporary
// over the file. Where it could not, GIO would rewrite the file in place
// without reserving room first.
bool TemporaryCanStandIn(const std::string& path, const struct stat& st) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps[2]{};
  if (::syscall(SYS_capget, &header, caps) == 0 &&
      (caps[CAP_CHOWN / 32].effective & (1u << (CAP_CHOWN % 32))) != 0) {
    return true;
  }
  if (st.st_uid != ::geteuid()) return false;
  if (st.st_gid == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, st.st_gid) != groups.begin() + got;
}

// Room for `length` bytes in the file, taken before any of it changes.
// Returns 0 or the system's error.
int ReserveRoom(int fd, off_t length) {
  int result;
  do {
    result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return 0;
  if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  // A file system that cannot reserve past the end grows the file instead;
  // when even that fails, it is shrunk back to what it held.
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  const int error = ::posix_fallocate(fd, 0, length);
  if (error != 0) (void)!::ftruncate(fd, st.st_size);
  return error;
}

// Writes all of the text at the offset; 0 or the system's error.
int WriteAllAt(int fd, std::string_view text, off_t offset) {
  while (!text.empty()) {
    const ssize_t n = ::pwrite(fd, text.data(), text.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return 0;
}

}  // namespace

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const FolderItemRef& file) {
  if (file == nullptr) throw NilObjectException();
  IgnoreFileSizeSignal();
  std::shared_ptr<TextOutputStream> stream(new TextOutputStream());
  // Replaced through a link, the temporary would take the link's place and
  // GIO writes in place instead: the file the link names is saved.
  stream->path_ = FinalTarget(file->NativePath());
  const char* path = stream->path_.c_str();
  // Opening a pipe for writing waits for a reader that may never come, and
  // a device may act on the open itself: whatever is there is looked at
  // first. A folder, or a path that cannot be looked at, is left to GIO,
  // which names the fault.
  for (bool again = true;; again = false) {
    struct stat st {};
    if (::lstat(path, &st) != 0) {
      if (errno != ENOENT) break;
      int fd;
      do {
        fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      } while (fd < 0 && errno == EINTR);
      if (fd >= 0) {
        stream->way_ = Way::kNewFile;
        stream->file_.Reset(fd);
        stream->open_ = true;
        return stream;
      }
      if (errno == EEXIST && again) continue;  // made meanwhile
      ThrowOpeningError(path, errno);
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) throw IOException(kNotRegularFile);
    if (S_ISREG(st.st_mode) && (st.st_nlink > 1 || !TemporaryCanStandIn(stream->path_, st))) {
      int fd;
      do {
        fd = ::open(path, O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
      } while (fd < 0 && errno == EINTR);
      if (fd < 0) ThrowOpeningError(path, errno);
      stream->way_ = Way::kInPlace;
      stream->file_.Reset(fd);
      stream->open_ = true;
      return stream;
    }
    break;
  }
  const std::unique_ptr<GFile, GObjectUnref> target(g_file_new_for_path(path));
  GError* error = nullptr;
  stream->stream_.reset(
      g_file_replace(target.get(), nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &error));
  if (stream->stream_ == nullptr) ThrowGError(error);
  stream->open_ = true;
  return stream;
}

void TextOutputStream::Unref::operator()(GFileOutputStream* stream) const {
  g_object_unref(stream);
}

TextOutputStream::~TextOutputStream() { Discard(); }

void TextOutputStream::Discard() {
  if (!open_) return;
  open_ = false;
  pending_.clear();
  if (way_ == Way::kReplace) {
    const std::unique_ptr<GFileOutputStream, Unref> stream = std::move(stream_);
    // A stream dropped unclosed would put its text in place when it goes; a
    // cancelled close removes the temporary instead and keeps the earlier file.
    const std::unique_ptr<GCancellable, GObjectUnref> cancel(g_cancellable_new());
    g_cancellable_cancel(cancel.get());
    (void)g_output_stream_close(G_OUTPUT_STREAM(stream.get()), cancel.get(), nullptr);
    return;
  }
  const FileDescriptor file = std::move(file_);
  const int fd = file.Get();
  if (way_ == Way::kNewFile) {
    // A new file cut short holds no text anyone had: it goes, unless
    // something else has taken its name meanwhile.
    struct stat made {}, there {};
    const bool ours = ::fstat(fd, &made) == 0 && ::lstat(path_.c_str(), &there) == 0 &&
                      made.st_dev == there.st_dev && made.st_ino == there.st_ino;
    if (ours) ::unlink(path_.c_str());
  }
}

void TextOutputStream::Write(std::string_view text) {
  if (!open_) throw IOException("The file is closed.");
  switch (way_) {
    case Way::kReplace: {
      GError* error = nullptr;
      gsize written = 0;
      if (!g_output_stream_write_all(G_OUTPUT_STREAM(stream_.get()), text.data(), text.size(),
                                     &written, nullptr, &error)) {
        Discard();
        ThrowGError(error);
      }
      return;
    }
    case Way::kNewFile:
      WriteNewFile(text);
      return;
    case Way::kInPlace:
      // Nothing of the file changes before the whole length is known and
      // reserved.
      pending_.append(text);
      return;
  }
}

void TextOutputStream::WriteNewFile(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(file_.Get(), text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      Discard();
      ThrowWritingError(error);
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TextOutputStream::Close() {
  if (!open_) throw IOException("The file is closed.");
  if (way_ == Way::kInPlace) {
    CloseInPlace();
    return;
  }
  if (way_ == Way::kNewFile) {
    // Some file systems report a lack of room only when the data reaches
    // the disk.
    if (::fsync(file_.Get()) != 0) {
      const int error = errno;
      Discard();
      ThrowWritingError(error);
    }
    open_ = false;
    if (const int error = file_.Close(); error != 0) {
      ::unlink(path_.c_str());
      throw IOException(std::string("Error closing file: ") + g_strerror(error));
    }
    return;
  }
  open_ = false;
  const std::unique_ptr<GFileOutputStream, Unref> stream = std::move(stream_);
  // The temporary takes the target's place here: a failed close means the
  // text was not saved.
  GError* error = nullptr;
  if (!g_output_stream_close(G_OUTPUT_STREAM(stream.get()), nullptr, &error)) ThrowGError(error);
}

void TextOutputStream::CloseInPlace() {
  const std::string text = std::exchange(pending_, std::string());
  const FileDescriptor file = std::move(file_);
  const int fd = file.Get();
  open_ = false;
  // Past the process's file-size limit, or without room for the whole text,
  // the file is refused before any of it changes: once the old text is
  // overwritten, a write that stops part-way would leave neither text.
  int refusal = 0;
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      text.size() > limit.rlim_cur) {
    refusal = EFBIG;
  } else if (!text.empty()) {
    refusal = ReserveRoom(fd, static_cast<off_t>(text.size()));
  }
  if (refusal != 0) {
    throw IOException(
        std::string("Not enough room to rewrite the file in place; it is left as it was: ") +
        g_strerror(refusal));
  }
  if (const int error = WriteAllAt(fd, text, 0); error != 0) ThrowWritingError(error);
  if (::ftruncate(fd, static_cast<off_t>(text.size())) != 0) ThrowWritingError(errno);
  if (::fsync(fd) != 0) ThrowWritingError(errno);
}

}  // namespace toolkit
