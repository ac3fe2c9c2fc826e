// A GTK module for the start-up benchmark, loaded into a process only through
// GTK_MODULES: when the first large top-level window has painted its first
// frame (and the X server has it), writes the CLOCK_MONOTONIC time in
// nanoseconds to the file named by QUILL_FIRST_FRAME_FILE.
#include <gtk/gtk.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* g_file = nullptr;
bool g_reported = false;
bool g_waiting = false;

void OnAfterPaint(GdkFrameClock* clock, gpointer data) {
  if (g_reported) return;
  g_reported = true;
  g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(&OnAfterPaint), data);
  gdk_display_sync(gdk_display_get_default());
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (FILE* out = std::fopen(g_file, "w")) {
    std::fprintf(out, "%lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fclose(out);
  }
}

gboolean OnDraw(GtkWidget* widget, cairo_t*, gpointer) {
  if (g_reported || g_waiting) return FALSE;
  if (gtk_widget_get_allocated_width(widget) < 400) return FALSE;
  GdkWindow* window = gtk_widget_get_window(widget);
  if (window == nullptr) return FALSE;
  g_waiting = true;
  g_signal_connect(gdk_window_get_frame_clock(window), "after-paint", G_CALLBACK(&OnAfterPaint),
                   nullptr);
  return FALSE;
}

// GTK emits "draw" only to windows with a handler for it, so the handler is
// connected to each top-level window as it maps.
gboolean OnMap(GSignalInvocationHint*, guint n, const GValue* values, gpointer) {
  if (g_reported || n < 1) return !g_reported;
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (!GTK_IS_WINDOW(object)) return TRUE;
  if (gtk_window_get_window_type(GTK_WINDOW(object)) != GTK_WINDOW_TOPLEVEL) return TRUE;
  g_signal_connect_after(object, "draw", G_CALLBACK(&OnDraw), nullptr);
  return TRUE;
}

}  // namespace

extern "C" G_MODULE_EXPORT void gtk_module_init(gint*, gchar***) {
  g_file = std::getenv("QUILL_FIRST_FRAME_FILE");
  if (g_file == nullptr) return;
  g_type_class_unref(g_type_class_ref(GTK_TYPE_WIDGET));
  g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, &OnMap, nullptr,
                             nullptr);
}
