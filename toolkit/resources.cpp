/*
 * Locates folders relative to the running executable through the link Linux keeps in /proc, so the
 * working directory does not matter.
 */
#include "resources.h"

#include <filesystem>
#include <system_error>

#include "exceptions.h"

namespace toolkit {

FolderItemRef ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    throw IOException("Unable to find the program's own file: " + error.message());
  }
  return std::make_shared<FolderItem>(exe.parent_path().string());
}

FolderItemRef ResourcesFolder() {
  FolderItemRef folder = ExecutableFolder()->Child(kResourcesFolderName);
  // A plain file of that name is refused just like a missing entry.
  if (!folder || !folder->IsFolder()) {
    throw IOException("The program's resources folder is missing: " +
                      ExecutableFolder()->NativePath() + "/" + kResourcesFolderName);
  }
  return folder;
}

}  // namespace toolkit
