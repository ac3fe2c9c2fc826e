#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// One button of a MessageDialog.
class MessageDialogButton {
 public:
  std::string Caption;
  bool Visible = true;
  bool Default = false;
};

// A modal question with up to three buttons. ShowModal returns the button
// that closed it: the dialog's own ActionButton, CancelButton or
// AlternateActionButton object, so callers compare addresses.
class MessageDialog {
 public:
  MessageDialog();

  std::string Title;
  std::string Message;
  std::string Explanation;
  // -1 no icon, 0 note, 1 caution, 2 stop, 3 question.
  std::int64_t Icon = 0;
  MessageDialogButton ActionButton;
  MessageDialogButton CancelButton;
  MessageDialogButton AlternateActionButton;

  // Runs the dialog without a parent window and waits for it. Closing it by
  // the window manager or Escape counts as the cancel button when it is shown,
  // as no button otherwise (nullptr).
  MessageDialogButton* ShowModal();
};

}  // namespace toolkit
