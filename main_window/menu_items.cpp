/*
 * Gives the main window typed access to the entries of its menu bar and opens two windows from the
 * Help menu. The accessors share one template, which looks the entry up by name on each call, so
 * no entry pointer is kept here. AddMenuHandlers ties two entries to the action methods, which get
 * their window from its accessor, show it and return true.
 */
#include "main_window/win_main.h"

#include "about/win_about.h"
#include "about/win_license.h"
#include "toolkit/delegate.h"
#include "toolkit/exceptions.h"
#include "toolkit/menu.h"

namespace {
// The null test on the window covers the accessors, which pass their own this. The parameter says
// "class winMain" because the function winMain() hides the class of the same name.
template <class T>
T* MenuEntryNamed(class winMain* window, const char* name, const char* kind) {
  if (window == nullptr) throw toolkit::NilObjectException();
  auto bar = window->MenuBar();
  if (!bar) throw toolkit::NilObjectException("The window has no menu bar.");
  // KindCast works on a bare pointer, which doesn't keep the entry alive; callers should use it at
  // once and not store it.
  return toolkit::KindCast<T>(bar->_Lookup(name).get(), kind);
}
}  // namespace

// #NAME makes the method's name the look-up text, so an accessor must be spelled exactly like its
// entry: HelpAbout looks up "HelpAbout".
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

// The handlers go on this window whatever the target, which must be a main
// window; a failing registration stops the ones after it.
void winMain::AddMenuHandlers(toolkit::DesktopObject* target) {
  // The cast's result is dropped; the call stands here for its check, before anything is
  // registered.
  toolkit::KindCast<class winMain>(target, "winMain");
  _AddMenuHandler("HelpAbout", toolkit::RuntimeCreateDelegate(&winMain::_HelpAbout_Action, this,
                                                              "(  ) as Boolean"));
  _AddMenuHandler("HelpLicenseAgreement",
                  toolkit::RuntimeCreateDelegate(&winMain::_HelpLicenseAgreement_Action, this,
                                                 "(  ) as Boolean"));
}

// The About window lives on hidden after its OK; this shows the live one or
// builds it.
bool winMain::_HelpAbout_Action() {
  auto window = winAbout();
  if (!window) throw toolkit::NilObjectException();
  window->Show();
  return true;
}

bool winMain::_HelpLicenseAgreement_Action() {
  auto window = winLicense();
  if (!window) throw toolkit::NilObjectException();
  window->Show();
  return true;
}

// Left empty, so the menu it is handed gains no entries here.
void winMain::ConstructContextualMenu(toolkit::DesktopMenuItem*, std::int64_t, std::int64_t) {}
