#include "show_url.h"

#include <gdk/gdk.h>
#include <gio/gio.h>

#include "exceptions.h"

namespace toolkit {

void ShowURL(const std::string& url) {
  if (url.empty()) throw InvalidArgumentException("There is no web address to open.");
  GError* error = nullptr;
  // The display's launch context gives the browser our display and lets the
  // desktop show its start-up.
  GdkDisplay* display = gdk_display_get_default();
  GAppLaunchContext* context =
      display != nullptr ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display))
                         : g_app_launch_context_new();
  const gboolean launched = g_app_info_launch_default_for_uri(url.c_str(), context, &error);
  g_object_unref(context);
  if (!launched) {
    const std::string message = error != nullptr ? error->message : "no browser is set up";
    if (error != nullptr) g_error_free(error);
    throw IOException("Unable to open " + url + ": " + message);
  }
}

}  // namespace toolkit
