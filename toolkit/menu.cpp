/*
 * Builds and searches a tree of menu items and converts captions and shortcut texts for the
 * widgets made from it. AddMenu keeps null out of the tree, so both searches dereference children
 * unchecked. Items are shared, so a lookup result stays valid on its own.
 */
#include "menu.h"

#include "exceptions.h"

namespace toolkit {

void DesktopMenuItem::AddMenu(std::shared_ptr<DesktopMenuItem> item) {
  if (!item) throw NilObjectException("AddMenu was given no menu item.");
  children_.push_back(std::move(item));
}

std::shared_ptr<DesktopMenuItem> DesktopMenuItem::Child(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->Name == name) return child;
  }
  return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, which decides the
// winner among duplicate names.
std::shared_ptr<DesktopMenuItem> DesktopMenuItem::_Lookup(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->Name == name) return child;
    if (auto found = child->_Lookup(name)) return found;
  }
  return nullptr;
}

std::shared_ptr<DesktopMenuItem> DesktopMenuItem::MenuAt(std::size_t index) const {
  if (index >= children_.size()) throw InvalidArgumentException("Menu index out of range");
  return children_[index];
}

// "&File" gives "File"; an ampersand at the very end marks nothing and is kept.
std::string DesktopMenuItem::DisplayText() const {
  std::string out;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '&' && i + 1 < Text.size()) {
      out.push_back(Text[++i]);  // "&&" stands for one ampersand
    } else {
      out.push_back(Text[i]);
    }
  }
  return out;
}

std::string DesktopMenuItem::MnemonicText() const {
  std::string out;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '&' && i + 1 < Text.size() && Text[i + 1] == '&') {
      out.push_back('&');
      ++i;
    } else if (c == '&') {
      out.push_back('_');
    } else if (c == '_') {
      // GTK reads a single underscore as the access-key mark, so a literal one is doubled:
      // "&Save_as" becomes "_Save__as".
      out.append("__");
    } else {
      out.push_back(c);
    }
  }
  return out;
}

unsigned ShortcutKey(std::string_view shortcut) {
  constexpr std::string_view prefix = "Ctrl+";
  if (shortcut.size() != prefix.size() + 1 || shortcut.substr(0, prefix.size()) != prefix) return 0;
  const char letter = shortcut.back();
  // GDK key values of lowercase Latin letters equal their ASCII codes: 'Q' gives 113.
  if (letter >= 'A' && letter <= 'Z') return static_cast<unsigned>(letter - 'A' + 'a');
  return 0;
}

}  // namespace toolkit
