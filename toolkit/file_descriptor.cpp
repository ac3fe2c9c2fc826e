/*
 * Closes descriptors through an owning handle, which also cleans up when OpenForReading fails
 * midway.
 */
#include "file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace toolkit {

void FileDescriptor::Reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

int FileDescriptor::Close() {
  if (fd_ < 0) return 0;
  // Release empties the handle first, so the destructor cannot close the same number again.
  return ::close(Release()) != 0 && errno != EINTR ? errno : 0;
}

int OpenForReading(const std::string& path, FileDescriptor& file, mode_t& type) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  FileDescriptor opened(fd);
  struct stat st {};
  // The errno is copied out before the destructor of `opened` closes fd.
  if (::fstat(fd, &st) != 0) return errno;
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) return errno;
  type = st.st_mode & S_IFMT;
  file = std::move(opened);
  return 0;
}

}  // namespace toolkit
