#pragma once

#include "color.h"
#include "desktop_ui_control.h"
#include "style.h"

namespace toolkit {

// What single-line fields and multi-line areas share: text, font, colours,
// read-only state, and the text controls' own MouseDown event (number 22).
class DesktopTextControl : public DesktopUIControl {
 public:
  // The framework's constructor for text controls.
  void Constructor() {}

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  static constexpr std::size_t kTextMouseDown = 22;

  virtual std::string Text() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual void SetReadOnly(bool read_only) = 0;
  virtual bool ReadOnly() const = 0;

  void SetBackgroundColor(ColorGroupRef color);
  ColorGroupRef BackgroundColor() const { return background_; }
  void SetTextColor(ColorGroupRef color);
  ColorGroupRef TextColor() const { return text_color_; }

  void SetFontName(std::string v) { font_.name = std::move(v); ApplyFont(Style(), FontNode(), font_); }
  void SetFontSize(float v) { font_.size = v; ApplyFont(Style(), FontNode(), font_); }
  void SetBold(bool v) { font_.bold = v; ApplyFont(Style(), FontNode(), font_); }
  void SetItalic(bool v) { font_.italic = v; ApplyFont(Style(), FontNode(), font_); }
  void SetUnderline(bool v) { font_.underline = v; ApplyFont(Style(), FontNode(), font_); }
  const FontSpec& Font() const { return font_; }

  std::uint8_t FontUnit = 0;
  std::string Format;
  bool HasBorder = true;
  bool AllowFocusRing = true;
  bool AllowTabs = false;
  std::int64_t TextAlignment = 0;
  bool AllowSpellChecking = false;
  std::int64_t MaximumCharactersAllowed = 0;
  std::string ValidationMask;

  virtual void SetTextAlignment(std::int64_t v) { TextAlignment = v; }
  virtual void SetAllowTabs(bool v) { AllowTabs = v; }
  virtual void SetAllowSpellChecking(bool v) { AllowSpellChecking = v; }
  virtual void SetHasBorder(bool v) { HasBorder = v; }
  virtual void SetAllowFocusRing(bool v) { AllowFocusRing = v; }
  virtual void SetMaximumCharactersAllowed(std::int64_t v) { MaximumCharactersAllowed = v; }

 protected:
  virtual WidgetStyle& Style() = 0;
  // The CSS nodes that carry the font, the text colour and the background:
  // the nodes the theme itself paints them on, or the theme's colours win.
  virtual std::string FontNode() const = 0;
  virtual std::string TextColorNode() const { return FontNode(); }
  virtual std::string BackgroundNode() const = 0;

 private:
  FontSpec font_;
  ColorGroupRef background_;
  ColorGroupRef text_color_;
};

// The events of a text control class: the 22 every control has, then MouseDown.
template <class Sender>
std::vector<EventDecl> TextControlEvents(const std::string& class_name) {
  std::vector<EventDecl> events = ControlEvents<Sender>(class_name);
  events.push_back(DeclareEvent<bool(Sender*, std::int64_t, std::int64_t)>(
      "MouseDown", "( " + class_name + ", Integer, Integer ) as Boolean"));
  return events;
}

}  // namespace toolkit
