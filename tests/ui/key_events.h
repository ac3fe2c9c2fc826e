#pragma once

#include <gdk/gdk.h>
#include <gtkmm/window.h>

// Key events made in the process, for tests and benchmarks that hand them to
// GTK themselves.
namespace ui {

// A press or release of `keyval` with `modifiers` held, addressed to the
// window, with the hardware keycode and group the keymap gives the key, as
// the X server would send it. The caller frees it with gdk_event_free.
GdkEvent* NewKeyEvent(Gtk::Window& window, GdkEventType type, unsigned keyval,
                      unsigned modifiers = 0);

}  // namespace ui
