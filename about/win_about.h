#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/desktop_window.h"

namespace toolkit {
class DesktopButton;
class DesktopImageViewer;
class DesktopLabel;
class DesktopLinkLabel;
}  // namespace toolkit

// The About window: the program's name, version and copyright, links to the
// maker's web site and the donation page, and the way to the licence. It is
// built hidden; OK only hides it, so the one window serves the whole run.
class winAbout : public toolkit::DesktopWindow {
 public:
  winAbout();
  ~winAbout() override;

  std::string FullClassName() const override { return "winAbout.winAbout"; }

  // Construction steps.
  void _Layout() override;
  void CreateControls() override;
  virtual void _CreateControls0();

  // Control accessors, in the window's control order.
  virtual toolkit::DesktopLabel* lblAppName();
  virtual toolkit::DesktopLabel* lblVersion();
  virtual toolkit::DesktopLabel* lblCredits();
  virtual toolkit::DesktopLinkLabel* lblWebsite();
  virtual toolkit::DesktopImageViewer* imgDonate();
  virtual toolkit::DesktopLinkLabel* lblDonate();
  virtual toolkit::DesktopButton* btnLicense();
  virtual toolkit::DesktopButton* btnOK();

  // Handlers.
  virtual bool lblWebsite_MouseDown(toolkit::DesktopLabel* sender, std::int64_t x,
                                    std::int64_t y);
  virtual bool imgDonate_MouseDown(toolkit::DesktopImageViewer* sender, std::int64_t x,
                                   std::int64_t y);
  virtual bool lblDonate_MouseDown(toolkit::DesktopLabel* sender, std::int64_t x,
                                   std::int64_t y);
  virtual void btnLicense_Pressed(toolkit::DesktopButton* sender);
  virtual void btnOK_Pressed(toolkit::DesktopButton* sender);
  virtual void Event_Opening();

 protected:
  void Opening() override { Event_Opening(); }

 private:
  // The addresses this window links to, taken when it was built.
  std::string mWebsiteURL;
  std::string mDonateURL;
};

// The About window's accessor: the live About window, or a new one, built
// hidden.
std::shared_ptr<class winAbout> winAbout();

// "1.4.0": the application's major, minor and bug version numbers.
std::string VersionText(std::int64_t major, std::int64_t minor, std::int64_t bug);
