#pragma once

namespace Gtk {
class Dialog;
}

namespace toolkit {

// Runs a dialog modally over the active window, in a nested main loop, and
// returns its response.
int RunModal(Gtk::Dialog& dialog);

}  // namespace toolkit
