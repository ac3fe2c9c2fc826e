/*
 * Stacks two optional child widgets, one above the other, as a GTK container. Children enter
 * through SetTop, SetContent or GTK's add, and a replaced child leaves through remove, which ends
 * in on_remove, where its slot is cleared. The size requests combine the visible children, and
 * on_size_allocate then places them top first.
 */
#include "window_frame.h"

#include <algorithm>

namespace toolkit {

// With no GDK window of its own, the frame places children in its parent window's coordinates, so
// on_size_allocate starts from the allocation's x and y, not from zero.
WindowFrame::WindowFrame() { set_has_window(false); }

WindowFrame::~WindowFrame() {
  // Once this destructor has run, GTK's removal of the children would no
  // longer reach on_remove: they are let go here.
  for (Gtk::Widget* child : {top_, content_}) {
    if (child != nullptr) child->unparent();
  }
}

void WindowFrame::SetTop(Gtk::Widget* top) {
  if (top_ != nullptr) remove(*top_);
  top_ = top;
  if (top_ != nullptr) top_->set_parent(*this);
}

void WindowFrame::SetContent(Gtk::Widget& content) {
  if (content_ != nullptr) remove(*content_);
  content_ = &content;
  content_->set_parent(*this);
}

// The content slot fills first; with it taken, a further widget goes to the top and replaces any
// already there.
void WindowFrame::on_add(Gtk::Widget* widget) {
  if (content_ == nullptr) {
    SetContent(*widget);
  } else {
    SetTop(widget);
  }
}

void WindowFrame::on_remove(Gtk::Widget* widget) {
  if (widget != top_ && widget != content_) return;
  // Read before unparent, which may release the last reference to the widget; after that only the
  // pointer is compared.
  const bool was_visible = widget->get_visible();
  widget->unparent();
  if (widget == top_) top_ = nullptr;
  if (widget == content_) content_ = nullptr;
  if (was_visible) queue_resize();
}

void WindowFrame::forall_vfunc(gboolean, GtkCallback callback, gpointer callback_data) {
  // The callback may remove the child.
  Gtk::Widget* top = top_;
  Gtk::Widget* content = content_;
  if (top != nullptr) callback(top->gobj(), callback_data);
  if (content != nullptr) callback(content->gobj(), callback_data);
}

GType WindowFrame::child_type_vfunc() const {
  // G_TYPE_NONE tells GTK that both slots are full.
  return top_ != nullptr && content_ != nullptr ? G_TYPE_NONE : Gtk::Widget::get_type();
}

Gtk::SizeRequestMode WindowFrame::get_request_mode_vfunc() const {
  return Gtk::SIZE_REQUEST_CONSTANT_SIZE;
}

void WindowFrame::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = natural = 0;
  if (Shown(content_)) content_->get_preferred_width(minimum, natural);
  if (Shown(top_)) {
    int top_minimum = 0, top_natural = 0;
    top_->get_preferred_width(top_minimum, top_natural);
    // Only the natural width counts the top: content 200/300 with top 350/400 gives 200/400.
    natural = std::max(natural, top_natural);
  }
}

void WindowFrame::get_preferred_height_vfunc(int& minimum, int& natural) const {
  minimum = natural = 0;
  for (const Gtk::Widget* child : {top_, content_}) {
    if (!Shown(child)) continue;
    int child_minimum = 0, child_natural = 0;
    child->get_preferred_height(child_minimum, child_natural);
    minimum += child_minimum;
    natural += child_natural;
  }
}

void WindowFrame::get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const {
  get_preferred_width_vfunc(minimum, natural);
}

void WindowFrame::get_preferred_height_for_width_vfunc(int, int& minimum, int& natural) const {
  get_preferred_height_vfunc(minimum, natural);
}

void WindowFrame::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  const int x = allocation.get_x(), width = allocation.get_width();
  int y = allocation.get_y(), height = allocation.get_height();
  for (Gtk::Widget* child : {top_, content_}) {
    if (!Shown(child)) continue;
    int min_width = 0, nat_width = 0, min_height = 0, nat_height = 0;
    child->get_preferred_width(min_width, nat_width);
    // With height 300, a top of natural height 30 leaves the content 270. With height 90 and a
    // content minimum of 100, the content still gets 100 and runs past the bottom edge.
    child->get_preferred_height_for_width(std::max(width, min_width), min_height, nat_height);
    // The top takes the height it asks for; the content has the rest.
    const int child_height = child == top_ ? nat_height : std::max(height, min_height);
    Gtk::Allocation place(x, y, std::max(width, min_width), child_height);
    child->size_allocate(place);
    y += child_height;
    height = std::max(0, height - child_height);
  }
}

}  // namespace toolkit
