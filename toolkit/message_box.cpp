/*
 * Shows the text, with markup off, in a GTK dialog that blocks inside RunModal.
 */
#include "message_box.h"

#include <gtkmm/messagedialog.h>

#include "modal.h"

namespace toolkit {

void MessageBox(const std::string& text) {
  Gtk::MessageDialog dialog(text, false, Gtk::MESSAGE_OTHER, Gtk::BUTTONS_OK, true);
  dialog.set_title("Quillmere");
  RunModal(dialog);
}

}  // namespace toolkit
