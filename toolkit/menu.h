#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// A menu entry of the model. Menus are items whose children are their
// entries; a bar is an item whose children are the top-level menus. The model
// exists without GTK; each window that shows a bar builds widgets from it.
class DesktopMenuItem {
 public:
  DesktopMenuItem() = default;
  virtual ~DesktopMenuItem() = default;
  DesktopMenuItem(const DesktopMenuItem&) = delete;
  DesktopMenuItem& operator=(const DesktopMenuItem&) = delete;

  std::string Name;
  std::string Text;
  bool AutoEnabled = false;
  bool Visible = false;

  // Never assigned is not the same as assigned empty: separators never get one.
  void SetShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }
  bool HasShortcutAssigned() const { return shortcut_.has_value(); }
  std::string Shortcut() const { return shortcut_.value_or(""); }

  void AddMenu(std::shared_ptr<DesktopMenuItem> item);
  // The direct child of that name, or nothing.
  std::shared_ptr<DesktopMenuItem> Child(std::string_view name) const;
  // The entry of that name anywhere below this one, or nothing.
  std::shared_ptr<DesktopMenuItem> _Lookup(std::string_view name) const;
  std::size_t Count() const { return children_.size(); }
  std::shared_ptr<DesktopMenuItem> MenuAt(std::size_t index) const;

  bool IsSeparator() const { return Text == "-"; }
  // The caption without its access-key mark, and the GTK mnemonic form.
  std::string DisplayText() const;
  std::string MnemonicText() const;

 private:
  std::optional<std::string> shortcut_;
  std::vector<std::shared_ptr<DesktopMenuItem>> children_;
};

// An item whose selection runs the application's quit action.
class DesktopQuitMenuItem : public DesktopMenuItem {};

class DesktopMenuBar : public DesktopMenuItem {};

// "Ctrl+Q" into the letter's key value; 0 when the text is empty or malformed.
unsigned ShortcutKey(std::string_view shortcut);

}  // namespace toolkit
