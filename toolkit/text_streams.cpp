#include "text_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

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

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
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

// A fresh file beside the target, created with the usual permissions.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& path) {
  static std::mt19937_64 random{std::random_device{}()};
  // Keep the name within the file system's limit for long target names.
  const std::string stem = "." + name.substr(0, 200) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = (folder == "/" ? "" : folder) + "/" + stem + std::to_string(random() % 1000000000);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

// ---- TextInputStream ----

std::shared_ptr<TextInputStream> TextInputStream::Open(const FolderItemRef& file) {
  if (file == nullptr) throw NilObjectException();
  int fd;
  // Non-blocking, so that a pipe without a writer cannot hang the open.
  do {
    fd = ::open(file->NativePath().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) ThrowSystemError(errno);
  auto stream = std::shared_ptr<TextInputStream>(new TextInputStream(fd));
  // A pipe or a device may never end; such a "file" holds no text to load.
  struct stat st {};
  if (::fstat(fd, &st) != 0) ThrowSystemError(errno);
  if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode)) {
    throw IOException("The file is not a regular file.");
  }
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) ThrowSystemError(errno);
  return stream;
}

TextInputStream::~TextInputStream() {
  if (fd_ >= 0) ::close(fd_);
}

void TextInputStream::Load() {
  if (loaded_) return;
  if (fd_ < 0) throw IOException("The file is closed.");
  if (!EqualsIgnoreCase(Encoding, "UTF-8")) {
    throw IOException("Unsupported text encoding: " + Encoding);
  }
  if (MaximumLength > 0) {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowSystemError(errno);
    if (static_cast<std::uintmax_t>(st.st_size) > MaximumLength) ThrowTooLarge(MaximumLength);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError(errno);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // The size seen above may be stale or, for some files, not the size at all.
    if (MaximumLength > 0 && bytes.size() > MaximumLength) ThrowTooLarge(MaximumLength);
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
  if (!IsValidUtf8Text(bytes)) throw IOException("The file is not UTF-8 text.");
  content_ = std::move(bytes);
  loaded_ = true;
}

std::string TextInputStream::ReadAll() {
  Load();
  std::string rest = content_.substr(position_);
  position_ = content_.size();
  return rest;
}

std::string TextInputStream::ReadLine() {
  Load();
  const std::size_t end = content_.find_first_of("\r\n", position_);
  if (end == std::string::npos) return ReadAll();
  std::string line = content_.substr(position_, end - position_);
  position_ = end + 1;
  if (content_[end] == '\r' && position_ < content_.size() && content_[position_] == '\n') {
    ++position_;
  }
  return line;
}

bool TextInputStream::EndOfFile() {
  Load();
  return position_ >= content_.size();
}

void TextInputStream::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) ThrowSystemError(errno);
}

// ---- TextOutputStream ----

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const FolderItemRef& file) {
  if (file == nullptr) throw NilObjectException();
  IgnoreFileSizeSignal();
  std::string target = file->NativePath();
  // Writing through a link replaces the file it points to, not the link.
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(target.c_str(), resolved) != nullptr) target = resolved;
  }
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) ThrowSystemError(EISDIR);

  std::string temporary;
  const int fd = CreateTemporary(FolderOf(target), NameOf(target), temporary);
  if (fd < 0) ThrowSystemError(errno);
  auto stream = std::shared_ptr<TextOutputStream>(new TextOutputStream(fd, temporary, target));
  // A replaced file keeps its permissions.
  if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) stream->Fail(errno);
  return stream;
}

TextOutputStream::~TextOutputStream() { Discard(); }

void TextOutputStream::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

void TextOutputStream::Fail(int error) {
  Discard();
  ThrowSystemError(error);
}

void TextOutputStream::Write(std::string_view text) {
  if (fd_ < 0) throw IOException("The file is closed.");
  while (!text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (n == 0) Fail(ENOSPC);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TextOutputStream::Close() {
  if (fd_ < 0) throw IOException("The file is closed.");
  // Delayed write errors (a full disk) surface here, before the target is
  // replaced.
  if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) Fail(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  temporary_.clear();
}

}  // namespace toolkit
