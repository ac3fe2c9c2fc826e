#pragma once

#include <string>
#include <vector>

#include <glibmm/ustring.h>
#include <sigc++/connection.h>

#include "undo_history.h"

namespace Gtk {
class Widget;
class Entry;
class TextView;
class TextIter;
}  // namespace Gtk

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

// A text control's Edit commands with the undo history they keep.
class RecordingEditTarget : public EditTarget {
 public:
  // Runs a change made by the program: it is not recorded, and the history
  // starts afresh, since the steps before it no longer fit the text.
  template <class F>
  void Unrecorded(F&& change) {
    const bool was = silent_;
    silent_ = true;
    change();
    silent_ = was;
    history_.Clear();
  }
  // Undo takes the newest step off the history and reverses its changes,
  // newest first, unrecorded; the other commands are the widget's own.
  void Do(EditCommand command) final;

 protected:
  virtual void DoWidgetCommand(EditCommand command) = 0;
  // The text edits Undo makes, in characters; InsertChars gives the place
  // after the text it inserted.
  virtual void EraseChars(int start, int end) = 0;
  virtual int InsertChars(int offset, const Glib::ustring& text) = 0;
  virtual void PlaceCaret(int offset) = 0;

  UndoHistory history_;
  bool silent_ = false;
  std::vector<sigc::connection> connections_;
};

// The Edit commands of a multi-line text view, with its undo history.
class TextViewEditTarget : public RecordingEditTarget {
 public:
  explicit TextViewEditTarget(Gtk::TextView& view);
  ~TextViewEditTarget() override;
  TextViewEditTarget(const TextViewEditTarget&) = delete;
  TextViewEditTarget& operator=(const TextViewEditTarget&) = delete;

  // Starts recording the buffer's changes; handlers connected earlier (a
  // line-ending filter) see the text first.
  void Attach();
  bool CanDo(EditCommand command) const override;

 private:
  void OnInsert(const Gtk::TextIter& at, const Glib::ustring& text, int bytes);
  void OnErase(const Gtk::TextIter& start, const Gtk::TextIter& end);
  void DoWidgetCommand(EditCommand command) override;
  void EraseChars(int start, int end) override;
  int InsertChars(int offset, const Glib::ustring& text) override;
  void PlaceCaret(int offset) override;

  Gtk::TextView& view_;
};

// The Edit commands of a single-line entry, with its undo history.
class EntryEditTarget : public RecordingEditTarget {
 public:
  explicit EntryEditTarget(Gtk::Entry& entry);
  ~EntryEditTarget() override;
  EntryEditTarget(const EntryEditTarget&) = delete;
  EntryEditTarget& operator=(const EntryEditTarget&) = delete;

  // Starts recording the entry's changes, after the handlers connected
  // before it.
  void Attach();
  bool CanDo(EditCommand command) const override;

 private:
  void OnInsert(const Glib::ustring& text, int* position);
  void OnDelete(int start, int end);
  void DoWidgetCommand(EditCommand command) override;
  void EraseChars(int start, int end) override;
  int InsertChars(int offset, const Glib::ustring& text) override;
  void PlaceCaret(int offset) override;

  Gtk::Entry& entry_;
};

}  // namespace toolkit
