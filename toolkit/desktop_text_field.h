/*
 * Wraps a GTK entry as a text control whose text lives in the entry itself, so Text() needs no
 * cache. Typed or pasted text passes through OnInsertText, while SetText replaces line breaks
 * beforehand and runs outside the undo recording.
 */
#pragma once

#include <gtkmm/entry.h>

#include "desktop_text_control.h"
#include "edit_commands.h"

namespace toolkit {

// A single-line text field.
class DesktopTextField : public DesktopTextControl {
 public:
  DesktopTextField();
  ~DesktopTextField() override;

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  const EventList& Events() const override;
  Gtk::Widget& Widget() override { return entry_; }

  std::string Text() const override { return entry_.get_text(); }
  void SetText(std::string text) override;
  void SetReadOnly(bool read_only) override { entry_.set_editable(!read_only); }
  bool ReadOnly() const override { return !entry_.get_editable(); }
  void SetPassword(bool v) { entry_.set_visibility(!v); }
  void SetHint(std::string v) { entry_.set_placeholder_text(v); }
  void SetHasBorder(bool v) override;
  void SetAllowFocusRing(bool v) override;
  // Zero, negative values and INT_MAX or more set the entry's limit to 0, which GTK takes as
  // unlimited.
  void SetMaximumCharactersAllowed(std::int64_t v) override;
  void SetTextAlignment(std::int64_t v) override;
  Gtk::Entry& GtkEntry() { return entry_; }

 protected:
  WidgetStyle& Style() override { return style_; }
  std::string FontNode() const override { return "entry"; }
  std::string BackgroundNode() const override { return "entry"; }

 private:
  void OnInsertText(const Glib::ustring& text, int* position);

  // Must stay declared before the style and edit target, which are constructed from it.
  Gtk::Entry entry_;
  WidgetStyle style_{entry_};
  EntryEditTarget edit_{entry_};
};

}  // namespace toolkit
