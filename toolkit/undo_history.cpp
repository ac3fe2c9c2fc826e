#include "undo_history.h"

#include <glib.h>

namespace toolkit {

namespace {
bool IsBlank(gunichar c) { return g_unichar_isspace(c) != 0; }
}  // namespace

void UndoHistory::BeginAction() {
  if (action_depth_++ == 0) action_opened_step_ = false;
}

void UndoHistory::EndAction() {
  if (action_depth_ == 0 || --action_depth_ > 0) return;
  if (!action_opened_step_) return;
  action_opened_step_ = false;
  Step& step = steps_.back();
  const bool one_character = step.changes.back().text.length() == 1;
  // A character typed over a selection still starts a word that the next
  // characters continue.
  step.typing = one_character && (step.changes.size() == 1 || step.changes.back().inserted);
  if (step.typing && step.changes.size() == 1 && steps_.size() >= 2 && mergeable_ &&
      Merges(steps_[steps_.size() - 2], step.changes.front())) {
    steps_[steps_.size() - 2].changes.push_back(step.changes.front());
    steps_.pop_back();
  }
  mergeable_ = steps_.back().typing;
}

bool UndoHistory::Merges(const Step& last, const Change& change) const {
  if (!last.typing || last.changes.empty()) return false;
  const Change& previous = last.changes.back();
  if (previous.inserted != change.inserted || change.text.length() != 1) return false;
  if (change.inserted) {
    if (previous.offset + static_cast<int>(previous.text.length()) != change.offset) return false;
    // A word ends where a blank is followed by a character that is not one.
    const gunichar before = previous.text[previous.text.length() - 1];
    return !(IsBlank(before) && !IsBlank(change.text[0]));
  }
  // Backspace walks left, Delete stays in place.
  return change.offset + 1 == previous.offset || change.offset == previous.offset;
}

void UndoHistory::Add(Change change) {
  if (action_depth_ > 0) {
    if (action_opened_step_) {
      steps_.back().changes.push_back(std::move(change));
    } else {
      steps_.push_back(Step{{std::move(change)}, false});
      action_opened_step_ = true;
    }
    return;
  }
  // A change outside any user action is an action of its own.
  BeginAction();
  Add(std::move(change));
  EndAction();
}

void UndoHistory::RecordInsert(int offset, const Glib::ustring& text) {
  if (text.empty()) return;
  Add(Change{true, offset, text});
}

void UndoHistory::RecordDelete(int offset, const Glib::ustring& text) {
  if (text.empty()) return;
  Add(Change{false, offset, text});
}

void UndoHistory::Clear() {
  steps_.clear();
  action_opened_step_ = false;
  mergeable_ = false;
}

std::vector<UndoHistory::Change> UndoHistory::TakeUndo() {
  if (steps_.empty()) return {};
  std::vector<Change> changes(steps_.back().changes.rbegin(), steps_.back().changes.rend());
  steps_.pop_back();
  mergeable_ = false;
  return changes;
}

}  // namespace toolkit
