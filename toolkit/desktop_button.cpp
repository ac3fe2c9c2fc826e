/*
 * Wraps a GTK button so that a click, Escape in its window and a call to Press all meet in
 * OnClicked, which raises Pressed. The default and cancel roles need the enclosing window, so each
 * hierarchy change drops the old key connection and connects to the new window.
 */
#include "desktop_button.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/window.h>

#include "runtime.h"

namespace toolkit {

DesktopButton::DesktopButton() {
  button_.signal_clicked().connect(sigc::mem_fun(*this, &DesktopButton::OnClicked));
  button_.signal_hierarchy_changed().connect(
      sigc::mem_fun(*this, &DesktopButton::OnHierarchyChanged));
}

// The key signal belongs to the window, which can outlive the button.
DesktopButton::~DesktopButton() { window_key_.disconnect(); }

const PropertyTable& DesktopButton::ClassProperties() {
  using C = DesktopButton;
  static const PropertyTable table("DesktopButton", &DesktopUIControl::ClassProperties(),
                                   WithFontProperties<C>({
                                       Prop<C>("Caption", &C::SetCaption),
                                       Prop<C>("Default", &C::SetDefault),
                                       Prop<C>("Cancel", &C::SetCancel),
                                   }));
  return table;
}

const EventList& DesktopButton::Events() const {
  static const EventList events = [] {
    auto list = ControlEvents<DesktopButton>("DesktopButton");
    // Must land at index kPressed, since handlers are found by position in this list.
    list.push_back(DeclareEvent<void(DesktopButton*)>("Pressed", "( DesktopButton )"));
    return EventList(std::move(list));
  }();
  return events;
}

void DesktopButton::SetCaption(std::string caption) { button_.set_label(caption); }

void DesktopButton::SetDefault(bool v) {
  default_ = v;
  // GTK accepts only a widget with this flag as a window's default, so it comes before the role is
  // taken up.
  button_.set_can_default(v);
  // A button already in a window gets no hierarchy signal now, so the update is run by hand.
  OnHierarchyChanged(nullptr);
}

void DesktopButton::Press() { OnClicked(); }

void DesktopButton::OnClicked() {
  // Escape and Press arrive without passing through GTK's click handling, so the enabled state is
  // tested here for them too.
  if (!Enabled()) return;
  Guard([this] { Handlers().RaiseVoid(kPressed, this); });
}

// The default and cancel roles belong to the window; they are taken up once
// the button is inside one.
void DesktopButton::OnHierarchyChanged(Gtk::Widget*) {
  window_key_.disconnect();
  auto* window = dynamic_cast<Gtk::Window*>(button_.get_toplevel());
  // For a widget outside a window, GTK returns its topmost ancestor, which need not be a window.
  if (window == nullptr || !button_.get_toplevel()->get_is_toplevel()) return;
  if (default_) window->set_default(button_);
  window_key_ = window->signal_key_press_event().connect(
      sigc::mem_fun(*this, &DesktopButton::OnWindowKey));
}

bool DesktopButton::OnWindowKey(GdkEventKey* event) {
  // The cancel flag is read at each key press, so changing it needs no new connection. False
  // leaves the key to other handlers.
  if (!cancel_ || event->keyval != GDK_KEY_Escape || !button_.is_visible()) return false;
  Press();
  return true;
}

}  // namespace toolkit
