#include "desktop_link_label.h"

#include "pointer_cursor.h"
#include "runtime.h"

namespace toolkit {

DesktopLinkLabel::DesktopLinkLabel() {
  // A window of its own, so that clicks reach the label and not the window
  // behind it; it paints no background of its own.
  box_.set_visible_window(true);
  box_.add(GtkLabel());
  GtkLabel().show();
  box_.add_events(Gdk::BUTTON_PRESS_MASK);
  box_.signal_button_press_event().connect(
      sigc::mem_fun(*this, &DesktopLinkLabel::OnButtonPress));
  UsePointingHandCursor(box_);
}

// The label is the label's own member: give it back before the box goes.
DesktopLinkLabel::~DesktopLinkLabel() { box_.remove(); }

bool DesktopLinkLabel::OnButtonPress(GdkEventButton* event) {
  if (event->type != GDK_BUTTON_PRESS || !Enabled()) return false;
  const auto x = static_cast<std::int64_t>(event->x);
  const auto y = static_cast<std::int64_t>(event->y);
  return GuardBool([&] {
    return Handlers().Raise<bool>(kMouseDown, false, static_cast<DesktopLabel*>(this), x, y);
  });
}

}  // namespace toolkit
