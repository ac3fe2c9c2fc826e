#pragma once

#include <gtkmm/eventbox.h>

#include "desktop_label.h"

namespace toolkit {

// A label that reacts to clicks, as a link does: a click raises the label's
// MouseDown (number 14) with the point in the label, and the pointer turns
// into a hand over it.
class DesktopLinkLabel : public DesktopLabel {
 public:
  DesktopLinkLabel();
  ~DesktopLinkLabel() override;

  Gtk::Widget& Widget() override { return box_; }

 private:
  bool OnButtonPress(GdkEventButton* event);

  Gtk::EventBox box_;
};

}  // namespace toolkit
