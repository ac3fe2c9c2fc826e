/*
 * Wraps a path string: names and plain children are worked out from the text alone, while
 * questions about existence, folders and links go to the file system afresh on each call.
 */
#include "folder_item.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "exceptions.h"

namespace toolkit {

std::string FolderItem::Name() const {
  // Trailing slashes go first, so "/music/live/" gives "live"; the root keeps its one slash and
  // gives an empty name.
  std::string path = native_path_;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FolderItem::Exists() const {
  struct stat st {};
  // stat follows links, so a link whose target is gone counts as missing, as does any path on
  // which stat fails.
  return ::stat(native_path_.c_str(), &st) == 0;
}

bool FolderItem::IsFolder() const {
  struct stat st {};
  return ::stat(native_path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name) const {
  std::string path = native_path_;
  if (path.empty() || path.back() != '/') path.push_back('/');
  return std::make_shared<FolderItem>(path + name);
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name, bool follow_links) const {
  if (name.empty() || name.find('/') != std::string::npos) return nullptr;
  auto child = Child(name);
  struct stat st {};
  // lstat examines the link itself; stat would describe its target, and S_ISLNK would never hold.
  if (follow_links && ::lstat(child->NativePath().c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // A dangling link stays as it is and reports that it does not exist.
    if (char* resolved = ::realpath(child->NativePath().c_str(), nullptr)) {
      child = std::make_shared<FolderItem>(resolved);
      std::free(resolved);
    }
  }
  return child;
}

FolderItemRef CurrentWorkingDirectory() {
  std::vector<char> buffer(4096);
  // ERANGE means the path did not fit, so the buffer doubles (4096, then 8192) and the call is
  // repeated; any other error is thrown.
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) throw IOException(std::strerror(errno));
    buffer.resize(buffer.size() * 2);
  }
  return std::make_shared<FolderItem>(buffer.data());
}

}  // namespace toolkit
