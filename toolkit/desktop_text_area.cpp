#include "desktop_text_area.h"

#include <gtkmm/clipboard.h>

#include <algorithm>

#include "runtime.h"

namespace toolkit {

DesktopTextArea::DesktopTextArea() {
  scroller_.add(view_);
  view_.show();
  view_.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  scroller_.set_min_content_width(0);
  scroller_.set_min_content_height(0);
  ApplyScrollPolicy();
  view_.signal_button_press_event().connect(sigc::mem_fun(*this, &DesktopTextArea::OnButtonPress),
                                            false);
}

const PropertyTable& DesktopTextArea::ClassProperties() {
  using C = DesktopTextArea;
  static const PropertyTable table(
      "DesktopTextArea", &DesktopTextControl::ClassProperties(),
      {
          Prop<C>("HideSelection", &C::SetHideSelection),
          Prop<C>("LineHeight", &C::LineHeight),
          Prop<C>("LineSpacing", &C::LineSpacing),
          Prop<C>("MultiLine", &C::SetMultiLine),
          Prop<C>("HasHorizontalScrollbar", &C::SetHasHorizontalScrollbar),
          Prop<C>("HasVerticalScrollbar", &C::SetHasVerticalScrollbar),
          Prop<C>("AllowStyledText", &C::AllowStyledText),
          Prop<C>("UnicodeMode", &C::UnicodeMode),
      });
  return table;
}

const EventList& DesktopTextArea::Events() const {
  static const EventList events(TextControlEvents<DesktopTextArea>("DesktopTextArea"));
  return events;
}

std::string DesktopTextArea::Text() const {
  auto buffer = const_cast<Gtk::TextView&>(view_).get_buffer();
  return buffer->get_text(buffer->begin(), buffer->end(), true);
}

void DesktopTextArea::SetText(std::string text) { view_.get_buffer()->set_text(text); }

void DesktopTextArea::SetReadOnly(bool read_only) {
  view_.set_editable(!read_only);
  view_.set_cursor_visible(!read_only);
}

std::int64_t DesktopTextArea::SelectionStart() const {
  Gtk::TextIter start, end;
  auto buffer = const_cast<Gtk::TextView&>(view_).get_buffer();
  buffer->get_selection_bounds(start, end);
  return start.get_offset();
}

std::int64_t DesktopTextArea::SelectionLength() const {
  Gtk::TextIter start, end;
  auto buffer = const_cast<Gtk::TextView&>(view_).get_buffer();
  buffer->get_selection_bounds(start, end);
  return end.get_offset() - start.get_offset();
}

void DesktopTextArea::SetSelectionStart(std::int64_t start) {
  auto buffer = view_.get_buffer();
  const int offset = static_cast<int>(std::clamp<std::int64_t>(start, 0, buffer->get_char_count()));
  auto at = buffer->get_iter_at_offset(offset);
  buffer->select_range(at, at);
}

void DesktopTextArea::SetSelectionLength(std::int64_t length) {
  auto buffer = view_.get_buffer();
  const std::int64_t start = SelectionStart();
  const int end = static_cast<int>(
      std::clamp<std::int64_t>(start + std::max<std::int64_t>(length, 0), 0,
                               buffer->get_char_count()));
  buffer->select_range(buffer->get_iter_at_offset(static_cast<int>(start)),
                       buffer->get_iter_at_offset(end));
}

void DesktopTextArea::Paste() {
  auto clipboard = Gtk::Clipboard::get();
  if (!clipboard->wait_is_text_available()) return;
  const Glib::ustring text = clipboard->wait_for_text();
  auto buffer = view_.get_buffer();
  buffer->erase_selection(true, view_.get_editable());
  buffer->insert_interactive_at_cursor(text, view_.get_editable());
}

void DesktopTextArea::SetHasHorizontalScrollbar(bool v) {
  has_hscroll_ = v;
  ApplyScrollPolicy();
}

void DesktopTextArea::SetHasVerticalScrollbar(bool v) {
  has_vscroll_ = v;
  ApplyScrollPolicy();
}

void DesktopTextArea::ApplyScrollPolicy() {
  scroller_.set_policy(has_hscroll_ ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER,
                       has_vscroll_ ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER);
  view_.set_wrap_mode(has_hscroll_ ? Gtk::WRAP_NONE : Gtk::WRAP_WORD_CHAR);
}

bool DesktopTextArea::HandleKeyDown(const std::string& key) {
  return Handlers().Raise<bool>(kKeyDown, false, this, key);
}

namespace {
bool g_contextual_click = false;
}

bool DesktopTextArea::OnButtonPress(GdkEventButton* event) {
  if (event->type != GDK_BUTTON_PRESS) return false;
  g_contextual_click = gdk_event_triggers_context_menu(reinterpret_cast<GdkEvent*>(event));
  const auto x = static_cast<std::int64_t>(event->x);
  const auto y = static_cast<std::int64_t>(event->y);
  const bool consumed =
      GuardBool([&] { return Handlers().Raise<bool>(kTextMouseDown, false, this, x, y); });
  g_contextual_click = false;
  return consumed;
}

bool IsContextualClick() { return g_contextual_click; }

}  // namespace toolkit
