#pragma once

#include <cairomm/context.h>
#include <gtkmm/drawingarea.h>

#include "desktop_ui_control.h"
#include "picture.h"

namespace toolkit {

// Shows a picture at its own size, centred in the control and clipped to it;
// a click raises MouseDown (number 14) with the point in the control.
class DesktopImageViewer : public DesktopUIControl {
 public:
  DesktopImageViewer();

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  const EventList& Events() const override;
  Gtk::Widget& Widget() override { return area_; }

  PictureRef Image() const { return image_; }
  void SetImage(PictureRef image);
  // Shows the pointing hand over a viewer that reacts to clicks.
  void SetPointingHand(bool on);

 private:
  bool OnDraw(const Cairo::RefPtr<Cairo::Context>& cr);
  bool OnButtonPress(GdkEventButton* event);

  Gtk::DrawingArea area_;
  PictureRef image_;
};

}  // namespace toolkit
