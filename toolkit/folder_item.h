#pragma once

#include <memory>
#include <string>

namespace toolkit {

// A file or folder by its native path.
class FolderItem {
 public:
  explicit FolderItem(std::string native_path) : native_path_(std::move(native_path)) {}

  const std::string& NativePath() const { return native_path_; }
  // The last part of the path: the file's name without its folder.
  std::string Name() const;
  bool Exists() const;
  bool IsFolder() const;
  // The item of that name inside this folder.
  std::shared_ptr<FolderItem> Child(const std::string& name) const;
  // The entry of that name inside this folder, with a link resolved to what
  // it points at when follow_links is set; nothing for a name that cannot be
  // an entry (empty, or holding a slash).
  std::shared_ptr<FolderItem> Child(const std::string& name, bool follow_links) const;

 private:
  std::string native_path_;
};

using FolderItemRef = std::shared_ptr<FolderItem>;

// The process's current working directory.
FolderItemRef CurrentWorkingDirectory();

}  // namespace toolkit
