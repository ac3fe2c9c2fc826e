/*
 * Declares a text label that keeps its settings beside the GTK widget that shows them. Setters
 * pass changes on to the widget or its style, and each size allocation may shrink the text to fit.
 */
#pragma once

#include <gtkmm/label.h>

#include "color.h"
#include "desktop_ui_control.h"
#include "style.h"

namespace toolkit {

// A static text label.
class DesktopLabel : public DesktopUIControl {
 public:
  DesktopLabel();

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  const EventList& Events() const override;
  // A derived label may put its text inside another widget, so containers must take this one and
  // not GtkLabel().
  Gtk::Widget& Widget() override { return label_; }

  std::string Text() const { return label_.get_text(); }
  void SetText(std::string text);
  void SetTextColor(ColorGroupRef color);
  ColorGroupRef TextColor() const { return text_color_; }

  // Assigning these fields directly does not update the GTK label; the setters do both.
  bool MultiLine = false;
  bool Selectable = false;
  std::int64_t TextAlignment = 0;
  std::uint8_t FontUnit = 0;

  void SetMultiLine(bool v);
  void SetSelectable(bool v);
  void SetTextAlignment(std::int64_t v);
  void SetFontName(std::string v) { font_.name = std::move(v); ApplyFont(style_, "label", font_); }
  void SetFontSize(float v) { font_.size = v; ApplyFont(style_, "label", font_); }
  void SetBold(bool v) { font_.bold = v; ApplyFont(style_, "label", font_); }
  void SetItalic(bool v) { font_.italic = v; ApplyFont(style_, "label", font_); }
  void SetUnderline(bool v) { font_.underline = v; ApplyFont(style_, "label", font_); }
  const FontSpec& Font() const { return font_; }
  Gtk::Label& GtkLabel() { return label_; }

 private:
  // Text 150 pixels wide in a width of 120 fits at 0.8, which rounds down to 25/32, or 0.78125.
  void FitText(Gtk::Allocation& allocation);

  Gtk::Label label_;
  // Must stay below label_, from which it is constructed.
  WidgetStyle style_{label_};
  FontSpec font_;
  ColorGroupRef text_color_;
  // The scale last applied, from 0.75 to 1.0; an equal result leaves the attributes untouched.
  double text_scale_ = 1.0;
};

}  // namespace toolkit
