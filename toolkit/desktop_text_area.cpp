#include "desktop_text_area.h"

#include <gspell/gspell.h>
#include <gtk/gtk.h>
#include <gtkmm/clipboard.h>

#include <glibmm/main.h>

#include <algorithm>

#include "message_box.h"
#include "runtime.h"
#include "text.h"

namespace toolkit {

DesktopTextArea::DesktopTextArea() {
  scroller_.add(view_);
  view_.show();
  view_.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  view_.set_accepts_tab(false);
  scroller_.set_min_content_width(0);
  scroller_.set_min_content_height(0);
  scroller_.set_shadow_type(Gtk::SHADOW_IN);
  ApplyScrollPolicy();
  ApplySelectionStyle();
  view_.signal_button_press_event().connect(sigc::mem_fun(*this, &DesktopTextArea::OnButtonPress),
                                            false);
  // The line-ending filter sees inserted text before the undo history does.
  view_.get_buffer()->signal_insert().connect(
      sigc::mem_fun(*this, &DesktopTextArea::OnInsertText), false);
  edit_.Attach();
  // Ctrl+V and the Edit menu's Paste come here, so that every paste meets
  // the area's bound before anything changes (GTK's own paste takes the
  // selection away first and inserts when the clipboard answers).
  g_signal_connect_swapped(view_.gobj(), "paste-clipboard", G_CALLBACK(+[](DesktopTextArea* self) {
                             g_signal_stop_emission_by_name(self->view_.gobj(), "paste-clipboard");
                             Guard([self] { self->Paste(); });
                           }),
                           this);
  g_signal_connect_swapped(view_.gobj(), "drag-data-received",
                           G_CALLBACK(+[](DesktopTextArea* self, GdkDragContext* context, int x, int y,
                                          GtkSelectionData* data, guint, guint time) {
                             self->OnDragDataReceived(context, x, y, data, time);
                           }),
                           this);
  view_.get_buffer()->signal_changed().connect([this] { text_valid_ = false; });
  view_.signal_realize().connect(sigc::mem_fun(*this, &DesktopTextArea::ApplyPrimarySelection));
  // GTK takes the primary selection off the buffer when the view goes;
  // give it back first.
  view_.signal_unrealize().connect(
      [this] {
        if (!primary_detached_) return;
        gtk_text_buffer_add_selection_clipboard(
            view_.get_buffer()->gobj(),
            gtk_widget_get_clipboard(GTK_WIDGET(view_.gobj()), GDK_SELECTION_PRIMARY));
        primary_detached_ = false;
      },
      false);
}

DesktopTextArea::~DesktopTextArea() {
  refusal_idle_.disconnect();
  g_signal_handlers_disconnect_by_data(view_.gobj(), this);
  after_draw_hook_.disconnect();
  after_draw_idle_.disconnect();
  SetEditTarget(view_, nullptr);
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
  // The session reads the same long text several times per key press.
  if (!text_valid_) {
    auto buffer = const_cast<Gtk::TextView&>(view_).get_buffer();
    text_cache_ = buffer->get_text(buffer->begin(), buffer->end(), true);
    text_valid_ = true;
  }
  return text_cache_;
}

void DesktopTextArea::SetText(std::string text) {
  GspellTextView* spell_view = gspell_text_view_get_from_gtk_text_view(view_.gobj());
  const bool marking =
      gspell_text_view_get_inline_spell_checking(spell_view) || lazy_spell_.connected();
  lazy_spell_.disconnect();
  lazy_focus_.disconnect();
  // Before the view has laid the new text out, the checker takes the whole
  // text for the visible part and checks every word of it at once; it comes
  // back once the new text is drawn.
  if (marking) gspell_text_view_set_inline_spell_checking(spell_view, FALSE);
  std::string next = HasLineBreaksOtherThanLF(text) ? ShownLineBreaksToLF(text) : std::move(text);
  const std::string current = Text();
  // Only the part that differs is replaced: a preview rebuilt after one stamp
  // differs from the last in a line or two, and the buffer and its layout
  // then keep the rest.
  const UnchangedEnds ends = FindUnchangedEnds(current, next);
  const std::size_t prefix = ends.prefix;
  const std::size_t suffix = ends.suffix;
  checked_ = true;
  edit_.Unrecorded([&] {
    auto buffer = view_.get_buffer();
    const int from = static_cast<int>(g_utf8_strlen(current.data(), static_cast<gssize>(prefix)));
    const int to = from + static_cast<int>(g_utf8_strlen(current.data() + prefix,
                                                         static_cast<gssize>(current.size() - suffix - prefix)));
    const std::size_t inserted = next.size() - suffix - prefix;
    const int expected = buffer->get_char_count() - (to - from) +
                         static_cast<int>(g_utf8_strlen(next.data() + prefix, static_cast<gssize>(inserted)));
    auto start = buffer->get_iter_at_offset(from);
    if (to > from) start = buffer->erase(start, buffer->get_iter_at_offset(to));
    if (inserted > 0) buffer->insert(start, next.data() + prefix, next.data() + prefix + inserted);
    // As after replacing the whole text: the caret at the end, nothing selected.
    buffer->place_cursor(buffer->end());
    // The buffer now holds `next`, unless it refused the text (it takes
    // valid UTF-8 only); the session reads it back at once.
    if (buffer->get_char_count() == expected) {
      text_cache_ = std::move(next);
      text_valid_ = true;
    }
  });
  checked_ = false;
  if (marking && !respell_) {
    respell_ = true;
    AfterNextDraw([this] {
      respell_ = false;
      if (AllowSpellChecking) StartSpellChecking();
    });
  }
}

void DesktopTextArea::AfterNextDraw(std::function<void()> work) {
  after_draw_.push_back(std::move(work));
  if (after_draw_hook_.connected() || after_draw_idle_.connected()) return;
  const auto run_all = [this] {
    // Work queued while these run waits for the next draw.
    std::vector<std::function<void()>> due;
    due.swap(after_draw_);
    for (const auto& each : due) Guard(each);
    return false;
  };
  // An area that is not on screen gets no draw to wait for.
  if (!view_.get_is_drawable()) {
    after_draw_idle_ = Glib::signal_idle().connect(run_all);
    return;
  }
  after_draw_hook_ = view_.signal_draw().connect(
      [this, run_all](const Cairo::RefPtr<Cairo::Context>&) {
        after_draw_hook_.disconnect();
        after_draw_idle_ = Glib::signal_idle().connect(run_all);
        return false;
      },
      true);
}

// Text arrives from typing, pasting, dropping and code alike. Every line
// break GTK shows becomes LF here, so that a line break is always one
// character, the workflow's character positions match the text, and what the
// area shows as lines is what is stamped as lines.
void DesktopTextArea::OnInsertText(const Gtk::TextIter& at, const Glib::ustring& text, int) {
  auto buffer = view_.get_buffer();
  if (HasLineBreaksOtherThanLF(text.raw())) {
    g_signal_stop_emission_by_name(buffer->gobj(), "insert-text");
    // The nested insertion moves `at` past the text, as the caller expects;
    // it comes back here with LF line breaks only.
    gtk_text_buffer_insert(buffer->gobj(), const_cast<GtkTextIter*>(at.gobj()),
                           ShownLineBreaksToLF(text.raw()).c_str(), -1);
    return;
  }
  if (checked_ || !bound_) return;
  const auto why = PastBound(at.get_offset(), 0, text.raw());
  if (!why) return;
  g_signal_stop_emission_by_name(buffer->gobj(), "insert-text");
  // A typed character is refused as an entry refuses one past its length;
  // a middle-click paste or a drop says why.
  if (text.length() <= 1) {
    view_.error_bell();
  } else {
    RefuseLater("Unable to paste: " + *why);
  }
}

std::optional<std::string> DesktopTextArea::PastBound(int offset, int replaced,
                                                      std::string_view inserted) const {
  if (!bound_) return std::nullopt;
  const std::string current = Text();
  const char* from = g_utf8_offset_to_pointer(current.data(), offset);
  const char* to = g_utf8_offset_to_pointer(from, replaced);
  std::string after;
  after.reserve(current.size() + inserted.size());
  after.append(current.data(), from);
  after.append(inserted);
  after.append(to, current.data() + current.size());
  return bound_(after);
}

void DesktopTextArea::RefuseLater(const std::string& why) {
  // Not from inside GTK's insertion: the message box runs a main loop of its own.
  refusal_idle_.disconnect();
  refusal_idle_ = Glib::signal_idle().connect([why] {
    MessageBox(why);
    return false;
  });
}

bool DesktopTextArea::OnDragDataReceived(GdkDragContext* context, int, int, GtkSelectionData* data,
                                         guint time) {
  // GTK deletes the source of a move once the drop is done, whether or not
  // the text went in: a drop the bound refuses is refused whole here.
  if (!bound_ || !view_.get_editable()) return false;
  guchar* text = gtk_selection_data_get_text(data);
  if (text == nullptr) return false;
  std::string dropped = ShownLineBreaksToLF(reinterpret_cast<const char*>(text));
  g_free(text);
  auto buffer = view_.get_buffer();
  Glib::RefPtr<Gtk::TextMark> target = buffer->get_mark("gtk_drag_target");
  const int offset = target ? buffer->get_iter_at_mark(target).get_offset()
                            : buffer->get_insert()->get_iter().get_offset();
  const auto why = PastBound(offset, 0, dropped);
  if (!why) return false;
  g_signal_stop_emission_by_name(view_.gobj(), "drag-data-received");
  gtk_drag_finish(context, FALSE, FALSE, time);
  RefuseLater("Unable to paste: " + *why);
  return true;
}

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
  ScrollToSelection();
}

void DesktopTextArea::SetSelectionLength(std::int64_t length) {
  auto buffer = view_.get_buffer();
  const std::int64_t start = SelectionStart();
  const int end = static_cast<int>(
      std::clamp<std::int64_t>(start + std::max<std::int64_t>(length, 0), 0,
                               buffer->get_char_count()));
  buffer->select_range(buffer->get_iter_at_offset(static_cast<int>(start)),
                       buffer->get_iter_at_offset(end));
  ScrollToSelection();
}

void DesktopTextArea::ScrollToSelection() {
  // As GTK does for a selection made with the keys, the view moves as little
  // as it must: a range that fits is shown whole, one that does not shows
  // its start. Scrolling to a mark looks only at the lines around it, however
  // long the text; before the text is laid out the view does it once it is.
  auto buffer = view_.get_buffer();
  Gtk::TextIter start, end;
  buffer->get_selection_bounds(start, end);
  Gdk::Rectangle visible, first, last;
  view_.get_visible_rect(visible);
  view_.get_iter_location(start, first);
  view_.get_iter_location(end, last);
  const int bottom = last.get_y() + last.get_height();
  const bool fits = bottom - first.get_y() <= visible.get_height();
  const bool below = bottom > visible.get_y() + visible.get_height();
  auto far = buffer->get_selection_bound();
  if (buffer->get_iter_at_mark(far) != end) far = buffer->get_insert();
  auto near = buffer->get_insert();
  if (buffer->get_iter_at_mark(near) != start) near = buffer->get_selection_bound();
  view_.scroll_to(fits && below ? far : near);
}

void DesktopTextArea::Paste() {
  if (!view_.get_editable()) return;
  auto clipboard = Gtk::Clipboard::get();
  if (!clipboard->wait_is_text_available()) return;
  const std::string pasted = clipboard->wait_for_text().raw();
  const std::string text = HasLineBreaksOtherThanLF(pasted) ? ShownLineBreaksToLF(pasted) : pasted;
  auto buffer = view_.get_buffer();
  Gtk::TextIter start, end;
  buffer->get_selection_bounds(start, end);
  if (const auto why = PastBound(start.get_offset(), end.get_offset() - start.get_offset(), text)) {
    MessageBox("Unable to paste: " + *why);
    return;
  }
  checked_ = true;
  // One user action, so that Undo takes the paste back in one step.
  buffer->begin_user_action();
  buffer->erase_selection(true, true);
  buffer->insert_interactive_at_cursor(text, true);
  buffer->end_user_action();
  checked_ = false;
  view_.scroll_to(buffer->get_insert());
}

void DesktopTextArea::SetHideSelection(bool v) {
  HideSelection = v;
  ApplySelectionStyle();
  ApplyPrimarySelection();
}

void DesktopTextArea::ApplyPrimarySelection() {
  // GTK drops a text view's selection as soon as another widget selects
  // text (the X primary selection changes hands). An area whose selection
  // must stay visible keeps it to itself instead.
  if (!view_.get_realized()) return;
  GtkClipboard* primary = gtk_widget_get_clipboard(GTK_WIDGET(view_.gobj()), GDK_SELECTION_PRIMARY);
  GtkTextBuffer* buffer = view_.get_buffer()->gobj();
  if (!HideSelection && !primary_detached_) {
    gtk_text_buffer_remove_selection_clipboard(buffer, primary);
    primary_detached_ = true;
  } else if (HideSelection && primary_detached_) {
    gtk_text_buffer_add_selection_clipboard(buffer, primary);
    primary_detached_ = false;
  }
}

void DesktopTextArea::ApplySelectionStyle() {
  // The theme greys or keeps the selection as it likes when the area has no
  // focus; the area decides instead: the same look as when focused, or none.
  const std::string unfocused =
      "textview text selection:not(:focus), textview text selection:backdrop";
  const std::string hidden = "textview text selection:not(:focus)";
  style_.Set(unfocused, "background-color", "");
  style_.Set(unfocused, "color", "");
  style_.Set(hidden, "background-color", "");
  style_.Set(hidden, "color", "");
  if (HideSelection) {
    style_.Set(hidden, "background-color", "transparent");
    style_.Set(hidden, "color", "inherit");
  } else {
    style_.Set(unfocused, "background-color", "@theme_selected_bg_color");
    style_.Set(unfocused, "color", "@theme_selected_fg_color");
  }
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
  // Without a horizontal scroll bar long lines wrap. The area's width then
  // comes from the window alone. Under GTK's "never" policy it would ask for
  // the width of its wrapped text, and in a window squeezed narrower than
  // that, width and wrapping chase each other a pixel back and forth, the
  // whole text laid out again at each swing: the window never settles.
  scroller_.set_policy(has_hscroll_ ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_EXTERNAL,
                       has_vscroll_ ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER);
  view_.set_wrap_mode(has_hscroll_ ? Gtk::WRAP_NONE : Gtk::WRAP_WORD_CHAR);
}

void DesktopTextArea::SetAllowTabs(bool v) {
  AllowTabs = v;
  // Without tabs, Tab moves the focus and types nothing.
  view_.set_accepts_tab(v);
}

void DesktopTextArea::SetAllowSpellChecking(bool v) {
  AllowSpellChecking = v;
  if (!v) {
    lazy_spell_.disconnect();
    lazy_focus_.disconnect();
    GspellTextView* spell_view = gspell_text_view_get_from_gtk_text_view(view_.gobj());
    gspell_text_view_set_inline_spell_checking(spell_view, FALSE);
    gspell_text_view_set_enable_language_menu(spell_view, FALSE);
    return;
  }
  // The dictionary costs tens of milliseconds and megabytes; an empty area
  // has nothing to check, so it is loaded once the area has text or focus.
  if (view_.get_buffer()->get_char_count() > 0) {
    StartSpellChecking();
    return;
  }
  if (!lazy_spell_.connected()) {
    lazy_spell_ = view_.get_buffer()->signal_changed().connect([this] { StartSpellChecking(); });
    lazy_focus_ = view_.signal_focus_in_event().connect([this](GdkEventFocus*) {
      StartSpellChecking();
      return false;
    });
  }
}

void DesktopTextArea::StartSpellChecking() {
  lazy_spell_.disconnect();
  lazy_focus_.disconnect();
  GtkTextBuffer* buffer = view_.get_buffer()->gobj();
  GspellTextBuffer* spell_buffer = gspell_text_buffer_get_from_gtk_text_buffer(buffer);
  if (gspell_text_buffer_get_spell_checker(spell_buffer) == nullptr) {
    GspellChecker* checker = gspell_checker_new(nullptr);
    gspell_text_buffer_set_spell_checker(spell_buffer, checker);
    g_object_unref(checker);
  }
  GspellTextView* spell_view = gspell_text_view_get_from_gtk_text_view(view_.gobj());
  gspell_text_view_set_inline_spell_checking(spell_view, TRUE);
  gspell_text_view_set_enable_language_menu(spell_view, TRUE);
}

bool DesktopTextArea::SpellChecking() const {
  auto* view = const_cast<::GtkTextView*>(view_.gobj());
  GspellTextView* spell_view = gspell_text_view_get_from_gtk_text_view(view);
  GspellChecker* checker = gspell_text_buffer_get_spell_checker(
      gspell_text_buffer_get_from_gtk_text_buffer(gtk_text_view_get_buffer(view)));
  return gspell_text_view_get_inline_spell_checking(spell_view) && checker != nullptr &&
         gspell_checker_get_language(checker) != nullptr;
}

void DesktopTextArea::SetAllowFocusRing(bool v) {
  AllowFocusRing = v;
  // The window draws the ring round the area.
  if (Gtk::Widget* parent = scroller_.get_parent()) parent->queue_draw();
}

void DesktopTextArea::SetHasBorder(bool v) {
  HasBorder = v;
  scroller_.set_shadow_type(v ? Gtk::SHADOW_IN : Gtk::SHADOW_NONE);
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
