/*
 * Publishes the text controls' shared properties and turns two colour groups into CSS on nodes the
 * concrete class names. The setters reach the widget through Style() and the node methods, some of
 * them pure virtual here, so they must not run from this class's constructor.
 */
#include "desktop_text_control.h"

namespace toolkit {

const PropertyTable& DesktopTextControl::ClassProperties() {
  using C = DesktopTextControl;
  // Built on the first call and shared afterwards; it links to the base class's table, so common
  // control properties aren't repeated here.
  static const PropertyTable table(
      "DesktopTextControl", &DesktopUIControl::ClassProperties(),
      WithFontProperties<C>({
          Prop<C>("Text", &C::SetText),
          Prop<C>("ReadOnly", &C::SetReadOnly),
          Prop<C>("Format", &C::Format),
          Prop<C>("HasBorder", &C::SetHasBorder),
          Prop<C>("AllowFocusRing", &C::SetAllowFocusRing),
          Prop<C>("AllowTabs", &C::SetAllowTabs),
          Prop<C>("TextAlignment", &C::SetTextAlignment),
          Prop<C>("AllowSpellChecking", &C::SetAllowSpellChecking),
          Prop<C>("MaximumCharactersAllowed", &C::SetMaximumCharactersAllowed),
          Prop<C>("ValidationMask", &C::ValidationMask),
      }));
  return table;
}

void DesktopTextControl::SetBackgroundColor(ColorGroupRef color) {
  background_ = std::move(color);
  // The stored reference is tested because a null group is accepted; only the group's light colour
  // is used.
  Style().Set(BackgroundNode(), "background-color",
              background_ ? CssColor(background_->Light()) : "");
}

void DesktopTextControl::SetTextColor(ColorGroupRef color) {
  text_color_ = std::move(color);
  const std::string css = text_color_ ? CssColor(text_color_->Light()) : "";
  const WidgetStyle::Batch batch;
  Style().Set(TextColorNode(), "color", css);
  // The caret too: a dark theme's light caret vanishes on a light box.
  Style().Set(TextColorNode(), "caret-color", css);
}

}  // namespace toolkit
