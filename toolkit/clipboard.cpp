/*
 * Reads and writes the desktop clipboard through gtkmm, fetching the shared GTK object on each
 * call. Close only sets a flag, after which the other operations throw.
 */
#include "clipboard.h"

#include <gtkmm/clipboard.h>

#include "exceptions.h"

namespace toolkit {

namespace {
Glib::RefPtr<Gtk::Clipboard> DesktopClipboard() {
  return Gtk::Clipboard::get(GDK_SELECTION_CLIPBOARD);
}
}  // namespace

Clipboard::~Clipboard() = default;

void Clipboard::CheckOpen() const {
  if (closed_) throw NilObjectException("The clipboard has been closed.");
}

bool Clipboard::TextAvailable() {
  CheckOpen();
  // Runs the main loop until the owner replies, so other handlers may run meanwhile.
  return DesktopClipboard()->wait_is_text_available();
}

std::string Clipboard::Text() {
  CheckOpen();
  return DesktopClipboard()->wait_for_text();
}

void Clipboard::SetText(const std::string& text) {
  CheckOpen();
  DesktopClipboard()->set_text(text);
}

void Clipboard::Close() { closed_ = true; }

}  // namespace toolkit
