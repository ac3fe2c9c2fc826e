/*
 * Runs GTK dialogs modally, attached to a suitable parent window if one exists.
 */
#include "modal.h"

#include <gtkmm/dialog.h>
#include <gtkmm/window.h>

namespace toolkit {

namespace {
Gtk::Window* ActiveWindow(Gtk::Window* except) {
  Gtk::Window* fallback = nullptr;
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    if (w == except || !w->get_visible() || w->get_window_type() != Gtk::WINDOW_TOPLEVEL) continue;
    if (w->is_active()) return w;
    // Remembers the first visible window in case none has the focus.
    if (fallback == nullptr) fallback = w;
  }
  return fallback;
}
}  // namespace

int RunModal(Gtk::Dialog& dialog) {
  if (Gtk::Window* parent = ActiveWindow(&dialog)) dialog.set_transient_for(*parent);
  dialog.set_modal(true);
  const int response = dialog.run();
  // run() returns with the dialog still on screen.
  dialog.hide();
  return response;
}

}  // namespace toolkit
