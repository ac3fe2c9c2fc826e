#pragma once

#include <string>

#include "folder_item.h"

namespace toolkit {

// The name of the folder beside the executable that holds the files the
// program reads at run time (its pictures).
inline constexpr const char* kResourcesFolderName = "Resources";

// The resources folder beside the running executable, found through
// /proc/self/exe so that it holds in the build tree and after installation
// alike. Raises IOException when the folder is not there.
FolderItemRef ResourcesFolder();

// The folder that holds the running executable.
FolderItemRef ExecutableFolder();

}  // namespace toolkit
