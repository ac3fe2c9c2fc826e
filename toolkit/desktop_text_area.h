#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>

#include "desktop_text_control.h"
#include "edit_commands.h"

namespace toolkit {

// A multi-line text area. Positions and lengths count characters (code
// points), as the text buffer does; the text holds LF line endings only, so
// every line break is one character.
class DesktopTextArea : public DesktopTextControl {
 public:
  DesktopTextArea();
  ~DesktopTextArea() override;

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  const EventList& Events() const override;
  Gtk::Widget& Widget() override { return scroller_; }
  Gtk::Widget& FocusWidget() override { return view_; }
  // The theme marks a focused entry, but not a focused text view.
  bool DrawsFocusRing() const override { return AllowFocusRing; }

  std::string Text() const override;
  void SetText(std::string text) override;
  void SetReadOnly(bool read_only) override;
  bool ReadOnly() const override { return !view_.get_editable(); }

  std::int64_t SelectionStart() const;
  std::int64_t SelectionLength() const;
  void SetSelectionStart(std::int64_t start);
  void SetSelectionLength(std::int64_t length);
  // Inserts the clipboard's text at the caret, in place of the selection;
  // text the bound refuses is not pasted, and a message says why.
  void Paste();
  // What the user's edits may leave in the area: given the whole text an
  // insertion would leave, the reason it may not, or nothing. Pastes, drops
  // and typing past it change nothing; text the program sets is its own
  // affair.
  using TextBound = std::function<std::optional<std::string>(std::string_view text)>;
  void SetTextBound(TextBound bound) { bound_ = std::move(bound); }
  // Runs `work` from an idle once the area has been drawn next: what the
  // user waits to see comes first. An area not on screen runs it from the
  // next idle.
  void AfterNextDraw(std::function<void()> work);

  bool HideSelection = true;
  double LineHeight = 0.0;
  double LineSpacing = 1.0;
  bool MultiLine = true;
  bool AllowStyledText = false;
  std::int64_t UnicodeMode = 0;
  void SetHideSelection(bool v);
  void SetMultiLine(bool v) { MultiLine = v; }
  void SetHasHorizontalScrollbar(bool v);
  void SetHasVerticalScrollbar(bool v);
  bool HasHorizontalScrollbar() const { return has_hscroll_; }
  bool HasVerticalScrollbar() const { return has_vscroll_; }
  void SetAllowTabs(bool v) override;
  void SetAllowSpellChecking(bool v) override;
  void SetHasBorder(bool v) override;
  void SetAllowFocusRing(bool v) override;
  // Whether misspelt words are being marked now.
  bool SpellChecking() const;

  bool HandleKeyDown(const std::string& key) override;

  Gtk::TextView& GtkTextView() { return view_; }

 protected:
  WidgetStyle& Style() override { return style_; }
  std::string FontNode() const override { return "textview"; }
  std::string TextColorNode() const override { return "textview text"; }
  std::string BackgroundNode() const override { return "textview text"; }

 private:
  void ApplyScrollPolicy();
  void StartSpellChecking();
  sigc::connection lazy_spell_, lazy_focus_;
  bool respell_ = false;
  std::vector<std::function<void()>> after_draw_;
  sigc::connection after_draw_hook_, after_draw_idle_;
  mutable std::string text_cache_;
  mutable bool text_valid_ = false;
  void ApplySelectionStyle();
  void ApplyPrimarySelection();
  // Brings the selection into view.
  void ScrollToSelection();
  bool OnButtonPress(GdkEventButton* event);
  void OnInsertText(const Gtk::TextIter& at, const Glib::ustring& text, int bytes);
  // The whole text with `inserted` put at character `offset` in place of the
  // `replaced` characters there, and why the bound refuses it, if it does.
  std::optional<std::string> PastBound(int offset, int replaced, std::string_view inserted) const;
  void RefuseLater(const std::string& why);
  bool OnDragDataReceived(GdkDragContext* context, int x, int y, GtkSelectionData* data, guint time);
  TextBound bound_;
  // Set while the area inserts text it has already checked.
  bool checked_ = false;
  sigc::connection refusal_idle_;

  Gtk::ScrolledWindow scroller_;
  Gtk::TextView view_;
  WidgetStyle style_{view_};
  TextViewEditTarget edit_{view_};
  bool has_hscroll_ = false;
  bool has_vscroll_ = true;
  bool primary_detached_ = false;
};

// Whether the click being handled asks for a contextual menu.
bool IsContextualClick();

}  // namespace toolkit
