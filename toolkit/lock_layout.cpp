#include "lock_layout.h"

#include <algorithm>

#include "desktop_ui_control.h"

namespace toolkit {

namespace {
void Place(int design_start, int design_size, bool lock_near, bool lock_far, int delta, int& start,
           int& size) {
  start = design_start;
  size = design_size;
  if (lock_near && lock_far) {
    size = std::max(0, design_size + delta);
  } else if (lock_far) {
    start = design_start + delta;
  }
}
}  // namespace

Rect LockedRect(const DesktopUIControl& control, int design_width, int design_height, int width,
                int height) {
  Rect r;
  Place(static_cast<int>(control.Left), static_cast<int>(control.Width), control.LockLeft,
        control.LockRight, width - design_width, r.left, r.width);
  Place(static_cast<int>(control.Top), static_cast<int>(control.Height), control.LockTop,
        control.LockBottom, height - design_height, r.top, r.height);
  return r;
}

LockLayout::LockLayout() { set_has_window(false); }

void LockLayout::SetDesignSize(int width, int height) {
  design_width_ = width;
  design_height_ = height;
  queue_resize();
}

void LockLayout::SetMinimumSize(int width, int height) {
  minimum_width_ = width;
  minimum_height_ = height;
  queue_resize();
}

void LockLayout::AddControl(DesktopUIControl& control) {
  Gtk::Widget& widget = control.Widget();
  children_.push_back(Child{&widget, &control});
  widget.set_parent(*this);
  if (control.Visible()) widget.show();
  // The focus ring is drawn here, round the control, when its focus
  // changes. Bound to the layout, so the slots go with it.
  control.FocusWidget().signal_focus_in_event().connect(
      sigc::mem_fun(*this, &LockLayout::OnControlFocus), false);
  control.FocusWidget().signal_focus_out_event().connect(
      sigc::mem_fun(*this, &LockLayout::OnControlFocus), false);
}

bool LockLayout::OnControlFocus(GdkEventFocus*) {
  queue_draw();
  return false;
}

void LockLayout::on_add(Gtk::Widget* widget) {
  children_.push_back(Child{widget, nullptr});
  widget->set_parent(*this);
}

void LockLayout::on_remove(Gtk::Widget* widget) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [widget](const Child& c) { return c.widget == widget; });
  if (it == children_.end()) return;
  const bool was_visible = widget->get_visible();
  widget->unparent();
  children_.erase(it);
  if (was_visible) queue_resize();
}

void LockLayout::forall_vfunc(gboolean, GtkCallback callback, gpointer callback_data) {
  // The callback may remove the child; walk a copy.
  std::vector<Gtk::Widget*> widgets;
  for (const Child& c : children_) widgets.push_back(c.widget);
  for (Gtk::Widget* w : widgets) callback(w->gobj(), callback_data);
}

GType LockLayout::child_type_vfunc() const { return Gtk::Widget::get_type(); }

Gtk::SizeRequestMode LockLayout::get_request_mode_vfunc() const {
  return Gtk::SIZE_REQUEST_CONSTANT_SIZE;
}

void LockLayout::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = minimum_width_;
  natural = std::max(design_width_, minimum_width_);
}

void LockLayout::get_preferred_height_vfunc(int& minimum, int& natural) const {
  minimum = minimum_height_;
  natural = std::max(design_height_, minimum_height_);
}

void LockLayout::get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const {
  get_preferred_width_vfunc(minimum, natural);
}

void LockLayout::get_preferred_height_for_width_vfunc(int, int& minimum, int& natural) const {
  get_preferred_height_vfunc(minimum, natural);
}

void LockLayout::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  for (const Child& c : children_) {
    if (!c.widget->get_visible()) continue;
    Rect r{0, 0, allocation.get_width(), allocation.get_height()};
    if (c.control != nullptr) {
      r = LockedRect(*c.control, design_width_, design_height_, allocation.get_width(),
                     allocation.get_height());
    }
    // Each control gets its rectangle, but never less than the least it can
    // draw in (a much shrunken window would squeeze some to nothing): the
    // controls' styles keep that least size within their design sizes.
    int min_w = 0, nat_w = 0, min_h = 0, nat_h = 0;
    c.widget->get_preferred_width(min_w, nat_w);
    c.widget->get_preferred_height_for_width(std::max(r.width, min_w), min_h, nat_h);
    Gtk::Allocation child(allocation.get_x() + r.left, allocation.get_y() + r.top,
                          std::max(r.width, min_w), std::max(r.height, min_h));
    c.widget->size_allocate(child);
  }
}

}  // namespace toolkit

namespace toolkit {

void LockLayout::UpdateFocusChain() {
  // Tab visits the controls that are tab stops, by rising tab index; equal
  // indices keep the order in which the controls were added.
  std::vector<const Child*> stops;
  for (const Child& c : children_) {
    if (c.control != nullptr && c.control->InTabOrder()) stops.push_back(&c);
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Child* a, const Child* b) {
    return a->control->TabIndex < b->control->TabIndex;
  });
  std::vector<Gtk::Widget*> chain;
  for (const Child* c : stops) chain.push_back(c->widget);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  set_focus_chain(chain);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

bool LockLayout::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  Gtk::Container::on_draw(cr);
  for (const Child& child : children_) {
    if (child.control == nullptr || !child.widget->get_visible()) continue;
    if (child.control->DrawsFocusRing() && child.control->FocusWidget().has_focus()) {
      DrawFocusRing(cr, child);
    }
  }
  return false;
}

// A solid ring in the theme's selection colour, over the control's own
// frame and two pixels out into the window round it, where the text inside
// stays clear of it.
void LockLayout::DrawFocusRing(const Cairo::RefPtr<Cairo::Context>& cr, const Child& child) {
  constexpr int kOutside = 2;
  constexpr int kInside = 1;
  Gdk::RGBA colour;
  if (!child.control->FocusWidget().get_style_context()->lookup_color("theme_selected_bg_color",
                                                                      colour)) {
    colour.set("#3584E4");
  }
  const Gtk::Allocation mine = get_allocation();
  const Gtk::Allocation a = child.widget->get_allocation();
  const int x = a.get_x() - mine.get_x(), y = a.get_y() - mine.get_y();
  cr->save();
  cr->set_antialias(Cairo::ANTIALIAS_NONE);
  cr->set_fill_rule(Cairo::FILL_RULE_EVEN_ODD);
  cr->rectangle(x - kOutside, y - kOutside, a.get_width() + 2 * kOutside,
                a.get_height() + 2 * kOutside);
  cr->rectangle(x + kInside, y + kInside, a.get_width() - 2 * kInside,
                a.get_height() - 2 * kInside);
  cr->set_source_rgb(colour.get_red(), colour.get_green(), colour.get_blue());
  cr->fill();
  cr->restore();
}

}  // namespace toolkit
