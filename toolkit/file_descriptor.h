#pragma once

#include <sys/types.h>

#include <string>
#include <utility>

namespace toolkit {

// A file descriptor closed when it goes, unless handed on.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { Reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  int Release() { return std::exchange(fd_, -1); }
  // Closes the one held, if any, and holds `fd`.
  void Reset(int fd = -1);
  // Closes it and says whether that went well; afterwards none is held.
  // Returns 0 or the close's errno (EINTR counts as closed).
  int Close();

 private:
  int fd_;
};

// Opens `path` for reading. The open itself does not block, so that a FIFO
// without a writer, or one put at the path since the caller looked, cannot
// hold it up; `type` then gets the opened file's type (S_IFREG...) from
// fstat, and reads block again as usual. The caller decides which types it
// reads. Returns 0, or the errno of the step that failed, with no file open.
int OpenForReading(const std::string& path, FileDescriptor& file, mode_t& type);

}  // namespace toolkit
