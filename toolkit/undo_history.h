#pragma once

#include <vector>

#include <glibmm/ustring.h>

namespace toolkit {

// The changes made to one text, newest last, for Undo. GTK 3's text widgets
// keep none. Offsets and lengths count characters. Characters typed one
// after another form one step per word (a word and the blanks after it);
// every other change (a paste, a cut, a deletion of a selection) is a step
// of its own, and so is everything done within one user action.
class UndoHistory {
 public:
  struct Change {
    bool inserted;  // false: deleted
    int offset;
    Glib::ustring text;
  };

  // Opens and closes a group of changes that undo as one.
  void BeginAction();
  void EndAction();
  void RecordInsert(int offset, const Glib::ustring& text);
  void RecordDelete(int offset, const Glib::ustring& text);
  // The next change starts a new step.
  void Break() { mergeable_ = false; }
  void Clear();

  bool CanUndo() const { return !steps_.empty(); }
  // The newest step's changes, newest first, taken off the history.
  std::vector<Change> TakeUndo();

 private:
  struct Step {
    std::vector<Change> changes;
    bool typing = false;  // single characters typed or erased one at a time
  };
  void Add(Change change);
  bool Merges(const Step& last, const Change& change) const;

  std::vector<Step> steps_;
  int action_depth_ = 0;
  bool action_opened_step_ = false;
  bool mergeable_ = false;
};

}  // namespace toolkit
