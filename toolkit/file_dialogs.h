#pragma once

#include <string>

#include "folder_item.h"

namespace toolkit {

// The modal open and save dialogs. Filter is the name of a registered file
// type: the dialog offers the files that end in one of its extensions.
class FolderItemDialog {
 public:
  virtual ~FolderItemDialog() = default;
  std::string Title;
  std::string PromptText;
  std::string Filter;
  std::string SuggestedFileName;
  // The chosen file, or nothing when the dialog was cancelled.
  virtual FolderItemRef ShowModal() = 0;
};

class OpenFileDialog : public FolderItemDialog {
 public:
  FolderItemRef ShowModal() override;
};

class SaveFileDialog : public FolderItemDialog {
 public:
  FolderItemRef ShowModal() override;
};

}  // namespace toolkit
