/*
 * Paints a picture centred in a drawing area and turns button presses into MouseDown. Setting an
 * image only stores it and queues a redraw; the draw handler picks it up later. The event
 * handler's answer goes back to GTK to say whether the press was consumed.
 */
#include "desktop_image_viewer.h"

#include "pointer_cursor.h"
#include "runtime.h"

namespace toolkit {

DesktopImageViewer::DesktopImageViewer() {
  // A drawing area receives no button presses unless its event mask asks for them.
  area_.add_events(Gdk::BUTTON_PRESS_MASK);
  area_.signal_draw().connect(sigc::mem_fun(*this, &DesktopImageViewer::OnDraw));
  area_.signal_button_press_event().connect(
      sigc::mem_fun(*this, &DesktopImageViewer::OnButtonPress));
}

const PropertyTable& DesktopImageViewer::ClassProperties() {
  static const PropertyTable table("DesktopImageViewer", &DesktopUIControl::ClassProperties(),
                                   {});
  return table;
}

const EventList& DesktopImageViewer::Events() const {
  static const EventList events(ControlEvents<DesktopImageViewer>("DesktopImageViewer"));
  return events;
}

void DesktopImageViewer::SetPointingHand(bool on) {
  if (on) UsePointingHandCursor(area_);
}

void DesktopImageViewer::SetImage(PictureRef image) {
  image_ = std::move(image);
  area_.queue_draw();
}

bool DesktopImageViewer::OnDraw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (!image_) return false;
  const int width = area_.get_allocated_width();
  const int height = area_.get_allocated_height();
  // Negative when the picture is larger: 140 pixels in a width of 100 give -20, so 20 are clipped
  // on each side.
  const double x = (width - image_->Width()) / 2.0;
  const double y = (height - image_->Height()) / 2.0;
  cr->rectangle(0, 0, width, height);
  cr->clip();
  cr->set_source(image_->Surface(), x, y);
  cr->paint();
  return true;
}

bool DesktopImageViewer::OnButtonPress(GdkEventButton* event) {
  // GTK reports a double click as a further event of another type, which is dropped here.
  if (event->type != GDK_BUTTON_PRESS || !Enabled()) return false;
  const auto x = static_cast<std::int64_t>(event->x);
  const auto y = static_cast<std::int64_t>(event->y);
  // With no handler bound the answer is false, and the press travels on to the parent.
  return GuardBool([&] { return Handlers().Raise<bool>(kMouseDown, false, this, x, y); });
}

}  // namespace toolkit
