/*
 * Holds the property table at the root of the control classes and the setters that pass common
 * state on to the GTK widget. Each setter stores its value first, so the getters answer from the
 * control's own fields rather than from GTK. All of them reach the widget through the pure virtual
 * Widget(), so they work only once the derived object is constructed.
 */
#include "desktop_ui_control.h"

#include <gtkmm/widget.h>

#include "desktop_window.h"

namespace toolkit {

DesktopUIControl::~DesktopUIControl() = default;

const PropertyTable& DesktopUIControl::ClassProperties() {
  using C = DesktopUIControl;
  // The null parent ends the chain that derived tables link to. Entries naming a setter, such as
  // Left or Visible, have an effect beyond storing the value.
  static const PropertyTable table("DesktopUIControl", nullptr,
                                   {
                                       Prop<C>("Name", &C::Name),
                                       Prop<C>("Index", &C::Index),
                                       Prop<C>("Left", &C::SetLeft),
                                       Prop<C>("Top", &C::SetTop),
                                       Prop<C>("Width", &C::SetWidth),
                                       Prop<C>("Height", &C::SetHeight),
                                       Prop<C>("LockLeft", &C::LockLeft),
                                       Prop<C>("LockTop", &C::LockTop),
                                       Prop<C>("LockRight", &C::LockRight),
                                       Prop<C>("LockBottom", &C::LockBottom),
                                       Prop<C>("TabIndex", &C::TabIndex),
                                       Prop<C>("TabPanelIndex", &C::TabPanelIndex),
                                       Prop<C>("TabStop", &C::TabStop),
                                       Prop<C>("AllowAutoDeactivate", &C::AllowAutoDeactivate),
                                       Prop<C>("Enabled", &C::SetEnabled),
                                       Prop<C>("Visible", &C::SetVisible),
                                       Prop<C>("Tooltip", &C::SetTooltip),
                                       Prop<C>("Transparent", &C::Transparent),
                                       Prop<C>("PanelIndex", &C::PanelIndex),
                                       Prop<C>("InitialParent", &C::InitialParent),
                                       Prop<C>("_mIndex", &C::_mIndex),
                                       Prop<C>("_mInitialParent", &C::_mInitialParent),
                                       Prop<C>("_mName", &C::_mName),
                                       Prop<C>("_mPanelIndex", &C::_mPanelIndex),
                                   });
  return table;
}

void DesktopUIControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // GTK also greys a widget whose parent is insensitive, so Enabled() can be true while the
  // control takes no input.
  Widget().set_sensitive(enabled);
}

void DesktopUIControl::SetVisible(bool visible) {
  visible_ = visible;
  Widget().set_visible(visible);
  // Keeps a later show_all() on a container from revealing a hidden control.
  Widget().set_no_show_all(!visible);
}

void DesktopUIControl::SetTooltip(std::string tooltip) {
  tooltip_ = std::move(tooltip);
  Widget().set_has_tooltip(!tooltip_.empty());
  // Reads the member because the parameter has been moved from. An empty tooltip only switches the
  // tooltip off.
  if (!tooltip_.empty()) Widget().set_tooltip_text(tooltip_);
}

// Queues a new size negotiation instead of moving anything at once, so setting Left, Top, Width
// and Height in a row needn't lay out four times.
void DesktopUIControl::Relayout() { Widget().queue_resize(); }

}  // namespace toolkit
