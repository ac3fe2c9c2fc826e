#include "text_streams.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <utility>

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

void TextInputStream::Begin() {
  if (begun_) return;
  if (fd_ < 0) throw IOException("The file is closed.");
  if (!EqualsIgnoreCase(Encoding, "UTF-8")) {
    throw IOException("Unsupported text encoding: " + Encoding);
  }
  if (MaximumLength > 0) {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowSystemError(errno);
    if (static_cast<std::uintmax_t>(st.st_size) > MaximumLength) ThrowTooLarge(MaximumLength);
  }
  while (content_.size() < kByteOrderMark.size() && ReadMore()) {
  }
  if (content_.starts_with(kByteOrderMark)) content_.erase(0, kByteOrderMark.size());
  begun_ = true;
}

bool TextInputStream::ReadMore() {
  if (at_end_) return false;
  if (fd_ < 0) throw IOException("The file is closed.");
  content_.erase(0, position_);
  position_ = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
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
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) ThrowSystemError(errno);
}

// ---- TextOutputStream ----

namespace {

// GIO's own words for a target it will not replace.
constexpr const char* kNotRegularFile = "Target file is not a regular file";

[[noreturn]] void ThrowGError(GError* error) {
  IOException exception(error->message);
  g_error_free(error);
  throw exception;
}

}  // namespace

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const FolderItemRef& file) {
  if (file == nullptr) throw NilObjectException();
  IgnoreFileSizeSignal();
  const std::string& path = file->NativePath();
  // GIO refuses a special file only after opening it, and opening a pipe for
  // writing waits for a reader that may never come (a device may act on the
  // open itself). Whatever the path leads to is looked at first. A folder is
  // left to GIO, which names it.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    throw IOException(kNotRegularFile);
  }
  GFile* target = g_file_new_for_path(path.c_str());
  GError* error = nullptr;
  GFileOutputStream* stream =
      g_file_replace(target, nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &error);
  g_object_unref(target);
  if (stream == nullptr) ThrowGError(error);
  return std::shared_ptr<TextOutputStream>(new TextOutputStream(stream));
}

TextOutputStream::~TextOutputStream() { Discard(); }

void TextOutputStream::Discard() {
  if (stream_ == nullptr) return;
  GFileOutputStream* stream = std::exchange(stream_, nullptr);
  // A stream dropped unclosed would put its text in place when it goes; a
  // cancelled close removes the temporary instead and keeps the earlier file.
  GCancellable* cancel = g_cancellable_new();
  g_cancellable_cancel(cancel);
  (void)g_output_stream_close(G_OUTPUT_STREAM(stream), cancel, nullptr);
  g_object_unref(cancel);
  g_object_unref(stream);
}

void TextOutputStream::Write(std::string_view text) {
  if (stream_ == nullptr) throw IOException("The file is closed.");
  GError* error = nullptr;
  gsize written = 0;
  if (!g_output_stream_write_all(G_OUTPUT_STREAM(stream_), text.data(), text.size(), &written,
                                 nullptr, &error)) {
    Discard();
    ThrowGError(error);
  }
}

void TextOutputStream::Close() {
  if (stream_ == nullptr) throw IOException("The file is closed.");
  GFileOutputStream* stream = std::exchange(stream_, nullptr);
  // The temporary takes the target's place here: a failed close means the
  // text was not saved.
  GError* error = nullptr;
  const bool closed = g_output_stream_close(G_OUTPUT_STREAM(stream), nullptr, &error);
  g_object_unref(stream);
  if (!closed) ThrowGError(error);
}

}  // namespace toolkit
