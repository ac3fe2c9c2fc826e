/*
 * Turns a MessageDialog description into a GTK dialog, runs it and maps the response back to a
 * button. The GTK dialog exists only during ShowModal, while the button objects belong to the
 * MessageDialog. The returned pointer is therefore valid only as long as that object lives.
 */
#include "message_dialog.h"

#include <gtkmm/messagedialog.h>

#include "modal.h"

namespace toolkit {

namespace {
// Positive on purpose: GTK's predefined responses are negative, so these cannot collide with
// cancel or a window close.
constexpr int kAction = 1;
constexpr int kAlternate = 2;

Gtk::MessageType TypeForIcon(std::int64_t icon) {
  switch (icon) {
    case 0: return Gtk::MESSAGE_INFO;
    case 1: return Gtk::MESSAGE_WARNING;
    case 2: return Gtk::MESSAGE_ERROR;
    case 3: return Gtk::MESSAGE_QUESTION;
    default: return Gtk::MESSAGE_OTHER;
  }
}
}  // namespace

MessageDialog::MessageDialog() {
  ActionButton.Caption = "OK";
  ActionButton.Default = true;
  CancelButton.Caption = "Cancel";
  CancelButton.Visible = false;
  AlternateActionButton.Caption = "Don't Save";
  AlternateActionButton.Visible = false;
}

MessageDialogButton* MessageDialog::ShowModal() {
  Gtk::MessageDialog dialog(Message, false, TypeForIcon(Icon), Gtk::BUTTONS_NONE, true);
  dialog.set_title(Title.empty() ? std::string("Quillmere") : Title);
  if (!Explanation.empty()) dialog.set_secondary_text(Explanation);
  // Button order as GTK places them: the action last, on the right.
  if (AlternateActionButton.Visible) dialog.add_button(AlternateActionButton.Caption, kAlternate);
  if (CancelButton.Visible) dialog.add_button(CancelButton.Caption, Gtk::RESPONSE_CANCEL);
  if (ActionButton.Visible) dialog.add_button(ActionButton.Caption, kAction);
  // At most one default is set, and the action button wins if both are marked.
  if (ActionButton.Visible && ActionButton.Default) {
    dialog.set_default_response(kAction);
  } else if (CancelButton.Visible && CancelButton.Default) {
    dialog.set_default_response(Gtk::RESPONSE_CANCEL);
  }
  const int response = RunModal(dialog);
  switch (response) {
    case kAction: return &ActionButton;
    case kAlternate: return &AlternateActionButton;
    // Escape and closing the window arrive here too, with response codes of their own.
    default: return CancelButton.Visible ? &CancelButton : nullptr;
  }
}

}  // namespace toolkit
