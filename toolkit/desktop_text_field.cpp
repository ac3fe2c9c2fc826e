#include "desktop_text_field.h"

#include <climits>

#include "text.h"

namespace toolkit {

DesktopTextField::DesktopTextField() {
  // The design width rules; the entry asks for no more than a few characters.
  entry_.set_width_chars(1);
}

const PropertyTable& DesktopTextField::ClassProperties() {
  using C = DesktopTextField;
  static const PropertyTable table("DesktopTextField", &DesktopTextControl::ClassProperties(),
                                   {
                                       Prop<C>("Password", &C::SetPassword),
                                       Prop<C>("Hint", &C::SetHint),
                                   });
  return table;
}

const EventList& DesktopTextField::Events() const {
  static const EventList events(TextControlEvents<DesktopTextField>("DesktopTextField"));
  return events;
}

void DesktopTextField::SetText(std::string text) {
  // A single line holds no line breaks.
  entry_.set_text(ReplaceLineEndings(text, " "));
}

void DesktopTextField::SetHasBorder(bool v) {
  HasBorder = v;
  entry_.set_has_frame(v);
}

void DesktopTextField::SetMaximumCharactersAllowed(std::int64_t v) {
  MaximumCharactersAllowed = v;
  entry_.set_max_length(v > 0 && v < INT_MAX ? static_cast<int>(v) : 0);
}

void DesktopTextField::SetTextAlignment(std::int64_t v) {
  TextAlignment = v;
  entry_.set_alignment(v == 2 ? 0.5f : v == 3 ? 1.0f : 0.0f);
}

}  // namespace toolkit
