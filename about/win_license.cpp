/*
 * Builds the licence window from a text area and an OK button, and closes it when OK is pressed.
 * _CreateControls0 adds each control under a name and finds it again by that name for every later
 * step. The licence text arrives with the text area's description, so no opening handler has to
 * fill it in.
 */
#include "about/win_license.h"

#include "about/about_descriptions.h"
#include "toolkit/delegate.h"
#include "toolkit/desktop_button.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/set_properties.h"
#include "toolkit/window_building.h"

using toolkit::ControlNamed;
using toolkit::Create;
using toolkit::DesktopButton;
using toolkit::DesktopTextArea;
using toolkit::Fetch;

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

// The order here agrees with the tab indexes in the descriptions: 0 for the text area, 1 for the
// button.
void winLicense::_CreateControls0() {
  Create<DesktopTextArea>(*this, "txtLicense");
  Fetch<DesktopTextArea>(*this, "txtLicense", "DesktopTextArea")
      ->SetBackgroundColor(toolkit::NewColor(*this, 0xFFFFFF));
  Fetch<DesktopTextArea>(*this, "txtLicense", "DesktopTextArea")
      ->SetTextColor(toolkit::NewColor(*this, 0x000000));
  toolkit::_SetProperties(*Fetch<DesktopTextArea>(*this, "txtLicense", "DesktopTextArea"),
                          TxtLicenseDescription());

  Create<DesktopButton>(*this, "btnOK");
  toolkit::_SetProperties(*Fetch<DesktopButton>(*this, "btnOK", "DesktopButton"),
                          BtnLicenseOKDescription());
  // The signature text must match btnOK_Pressed: one button and no result.
  Fetch<DesktopButton>(*this, "btnOK", "DesktopButton")
      ->BindEvent(DesktopButton::kPressed,
                  toolkit::RuntimeCreateDelegate(&winLicense::btnOK_Pressed, this,
                                                 "( DesktopButton )"));
}

// The name and kind must stay the same as in _CreateControls0.
DesktopTextArea* winLicense::txtLicense() {
  return ControlNamed<DesktopTextArea>(this, "txtLicense", "DesktopTextArea");
}

DesktopButton* winLicense::btnOK() {
  return ControlNamed<DesktopButton>(this, "btnOK", "DesktopButton");
}

// Closed, not hidden: the next License Agreement builds a new window.
void winLicense::btnOK_Pressed(DesktopButton*) { Close(); }
