#include "edit_commands.h"

#include <gtkmm/clipboard.h>
#include <gtkmm/editable.h>
#include <gtkmm/entry.h>
#include <gtkmm/textview.h>

namespace toolkit {

namespace {
const char* const kTargetKey = "quill-edit-target";

EditTarget* TargetOf(Gtk::Widget* widget) {
  for (Gtk::Widget* w = widget; w != nullptr; w = w->get_parent()) {
    if (auto* target = static_cast<EditTarget*>(w->get_data(kTargetKey))) return target;
  }
  return nullptr;
}

bool ClipboardHasText() {
  return Gtk::Clipboard::get()->wait_is_text_available();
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
  if (auto* entry = dynamic_cast<Gtk::Entry*>(focus)) {
    int start = 0, end = 0;
    const bool selected = entry->get_selection_bounds(start, end);
    switch (command) {
      case EditCommand::Undo: return false;
      case EditCommand::Cut:
      case EditCommand::Clear: return selected && entry->get_editable();
      case EditCommand::Copy: return selected;
      case EditCommand::Paste: return entry->get_editable() && ClipboardHasText();
      case EditCommand::SelectAll: return entry->get_text_length() > 0;
      case EditCommand::None: return false;
    }
  }
  if (auto* view = dynamic_cast<Gtk::TextView*>(focus)) {
    auto buffer = view->get_buffer();
    const bool selected = buffer->get_has_selection();
    switch (command) {
      case EditCommand::Undo: return false;
      case EditCommand::Cut:
      case EditCommand::Clear: return selected && view->get_editable();
      case EditCommand::Copy: return selected;
      case EditCommand::Paste: return view->get_editable() && ClipboardHasText();
      case EditCommand::SelectAll: return buffer->size() > 0;
      case EditCommand::None: return false;
    }
  }
  return false;
}

void DoEditCommand(Gtk::Widget* focus, EditCommand command) {
  if (!CanDoEditCommand(focus, command)) return;
  if (EditTarget* target = TargetOf(focus)) {
    target->Do(command);
    return;
  }
  if (auto* entry = dynamic_cast<Gtk::Entry*>(focus)) {
    switch (command) {
      case EditCommand::Cut: entry->cut_clipboard(); break;
      case EditCommand::Copy: entry->copy_clipboard(); break;
      case EditCommand::Paste: entry->paste_clipboard(); break;
      case EditCommand::Clear: entry->delete_selection(); break;
      case EditCommand::SelectAll: entry->select_region(0, -1); break;
      default: break;
    }
    return;
  }
  if (auto* view = dynamic_cast<Gtk::TextView*>(focus)) {
    auto buffer = view->get_buffer();
    auto clipboard = Gtk::Clipboard::get();
    switch (command) {
      case EditCommand::Cut: buffer->cut_clipboard(clipboard, view->get_editable()); break;
      case EditCommand::Copy: buffer->copy_clipboard(clipboard); break;
      case EditCommand::Paste: buffer->paste_clipboard(clipboard); break;
      case EditCommand::Clear: buffer->erase_selection(true, view->get_editable()); break;
      case EditCommand::SelectAll: buffer->select_range(buffer->begin(), buffer->end()); break;
      default: break;
    }
  }
}

}  // namespace toolkit
