/*
 * Sets the cursor now if the widget is realized, and again on each later realization, because that
 * creates a new GDK window.
 */
#include "pointer_cursor.h"

#include <gdkmm/cursor.h>
#include <gdkmm/display.h>
#include <gdkmm/window.h>

namespace toolkit {

void UsePointingHandCursor(Gtk::Widget& widget) {
  auto apply = [&widget] {
    if (auto window = widget.get_window()) {
      window->set_cursor(Gdk::Cursor::create(widget.get_display(), "pointer"));
    }
  };
  if (widget.get_realized()) apply();
  widget.signal_realize().connect(apply);
}

}  // namespace toolkit
