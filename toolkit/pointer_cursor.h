#pragma once

#include <gtkmm/widget.h>

namespace toolkit {

// Shows the pointing hand over the widget, as over a link, from the moment
// it has a window of its own on screen.
void UsePointingHandCursor(Gtk::Widget& widget);

}  // namespace toolkit
