#include "show_url.h"

#include <gdkmm/display.h>
#include <giomm/appinfo.h>
#include <giomm/applaunchcontext.h>
#include <glibmm/error.h>

#include "exceptions.h"

namespace toolkit {

void ShowURL(const std::string& url) {
  if (url.empty()) throw InvalidArgumentException("There is no web address to open.");
  // The display's launch context gives the browser our display and lets the
  // desktop show its start-up.
  const Glib::RefPtr<Gdk::Display> display = Gdk::Display::get_default();
  const Glib::RefPtr<Gio::AppLaunchContext> context =
      display ? Glib::RefPtr<Gio::AppLaunchContext>(display->get_app_launch_context())
              : Gio::AppLaunchContext::create();
  std::string failure = "no browser is set up";
  try {
    if (Gio::AppInfo::launch_default_for_uri(url, context)) return;
  } catch (const Glib::Error& error) {
    failure = error.what();
  }
  throw IOException("Unable to open " + url + ": " + failure);
}

}  // namespace toolkit
