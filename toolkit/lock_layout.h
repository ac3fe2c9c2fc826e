#pragma once

#include <gtkmm/container.h>

#include <vector>

namespace toolkit {

class DesktopUIControl;

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// Where a control stands when the content area is `width` x `height`, given
// its design rectangle for a content area of `design_width` x `design_height`
// and the edges it is locked to. Locked to both sides it stretches; locked
// only to the far side it moves; otherwise it keeps its place.
Rect LockedRect(const DesktopUIControl& control, int design_width, int design_height, int width,
                int height);

// The content area of a window: places each control at its design rectangle
// and keeps the edges it is locked to when the area is resized.
class LockLayout : public Gtk::Container {
 public:
  LockLayout();

  void SetDesignSize(int width, int height);
  void SetMinimumSize(int width, int height);
  void AddControl(DesktopUIControl& control);
  // Makes Tab follow the controls' tab indices; run once they are described.
  void UpdateFocusChain();

 protected:
  void on_add(Gtk::Widget* widget) override;
  void on_remove(Gtk::Widget* widget) override;
  void forall_vfunc(gboolean include_internals, GtkCallback callback,
                    gpointer callback_data) override;
  GType child_type_vfunc() const override;
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void get_preferred_width_for_height_vfunc(int height, int& minimum, int& natural) const override;
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  struct Child {
    Gtk::Widget* widget;
    DesktopUIControl* control;
  };
  std::vector<Child> children_;
  void DrawFocusRing(const Cairo::RefPtr<Cairo::Context>& cr, const Child& child);
  bool OnControlFocus(GdkEventFocus* event);
  int design_width_ = 0;
  int design_height_ = 0;
  int minimum_width_ = 0;
  int minimum_height_ = 0;
};

}  // namespace toolkit
