#include "about/win_about.h"

#include <algorithm>

#include "about/about_addresses.h"
#include "about/about_descriptions.h"
#include "about/win_license.h"
#include "model/app.h"
#include "toolkit/delegate.h"
#include "toolkit/desktop_button.h"
#include "toolkit/desktop_image_viewer.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_link_label.h"
#include "toolkit/exceptions.h"
#include "toolkit/picture.h"
#include "toolkit/set_properties.h"
#include "toolkit/show_url.h"
#include "toolkit/window_building.h"

using toolkit::BuildButton;
using toolkit::BuildLabel;
using toolkit::Create;
using toolkit::DesktopButton;
using toolkit::DesktopImageViewer;
using toolkit::DesktopLabel;
using toolkit::DesktopLinkLabel;
using toolkit::Fetch;
using toolkit::Need;

namespace {

constexpr std::uint32_t kTextColour = 0x000000;
constexpr std::uint32_t kLinkColour = 0x1A5FB4;
constexpr const char* kMouseDownOfLabel = "( DesktopLabel, Integer, Integer ) as Boolean";
constexpr const char* kMouseDownOfViewer = "( DesktopImageViewer, Integer, Integer ) as Boolean";

// A link shows only when its address is set: with none there is nothing to
// click.
void BuildLink(class winAbout& window, const char* name, const std::string& description,
               const std::string& address, const std::string& text,
               bool (winAbout::*handler)(DesktopLabel*, std::int64_t, std::int64_t)) {
  BuildLabel<DesktopLinkLabel>(window, name, kLinkColour, description);
  auto* link = Fetch<DesktopLinkLabel>(window, name);
  if (!text.empty()) link->SetText(text);
  link->SetTooltip(address);
  link->SetVisible(!address.empty());
  Fetch<DesktopLinkLabel>(window, name)
      ->BindEvent(DesktopLabel::kMouseDown,
                  toolkit::RuntimeCreateDelegate(handler, &window, kMouseDownOfLabel));
}

// A click on a link opens its address; with none set the click is left to
// the control.
bool OpenAddress(const std::string& address) {
  if (address.empty()) return false;
  toolkit::ShowURL(address);
  return true;
}

// The donation picture drawn to fit the viewer, keeping its proportions.
toolkit::PictureRef DonationPicture(std::int64_t width, std::int64_t height) {
  toolkit::PictureRef source = toolkit::Picture::FromResources("DonatePayPal.png");
  // The smaller ratio makes both sides fit. For a viewer of 147 by 47 and a source of 294 by 188,
  // the ratios are 0.5 and 0.25, so the picture is drawn 73.5 by 47, starting at 36.75 from the
  // left and 0 from the top. The casts keep the division from being done in whole numbers.
  const double scale = std::min(static_cast<double>(width) / source->Width(),
                                static_cast<double>(height) / source->Height());
  const double w = source->Width() * scale;
  const double h = source->Height() * scale;
  // The new picture has the viewer's full size, so the space left over becomes equal margins on
  // both sides.
  auto fitted = std::make_shared<toolkit::Picture>(static_cast<int>(width),
                                                   static_cast<int>(height));
  fitted->DrawPicture(*source, (width - w) / 2.0, (height - h) / 2.0, w, h);
  return fitted;
}

}  // namespace

// Nothing is built here: the controls exist only once _CreateControls0 has run.
winAbout::winAbout() = default;
winAbout::~winAbout() = default;

std::shared_ptr<class winAbout> winAbout() {
  // The text is the same as FullClassName() returns.
  return toolkit::ImplicitWindowAccessor<class winAbout>("winAbout.winAbout");
}

// The numbers are joined without padding, so 1, 10 and 2 give "1.10.2".
std::string VersionText(std::int64_t major, std::int64_t minor, std::int64_t bug) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(bug);
}

// A small dialog of its own: no menu bar, so it registers no menu handlers
// and the Help commands stay with the main window.
void winAbout::_Layout() {
  toolkit::LayOutWindow(*this, 0xF0F0F0, WinAboutWindowDescription());
}

void winAbout::CreateControls() { _CreateControls0(); }

void winAbout::_CreateControls0() {
  const AboutAddresses& addresses = AboutWindowAddresses();
  mWebsiteURL = addresses.website;
  mDonateURL = addresses.donate;

  BuildLabel<DesktopLabel>(*this, "lblAppName", kTextColour,
                           LblAppNameDescription());
  BuildLabel<DesktopLabel>(*this, "lblVersion", kTextColour,
                           LblVersionDescription());
  BuildLabel<DesktopLabel>(*this, "lblCredits", kTextColour,
                           LblCreditsDescription());
  BuildLink(*this, "lblWebsite", LblWebsiteDescription(), mWebsiteURL, mWebsiteURL,
            &winAbout::lblWebsite_MouseDown);

  Create<DesktopImageViewer>(*this, "imgDonate");
  toolkit::_SetProperties(*Fetch<DesktopImageViewer>(*this, "imgDonate"),
                          ImgDonateDescription());
  {
    auto* viewer = Fetch<DesktopImageViewer>(*this, "imgDonate");
    viewer->SetVisible(!mDonateURL.empty());
    // The picture is read only when it is shown.
    if (!mDonateURL.empty()) {
      viewer->SetImage(DonationPicture(viewer->Width, viewer->Height));
      viewer->SetTooltip(mDonateURL);
      viewer->SetPointingHand(true);
    }
  }
  Fetch<DesktopImageViewer>(*this, "imgDonate")
      ->BindEvent(DesktopImageViewer::kMouseDown,
                  toolkit::RuntimeCreateDelegate(&winAbout::imgDonate_MouseDown, this,
                                                 kMouseDownOfViewer));

  BuildLink(*this, "lblDonate", LblDonateDescription(), mDonateURL, "",
            &winAbout::lblDonate_MouseDown);
  BuildButton(*this, "btnLicense", BtnLicenseDescription(), &winAbout::btnLicense_Pressed);
  BuildButton(*this, "btnOK", BtnAboutOKDescription(), &winAbout::btnOK_Pressed);
}

// --- Control accessors ------------------------------------------------------

QUILL_CONTROL_ACCESSOR(winAbout, lblAppName, DesktopLabel)
QUILL_CONTROL_ACCESSOR(winAbout, lblVersion, DesktopLabel)
QUILL_CONTROL_ACCESSOR(winAbout, lblCredits, DesktopLabel)
QUILL_CONTROL_ACCESSOR(winAbout, lblWebsite, DesktopLinkLabel)
QUILL_CONTROL_ACCESSOR(winAbout, imgDonate, DesktopImageViewer)
QUILL_CONTROL_ACCESSOR(winAbout, lblDonate, DesktopLinkLabel)
QUILL_CONTROL_ACCESSOR(winAbout, btnLicense, DesktopButton)
QUILL_CONTROL_ACCESSOR(winAbout, btnOK, DesktopButton)

// --- Handlers -----------------------------------------------------------------

void winAbout::Event_Opening() {
  // App() returns null when there is no application object, so the result is tested before the
  // version numbers are read.
  auto app = App();
  if (!app) throw toolkit::NilObjectException("There is no application object.");
  // Replaces the description's text, giving for example "Version 1.4.0".
  Need(lblVersion())
      .SetText("Version " +
               VersionText(app->MajorVersion(), app->MinorVersion(), app->BugVersion()));
}

bool winAbout::lblWebsite_MouseDown(DesktopLabel*, std::int64_t, std::int64_t) {
  return OpenAddress(mWebsiteURL);
}

// The picture and lblDonate open the same address.
bool winAbout::imgDonate_MouseDown(DesktopImageViewer*, std::int64_t, std::int64_t) {
  return OpenAddress(mDonateURL);
}

bool winAbout::lblDonate_MouseDown(DesktopLabel*, std::int64_t, std::int64_t) {
  return OpenAddress(mDonateURL);
}

void winAbout::btnLicense_Pressed(DesktopButton*) {
  // Calls the accessor function, which hides the class of the same name, so this doesn't construct
  // a window directly.
  auto window = winLicense();
  if (!window) throw toolkit::NilObjectException();
  window->Show();
}

// The About window stays alive for the next Help > About.
void winAbout::btnOK_Pressed(DesktopButton*) { Hide(); }
