#pragma once

#include <memory>
#include <string>

#include "toolkit/desktop_window.h"

namespace toolkit {
class DesktopButton;
class DesktopTextArea;
}  // namespace toolkit

// The licence-agreement window: the program's licence, read-only. It opens
// visible, and OK closes it for good.
class winLicense : public toolkit::DesktopWindow {
 public:
  winLicense();
  ~winLicense() override;

  std::string FullClassName() const override { return "winLicense.winLicense"; }

  // Construction steps.
  void _Layout() override;
  void CreateControls() override;
  virtual void _CreateControls0();

  // Control accessors, in the window's control order.
  virtual toolkit::DesktopTextArea* txtLicense();
  virtual toolkit::DesktopButton* btnOK();

  virtual void btnOK_Pressed(toolkit::DesktopButton* sender);
};

// The licence window's accessor: the open licence window, or a new one,
// built and shown.
std::shared_ptr<class winLicense> winLicense();
