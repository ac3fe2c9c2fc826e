#pragma once

#include <gtkmm/button.h>

#include "desktop_ui_control.h"
#include "style.h"

namespace toolkit {

// The desktop's standard push button; a click (or Return on the default
// button, Escape on the cancel button) raises Pressed, number 22.
class DesktopButton : public DesktopUIControl {
 public:
  DesktopButton();
  ~DesktopButton() override;

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  const EventList& Events() const override;
  static constexpr std::size_t kPressed = 22;
  Gtk::Widget& Widget() override { return button_; }

  std::string Caption() const { return button_.get_label(); }
  void SetCaption(std::string caption);
  // The default button answers Return; the cancel button answers Escape.
  void SetDefault(bool v);
  void SetCancel(bool v) { cancel_ = v; }

  std::uint8_t FontUnit = 0;
  void SetFontName(std::string v) { font_.name = std::move(v); ApplyFont(style_, "button", font_); }
  void SetFontSize(float v) { font_.size = v; ApplyFont(style_, "button", font_); }
  void SetBold(bool v) { font_.bold = v; ApplyFont(style_, "button", font_); }
  void SetItalic(bool v) { font_.italic = v; ApplyFont(style_, "button", font_); }
  void SetUnderline(bool v) { font_.underline = v; ApplyFont(style_, "button", font_); }

  // Raises Pressed as a click would.
  void Press();

  Gtk::Button& GtkButton() { return button_; }

 private:
  void OnClicked();
  void OnHierarchyChanged(Gtk::Widget* previous_toplevel);
  bool OnWindowKey(GdkEventKey* event);

  Gtk::Button button_;
  WidgetStyle style_{button_};
  FontSpec font_;
  bool default_ = false;
  bool cancel_ = false;
  sigc::connection window_key_;
};

}  // namespace toolkit
