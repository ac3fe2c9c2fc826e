#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "menu.h"

namespace toolkit {

// The application object: version data, the application's menu bar and
// quitting. The framework keeps the one object for the whole run.
class DesktopApplication {
 public:
  virtual ~DesktopApplication() = default;

  void _x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                         std::int64_t non_release, std::int64_t stage, std::string copyright,
                         std::string version, std::string description);
  void _SanityCheckWDDM() {}

  std::int64_t MajorVersion() const { return major_; }
  std::int64_t MinorVersion() const { return minor_; }
  std::int64_t BugVersion() const { return bug_; }
  std::int64_t NonReleaseVersion() const { return non_release_; }
  std::int64_t StageCode() const { return stage_; }
  const std::string& Copyright() const { return copyright_; }
  const std::string& Version() const { return version_; }
  const std::string& Description() const { return description_; }

  void SetMenuBar(std::shared_ptr<DesktopMenuBar> bar) { menu_bar_ = std::move(bar); }
  std::shared_ptr<DesktopMenuBar> MenuBar() const { return menu_bar_; }

  // Ends the event loop; the process exits with `code`.
  void Quit(int code = 0);

  // The application's events.
  virtual void Opening() {}

 private:
  std::int64_t major_ = 0, minor_ = 0, bug_ = 0, non_release_ = 0, stage_ = 0;
  std::string copyright_, version_, description_;
  std::shared_ptr<DesktopMenuBar> menu_bar_;
};

// The framework's hold on the application object.
void _SetAppObject(std::shared_ptr<DesktopApplication> app);
std::shared_ptr<DesktopApplication> _GetAppObject();

}  // namespace toolkit
