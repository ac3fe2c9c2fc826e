#pragma once

#include <string>

namespace Gtk {
class Widget;
}

namespace toolkit {

// The standard Edit commands, found by their item names (EditUndo, EditCut,
// EditCopy, EditPaste, EditClear, EditSelectAll).
enum class EditCommand { None, Undo, Cut, Copy, Paste, Clear, SelectAll };

EditCommand EditCommandForItem(const std::string& item_name);

// Text controls that carry out the Edit commands themselves.
class EditTarget {
 public:
  virtual ~EditTarget() = default;
  virtual bool CanDo(EditCommand command) const = 0;
  virtual void Do(EditCommand command) = 0;
};

// Whether the command can act on the focused widget, and carrying it out.
// Widgets without an EditTarget get GTK's own entry and text-view commands.
bool CanDoEditCommand(Gtk::Widget* focus, EditCommand command);
void DoEditCommand(Gtk::Widget* focus, EditCommand command);

// Marks a widget as served by an edit target.
void SetEditTarget(Gtk::Widget& widget, EditTarget* target);

}  // namespace toolkit
