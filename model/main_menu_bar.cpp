/*
 * Builds the File, Edit and Help menus from short tables of entries and keeps one shared bar.
 * MainMenuBar() creates the bar on demand, and its Constructor runs the three Untitled steps, each
 * passing one menu and its items to BuildMenu.
 */
#include "model/main_menu_bar.h"

#include "toolkit/exceptions.h"

namespace {

// A static inside a function is created at the first call, so the slot is ready even if another
// file's static initialiser asks for it.
std::shared_ptr<class MainMenuBar>& Slot() {
  static std::shared_ptr<class MainMenuBar> slot;
  return slot;
}

// Separators are the only entries whose shortcut is never assigned.
struct Entry {
  const char* name;
  const char* text;
  const char* shortcut;  // nullptr: never assigned
  bool quit = false;
};

// T picks the class that is created, while the result is always held as the base DesktopMenuItem,
// so BuildMenu treats both kinds alike.
template <class T>
std::shared_ptr<toolkit::DesktopMenuItem> MakeEntry(const Entry& e) {
  auto item = std::make_shared<T>();
  item->Name = e.name;
  item->AutoEnabled = true;
  item->Text = e.text;
  item->Visible = true;
  // An empty string still counts as an assignment: "Delete" gets SetShortcut(""), while the
  // separators, with nullptr, get no call.
  if (e.shortcut != nullptr) item->SetShortcut(e.shortcut);
  return item;
}

void BuildMenu(class MainMenuBar& bar, const Entry& menu, std::initializer_list<Entry> items) {
  // The menu has to be on the bar before the loop, which finds it there by name.
  bar.AddMenu(MakeEntry<toolkit::DesktopMenuItem>(menu));
  for (const Entry& e : items) {
    auto item = e.quit ? MakeEntry<toolkit::DesktopQuitMenuItem>(e)
                       : MakeEntry<toolkit::DesktopMenuItem>(e);
    // Looked up afresh for every item; the builder keeps no menu reference.
    auto found = bar.Child(menu.name);
    if (!found) throw toolkit::NilObjectException();
    found->AddMenu(std::move(item));
  }
}

}  // namespace

// Menus are added in call order, so this order gives File, Edit, Help.
void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
}

void MainMenuBar::Untitled0() {
  BuildMenu(*this, {"FileMenu", "&File", ""}, {{"FileQuit", "&Quit", "Ctrl+Q", true}});
}

void MainMenuBar::Untitled1() {
  BuildMenu(*this, {"EditMenu", "&Edit", ""},
            {
                {"EditUndo", "&Undo", "Ctrl+Z"},
                {"EditSeparator1", "-", nullptr},
                {"EditCut", "Cu&t", "Ctrl+X"},
                {"EditCopy", "&Copy", "Ctrl+C"},
                {"EditPaste", "&Paste", "Ctrl+V"},
                {"EditClear", "&Delete", ""},
                {"EditSeparator2", "-", nullptr},
                {"EditSelectAll", "Select &All", "Ctrl+A"},
            });
}

void MainMenuBar::Untitled2() {
  BuildMenu(*this, {"HelpMenu", "&Help", ""},
            {
                {"HelpAbout", "About", ""},
                {"HelpLicenseAgreement", "License Agreement", ""},
            });
}

std::shared_ptr<class MainMenuBar> MainMenuBar() {
  if (Slot()) return Slot();
  auto bar = std::make_shared<class MainMenuBar>();
  bar->Constructor();  // a failure leaves the slot empty
  Slot() = bar;
  return bar;
}

// Only the slot's reference is dropped. A window that still holds the old bar keeps it alive, and
// the next MainMenuBar() call builds a separate one.
void ResetMainMenuBarSlot() { Slot().reset(); }
