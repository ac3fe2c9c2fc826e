#include "clipboard_watch.h"

#include <gtk/gtk.h>

namespace toolkit {

namespace {

// Whether the clipboard offers text, as last heard from its owner. Asking
// and waiting for the answer would hold up every key press (menu shortcuts
// are checked on each one) for as long as the owning program takes to
// answer, or for good when it does not. The answer is asked for again
// whenever the clipboard changes hands.
class ClipboardWatch {
 public:
  static ClipboardWatch& Instance() {
    static ClipboardWatch watch;
    return watch;
  }
  bool HasText() {
    // Without change notices from the display, each look asks again.
    if (!notified_) Ask();
    return has_text_;
  }

 private:
  ClipboardWatch() {
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    notified_ = gdk_display_supports_selection_notification(gdk_display_get_default());
    g_signal_connect(clipboard, "owner-change", G_CALLBACK(&ClipboardWatch::OnOwnerChange), this);
    Ask();
  }
  static void OnOwnerChange(GtkClipboard*, GdkEvent*, gpointer self) {
    static_cast<ClipboardWatch*>(self)->Ask();
  }
  void Ask() {
    if (asking_) return;
    asking_ = true;
    gtk_clipboard_request_targets(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), &ClipboardWatch::OnTargets,
                                  this);
  }
  static void OnTargets(GtkClipboard*, GdkAtom* targets, gint count, gpointer data) {
    auto* self = static_cast<ClipboardWatch*>(data);
    self->asking_ = false;
    self->has_text_ = targets != nullptr && gtk_targets_include_text(targets, count);
  }

  bool has_text_ = false;
  bool asking_ = false;
  bool notified_ = false;
};

}  // namespace

bool ClipboardHasText() { return ClipboardWatch::Instance().HasText(); }

}  // namespace toolkit
