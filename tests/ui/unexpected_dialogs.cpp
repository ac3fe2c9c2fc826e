// The UI test program's watch for modal dialogs that no test expects: such a
// dialog fails the running test at once, naming what it shows, and is
// dismissed, so that the test runs to its end instead of waiting for the
// watchdog. Test code only: the program itself leaves its dialogs alone.
#include <gtest/gtest.h>
#include <glibmm/main.h>
#include <gtkmm/dialog.h>
#include <gtkmm/window.h>

#include <set>
#include <string>

#include "ui_support.h"

namespace ui {

namespace {

// Dialogs reported already, until they are hidden.
std::set<Gtk::Dialog*>& Reported() {
  static std::set<Gtk::Dialog*> reported;
  return reported;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool WatchTick() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    auto* dialog = dynamic_cast<Gtk::Dialog*>(w);
    if (dialog == nullptr || !dialog->get_visible() || !dialog->get_modal()) continue;
    if (Reported().count(dialog) != 0 || ExpectDialogs::AnyExpects(*dialog)) continue;
    const SeenDialog seen = Describe(*dialog);
    std::string buttons;
    for (const std::string& b : seen.buttons) buttons += (buttons.empty() ? "" : ", ") + b;
    ADD_FAILURE() << "An unexpected dialog opened: " << Quoted(seen.text)
                  << (seen.secondary.empty() ? "" : " " + Quoted(seen.secondary)) << " (title "
                  << Quoted(seen.title) << ", buttons: " << buttons << "); it was dismissed.";
    Reported().insert(dialog);
    dialog->signal_unmap().connect([dialog] { Reported().erase(dialog); });
    dialog->response(Gtk::RESPONSE_DELETE_EVENT);
    // A chooser may refuse the answer; hidden, it ends its loop all the same.
    if (dialog->get_visible()) dialog->hide();
    break;  // answering may have changed the list of windows
  }
  return true;
}

}  // namespace

void WatchForUnexpectedDialogs() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Glib::signal_timeout().connect(&WatchTick, 20);
}

}  // namespace ui
