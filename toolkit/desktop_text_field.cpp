#include "desktop_text_field.h"

#include <climits>

#include "text.h"

namespace toolkit {

DesktopTextField::DesktopTextField() {
  // The design width rules; the entry asks for no more than a few characters.
  entry_.set_width_chars(1);
  // The theme's entry is taller than a design field of 26; the field keeps
  // its design height with the text centred in it.
  const WidgetStyle::Batch batch;
  style_.Set("entry", "min-height", "0");
  style_.Set("entry", "padding-top", "1px");
  style_.Set("entry", "padding-bottom", "1px");
  // The theme fades an entry's style changes in. The design's font and
  // colours, set once the field is in its window, would otherwise grow in
  // over the first frames, each step a font of its own to load.
  style_.Set("entry", "transition", "none");
  // Connected before the undo history's handler, so it records the text as
  // it goes in.
  entry_.signal_insert_text().connect(sigc::mem_fun(*this, &DesktopTextField::OnInsertText),
                                      false);
  edit_.Attach();
}

// A single line holds no line breaks: pasted ones become blanks.
void DesktopTextField::OnInsertText(const Glib::ustring& text, int* position) {
  if (text.raw().find_first_of("\r\n") == std::string::npos || position == nullptr) return;
  g_signal_stop_emission_by_name(entry_.gobj(), "insert-text");
  const std::string line = ReplaceLineEndings(text.raw(), " ");
  entry_.insert_text(line, static_cast<int>(line.size()), *position);
}

DesktopTextField::~DesktopTextField() { SetEditTarget(entry_, nullptr); }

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
  edit_.Unrecorded([&] { entry_.set_text(ReplaceLineEndings(text, " ")); });
}

void DesktopTextField::SetHasBorder(bool v) {
  HasBorder = v;
  entry_.set_has_frame(v);
}

void DesktopTextField::SetAllowFocusRing(bool v) {
  AllowFocusRing = v;
  // The theme's focus ring of an entry is its border and an inner shadow;
  // without a ring, a focused field looks as an unfocused one.
  const WidgetStyle::Batch batch;
  style_.Set("entry:focus", "border-color", v ? "" : "@borders");
  style_.Set("entry:focus", "box-shadow", v ? "" : "none");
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
