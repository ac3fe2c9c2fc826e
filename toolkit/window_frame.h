#pragma once

#include <gtkmm/container.h>

namespace toolkit {

// A window's child: the menu bar along the top and the content area below
// it. Unlike a box it asks for no more width than the content needs, so the
// window can be made as narrow as its content allows; a menu bar wider than
// that is cut off at the window's edge. Neither is ever given less than the
// least it can be laid out in: a window made smaller than that (a window
// manager may) shows part of them.
class WindowFrame : public Gtk::Container {
 public:
  WindowFrame();
  ~WindowFrame() override;
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  // The widget along the top, or none.
  void SetTop(Gtk::Widget* top);
  void SetContent(Gtk::Widget& content);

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

 private:
  static bool Shown(const Gtk::Widget* widget) { return widget != nullptr && widget->get_visible(); }
  Gtk::Widget* top_ = nullptr;
  Gtk::Widget* content_ = nullptr;
};

}  // namespace toolkit
