#include "about/win_license.h"

#include "about/about_descriptions.h"
#include "toolkit/desktop_button.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/window_building.h"

using toolkit::BuildButton;
using toolkit::BuildTextControl;
using toolkit::DesktopButton;
using toolkit::DesktopTextArea;

winLicense::winLicense() = default;
winLicense::~winLicense() = default;

// As with winAbout, this function hides the class of the same name, hence the word class in the
// template argument.
std::shared_ptr<class winLicense> winLicense() {
  return toolkit::ImplicitWindowAccessor<class winLicense>("winLicense.winLicense");
}

// No menu bar: the window registers no menu handlers.
void winLicense::_Layout() {
  toolkit::LayOutWindow(*this, 0xF0F0F0, WinLicenseWindowDescription());
}

void winLicense::CreateControls() { _CreateControls0(); }

void winLicense::_CreateControls0() {
  BuildTextControl<DesktopTextArea>(*this, "txtLicense", 0xFFFFFF, 0x000000,
                                    TxtLicenseDescription());
  BuildButton(*this, "btnOK", BtnLicenseOKDescription(), &winLicense::btnOK_Pressed);
}

QUILL_CONTROL_ACCESSOR(winLicense, txtLicense, DesktopTextArea)
QUILL_CONTROL_ACCESSOR(winLicense, btnOK, DesktopButton)

// Closed, not hidden: the next License Agreement builds a new window.
void winLicense::btnOK_Pressed(DesktopButton*) { Close(); }
