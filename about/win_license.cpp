#include "about/win_license.h"

#include "about/about_descriptions.h"
#include "about/build_steps.h"
#include "toolkit/delegate.h"
#include "toolkit/desktop_button.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/set_properties.h"

using about_build::ControlNamed;
using about_build::Create;
using about_build::Fetch;
using toolkit::DesktopButton;
using toolkit::DesktopTextArea;

winLicense::winLicense() = default;
winLicense::~winLicense() = default;

std::shared_ptr<class winLicense> winLicense() {
  return toolkit::ImplicitWindowAccessor<class winLicense>("winLicense.winLicense");
}

// No menu bar: the window registers no menu handlers.
void winLicense::_Layout() {
  about_build::LayOutWindow(*this, 0xF0F0F0, WinLicenseWindowDescription());
}

void winLicense::CreateControls() { _CreateControls0(); }

void winLicense::_CreateControls0() {
  Create<DesktopTextArea>(*this, "txtLicense");
  Fetch<DesktopTextArea>(*this, "txtLicense", "DesktopTextArea")
      ->SetBackgroundColor(about_build::NewColor(*this, 0xFFFFFF));
  Fetch<DesktopTextArea>(*this, "txtLicense", "DesktopTextArea")
      ->SetTextColor(about_build::NewColor(*this, 0x000000));
  toolkit::_SetProperties(*Fetch<DesktopTextArea>(*this, "txtLicense", "DesktopTextArea"),
                          TxtLicenseDescription());

  Create<DesktopButton>(*this, "btnOK");
  toolkit::_SetProperties(*Fetch<DesktopButton>(*this, "btnOK", "DesktopButton"),
                          BtnLicenseOKDescription());
  Fetch<DesktopButton>(*this, "btnOK", "DesktopButton")
      ->BindEvent(DesktopButton::kPressed,
                  toolkit::RuntimeCreateDelegate(&winLicense::btnOK_Pressed, this,
                                                 "( DesktopButton )"));
}

DesktopTextArea* winLicense::txtLicense() {
  return ControlNamed<DesktopTextArea>(this, "txtLicense", "DesktopTextArea");
}

DesktopButton* winLicense::btnOK() {
  return ControlNamed<DesktopButton>(this, "btnOK", "DesktopButton");
}

// Closed, not hidden: the next License Agreement builds a new window.
void winLicense::btnOK_Pressed(DesktopButton*) { Close(); }
