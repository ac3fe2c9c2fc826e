/*
 * Keeps the application's version data, hands a quit request to the runtime and holds the shared
 * application object. The setter fills one process-wide slot and the getter returns a share of it,
 * which is null until the first set.
 */
#include "desktop_application.h"

#include "runtime.h"

namespace toolkit {

namespace {
// Built at first use, so it is ready even for code that runs during static initialisation.
std::shared_ptr<DesktopApplication>& AppSlot() {
  static std::shared_ptr<DesktopApplication> app;
  return app;
}
}  // namespace

void DesktopApplication::_x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                           std::int64_t non_release, std::int64_t stage,
                                           std::string copyright, std::string version,
                                           std::string description) {
  major_ = major;
  minor_ = minor;
  bug_ = bug;
  non_release_ = non_release;
  stage_ = stage;
  copyright_ = std::move(copyright);
  version_ = std::move(version);
  description_ = std::move(description);
}

void DesktopApplication::Quit(int code) { RequestQuit(code); }

// Replacing the object releases the slot's share of the previous one.
void _SetAppObject(std::shared_ptr<DesktopApplication> app) { AppSlot() = std::move(app); }
std::shared_ptr<DesktopApplication> _GetAppObject() { return AppSlot(); }

}  // namespace toolkit
