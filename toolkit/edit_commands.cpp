/*
 * Decides whether an Edit command can act on the focused widget and carries it out, with undo for
 * text widgets that have a recording target. TargetOf looks for a target marked on the widget or
 * one of its parents; without one, plain entries and text views get the same commands except Undo.
 * Attach hooks a target to its widget's signals, which feed insertions and deletions into
 * history_. Undo reverses a step through EraseChars and InsertChars while silent_ keeps those
 * edits from being recorded.
 */
#include "edit_commands.h"

#include <gtk/gtk.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/editable.h>
#include <gtkmm/entry.h>
#include <gtkmm/textview.h>

#include "clipboard_watch.h"

namespace toolkit {

namespace {
const char* const kTargetKey = "quill-edit-target";

EditTarget* TargetOf(Gtk::Widget* widget) {
  for (Gtk::Widget* w = widget; w != nullptr; w = w->get_parent()) {
    // SetEditTarget takes an EditTarget*, so the untyped pointer is converted back to the very
    // type it was stored as. The widget does not own the target.
    if (auto* target = static_cast<EditTarget*>(w->get_data(kTargetKey))) return target;
  }
  return nullptr;
}


void BreakHistory(UndoHistory* history) { history->Break(); }

bool EntryCanDo(const Gtk::Entry& const_entry, EditCommand command, bool can_undo) {
  auto& entry = const_cast<Gtk::Entry&>(const_entry);
  int start = 0, end = 0;
  const bool selected = entry.get_selection_bounds(start, end);
  switch (command) {
    case EditCommand::Undo: return can_undo && entry.get_editable();
    case EditCommand::Cut:
    case EditCommand::Clear: return selected && entry.get_editable();
    case EditCommand::Copy: return selected;
    case EditCommand::Paste: return entry.get_editable() && ClipboardHasText();
    case EditCommand::SelectAll: return entry.get_text_length() > 0;
    case EditCommand::None: return false;
  }
  return false;
}

void EntryDo(Gtk::Entry& entry, EditCommand command) {
  switch (command) {
    case EditCommand::Cut: entry.cut_clipboard(); break;
    case EditCommand::Copy: entry.copy_clipboard(); break;
    case EditCommand::Paste: entry.paste_clipboard(); break;
    case EditCommand::Clear: entry.delete_selection(); break;
    case EditCommand::SelectAll: entry.select_region(0, -1); break;
    default: break;
  }
}

bool TextViewCanDo(const Gtk::TextView& const_view, EditCommand command, bool can_undo) {
  auto& view = const_cast<Gtk::TextView&>(const_view);
  auto buffer = view.get_buffer();
  const bool selected = buffer->get_has_selection();
  switch (command) {
    case EditCommand::Undo: return can_undo && view.get_editable();
    case EditCommand::Cut:
    case EditCommand::Clear: return selected && view.get_editable();
    case EditCommand::Copy: return selected;
    case EditCommand::Paste: return view.get_editable() && ClipboardHasText();
    case EditCommand::SelectAll: return buffer->size() > 0;
    case EditCommand::None: return false;
  }
  return false;
}

void TextViewDo(Gtk::TextView& view, EditCommand command) {
  auto buffer = view.get_buffer();
  auto clipboard = Gtk::Clipboard::get();
  switch (command) {
    // The editable flag is the default for text whose tags say nothing about it, so a read-only
    // view is not changed.
    case EditCommand::Cut: buffer->cut_clipboard(clipboard, view.get_editable()); break;
    case EditCommand::Copy: buffer->copy_clipboard(clipboard); break;
    // As Ctrl+V does, so that a view that checks its pastes sees this one.
    case EditCommand::Paste: g_signal_emit_by_name(view.gobj(), "paste-clipboard"); break;
    case EditCommand::Clear: buffer->erase_selection(true, view.get_editable()); break;
    case EditCommand::SelectAll: buffer->select_range(buffer->begin(), buffer->end()); break;
    default: break;
  }
}

}  // namespace

EditCommand EditCommandForItem(const std::string& name) {
  if (name == "EditUndo") return EditCommand::Undo;
  if (name == "EditCut") return EditCommand::Cut;
  if (name == "EditCopy") return EditCommand::Copy;
  if (name == "EditPaste") return EditCommand::Paste;
  if (name == "EditClear") return EditCommand::Clear;
  if (name == "EditSelectAll") return EditCommand::SelectAll;
  return EditCommand::None;
}

void SetEditTarget(Gtk::Widget& widget, EditTarget* target) { widget.set_data(kTargetKey, target); }

bool CanDoEditCommand(Gtk::Widget* focus, EditCommand command) {
  if (focus == nullptr || command == EditCommand::None) return false;
  if (EditTarget* target = TargetOf(focus)) return target->CanDo(command);
  // A widget without a target has no recorded history, so Undo is refused by passing false.
  if (auto* entry = dynamic_cast<Gtk::Entry*>(focus)) return EntryCanDo(*entry, command, false);
  if (auto* view = dynamic_cast<Gtk::TextView*>(focus)) return TextViewCanDo(*view, command, false);
  return false;
}

void DoEditCommand(Gtk::Widget* focus, EditCommand command) {
  // Asked again here because the focus or the selection may have changed since the menu item was
  // enabled.
  if (!CanDoEditCommand(focus, command)) return;
  if (EditTarget* target = TargetOf(focus)) {
    target->Do(command);
  } else if (auto* entry = dynamic_cast<Gtk::Entry*>(focus)) {
    EntryDo(*entry, command);
  } else if (auto* view = dynamic_cast<Gtk::TextView*>(focus)) {
    TextViewDo(*view, command);
  }
}

// --- RecordingEditTarget -------------------------------------------------------

void RecordingEditTarget::Do(EditCommand command) {
  if (!CanDo(command)) return;
  // Ends the typing step before the command, and again after it, so that a cut or paste is undone
  // apart from the typing around it.
  history_.Break();
  if (command != EditCommand::Undo) {
    DoWidgetCommand(command);
    history_.Break();
    return;
  }
  const bool was = silent_;
  // The edits below fire the same signals as typing, so without silent_ the undo would itself be
  // recorded as a new change.
  silent_ = true;
  int caret = -1;
  // Going newest first, each offset fits the text as it then stands. An insertion of abc at 4 is
  // undone by erasing 4 to 7, with the caret at 4; a deletion of abc at 4 is undone by inserting
  // it again, which puts the caret at 7.
  for (const UndoHistory::Change& change : history_.TakeUndo()) {
    if (change.inserted) {
      EraseChars(change.offset, change.offset + static_cast<int>(change.text.length()));
      caret = change.offset;
    } else {
      caret = InsertChars(change.offset, change.text);
    }
  }
  silent_ = was;
  // caret is still -1 when the step held no changes, and then the caret stays where it is.
  if (caret >= 0) PlaceCaret(caret);
}

// --- TextViewEditTarget --------------------------------------------------------

TextViewEditTarget::TextViewEditTarget(Gtk::TextView& view) : view_(view) {}

TextViewEditTarget::~TextViewEditTarget() {
  for (auto& c : connections_) c.disconnect();
  // The move-cursor handler was connected through the C API and is not in connections_, so it is
  // found by its data pointer. The view must still exist here.
  g_signal_handlers_disconnect_by_data(view_.gobj(), &history_);
}

void TextViewEditTarget::Attach() {
  // Recording follows the buffer the view has now; a buffer set on the view later is not recorded.
  auto buffer = view_.get_buffer();
  // Passing false runs the handlers before the buffer's own, while the offsets and the text about
  // to be erased are still those of the unchanged buffer.
  connections_.push_back(buffer->signal_insert().connect(
      sigc::mem_fun(*this, &TextViewEditTarget::OnInsert), false));
  connections_.push_back(buffer->signal_erase().connect(
      sigc::mem_fun(*this, &TextViewEditTarget::OnErase), false));
  connections_.push_back(buffer->signal_begin_user_action().connect([this] {
    if (!silent_) history_.BeginAction();
  }));
  connections_.push_back(buffer->signal_end_user_action().connect([this] {
    if (!silent_) history_.EndAction();
  }));
  // Moving the caret by hand ends the word being typed.
  g_signal_connect_swapped(view_.gobj(), "move-cursor", G_CALLBACK(&BreakHistory), &history_);
  connections_.push_back(view_.signal_button_press_event().connect(
      [this](GdkEventButton*) {
        // A click moves the caret without move-cursor, so it breaks the step here; false lets the
        // view handle the click as usual.
        history_.Break();
        return false;
      },
      false));
  SetEditTarget(view_, this);
}

void TextViewEditTarget::OnInsert(const Gtk::TextIter& at, const Glib::ustring& text, int) {
  if (!silent_) history_.RecordInsert(at.get_offset(), text);
}

void TextViewEditTarget::OnErase(const Gtk::TextIter& start, const Gtk::TextIter& end) {
  if (silent_) return;
  // get_slice keeps a placeholder character for embedded images and widgets, so the recorded
  // length agrees with the buffer's offsets.
  history_.RecordDelete(start.get_offset(), start.get_slice(end));
}

bool TextViewEditTarget::CanDo(EditCommand command) const {
  return TextViewCanDo(view_, command, history_.CanUndo());
}

void TextViewEditTarget::DoWidgetCommand(EditCommand command) { TextViewDo(view_, command); }

void TextViewEditTarget::EraseChars(int start, int end) {
  auto buffer = view_.get_buffer();
  buffer->erase(buffer->get_iter_at_offset(start), buffer->get_iter_at_offset(end));
}

int TextViewEditTarget::InsertChars(int offset, const Glib::ustring& text) {
  auto buffer = view_.get_buffer();
  buffer->insert(buffer->get_iter_at_offset(offset), text);
  return offset + static_cast<int>(text.length());
}

void TextViewEditTarget::PlaceCaret(int offset) {
  auto buffer = view_.get_buffer();
  buffer->place_cursor(buffer->get_iter_at_offset(offset));
  view_.scroll_to(buffer->get_insert());
}

// --- EntryEditTarget -------------------------------------------------------------

EntryEditTarget::EntryEditTarget(Gtk::Entry& entry) : entry_(entry) {}

void EntryEditTarget::Attach() {
  // Runs ahead of the entry's own handling, as in the text view. An entry has no user-action
  // signals, so its changes reach the history one by one.
  connections_.push_back(
      entry_.signal_insert_text().connect(sigc::mem_fun(*this, &EntryEditTarget::OnInsert), false));
  connections_.push_back(
      entry_.signal_delete_text().connect(sigc::mem_fun(*this, &EntryEditTarget::OnDelete), false));
  g_signal_connect_swapped(entry_.gobj(), "move-cursor", G_CALLBACK(&BreakHistory), &history_);
  connections_.push_back(entry_.signal_button_press_event().connect(
      [this](GdkEventButton*) {
        history_.Break();
        return false;
      },
      false));
  SetEditTarget(entry_, this);
}

EntryEditTarget::~EntryEditTarget() {
  for (auto& c : connections_) c.disconnect();
  g_signal_handlers_disconnect_by_data(entry_.gobj(), &history_);
}

void EntryEditTarget::OnInsert(const Glib::ustring& text, int* position) {
  if (!silent_ && position != nullptr) history_.RecordInsert(*position, text);
}

void EntryEditTarget::OnDelete(int start, int end) {
  if (silent_) return;
  // A negative end means the end of the text: with ten characters, a deletion from 6 to -1 is
  // recorded as 6 to 10.
  if (end < 0) end = entry_.get_text_length();
  if (end <= start) return;
  history_.RecordDelete(start, entry_.get_chars(start, end));
}

bool EntryEditTarget::CanDo(EditCommand command) const {
  return EntryCanDo(entry_, command, history_.CanUndo());
}

void EntryEditTarget::DoWidgetCommand(EditCommand command) { EntryDo(entry_, command); }

void EntryEditTarget::EraseChars(int start, int end) { entry_.delete_text(start, end); }

int EntryEditTarget::InsertChars(int offset, const Glib::ustring& text) {
  int at = offset;
  // The length is in bytes while positions count characters: é is two bytes but moves at by one.
  // The entry itself updates at, so the result stays right if it accepted fewer characters.
  entry_.insert_text(text, static_cast<int>(text.bytes()), at);
  return at;
}

void EntryEditTarget::PlaceCaret(int offset) { entry_.set_position(offset); }

}  // namespace toolkit
