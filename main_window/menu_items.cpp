#include "main_window/win_main.h"

#include "toolkit/exceptions.h"
#include "toolkit/menu.h"

namespace {
template <class T>
T* MenuEntryNamed(class winMain* window, const char* name, const char* kind) {
  if (window == nullptr) throw toolkit::NilObjectException();
  auto bar = window->MenuBar();
  if (!bar) throw toolkit::NilObjectException("The window has no menu bar.");
  return toolkit::KindCast<T>(bar->_Lookup(name).get(), kind);
}
}  // namespace

#define QUILL_MENU_ACCESSOR(NAME, TYPE, KIND) \
  TYPE* winMain::NAME() { return MenuEntryNamed<TYPE>(this, #NAME, KIND); }

QUILL_MENU_ACCESSOR(HelpMenu, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(HelpLicenseAgreement, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(HelpAbout, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditMenu, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditSelectAll, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditSeparator2, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditClear, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditPaste, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditCopy, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditCut, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditSeparator1, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(EditUndo, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(FileMenu, toolkit::DesktopMenuItem, "DesktopMenuItem")
QUILL_MENU_ACCESSOR(FileQuit, toolkit::DesktopQuitMenuItem, "DesktopQuitMenuItem")

#undef QUILL_MENU_ACCESSOR

void winMain::AddMenuHandlers(toolkit::DesktopObject*) {}

bool winMain::_HelpAbout_Action() { return false; }

bool winMain::_HelpLicenseAgreement_Action() { return false; }

void winMain::ConstructContextualMenu(toolkit::DesktopMenuItem*, std::int64_t, std::int64_t) {}
