/*
 * Drives GTK windows from inside the test process: it runs the main loop by hand, feeds made-up
 * events into it and reads back what the widgets show. Dialogs are answered from a timer on that
 * same loop, so an answer is given only while something is dispatching events, be it a pump here
 * or a dialog's own nested loop. A shared list of expectations records which modal dialogs living
 * objects account for. Synthesised clicks and keys go straight to GTK's event dispatch and then
 * drain the queue, so their direct effects are in place when the call returns.
 */
#include "ui_support.h"

#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/label.h>
#include <gtkmm/main.h>
#include <gtkmm/messagedialog.h>

#include <cairomm/context.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "custom_buttons/desktop_custom_button.h"
#include "key_events.h"

namespace ui {

// Drains the queue without blocking and sleeps briefly between rounds, so timers that fall due
// meanwhile also run. The drain after the loop means that even Pump(0) handles what is already
// pending.
void Pump(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    while (gtk_events_pending()) gtk_main_iteration_do(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  while (gtk_events_pending()) gtk_main_iteration_do(false);
}

// The condition is tested before the clock: one that already holds succeeds without dispatching an
// event, even with a timeout of 0.
bool PumpUntil(const std::function<bool()>& condition, int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    while (gtk_events_pending()) gtk_main_iteration_do(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

namespace {

// Depth first, in child order. A button ends the descent, so whatever it contains is not searched.
void CollectButtons(Gtk::Widget& widget, std::vector<Gtk::Button*>& out) {
  if (auto* button = dynamic_cast<Gtk::Button*>(&widget)) {
    out.push_back(button);
    return;
  }
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
    for (Gtk::Widget* child : container->get_children()) CollectButtons(*child, out);
  }
}

// Only the label's own visible flag is checked, not that of the containers around it.
void CollectLabels(Gtk::Widget& widget, std::vector<std::string>& out) {
  if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) {
    if (label->get_visible() && !label->get_text().empty()) out.push_back(label->get_text());
    return;
  }
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
    for (Gtk::Widget* child : container->get_children()) CollectLabels(*child, out);
  }
}


// Removes the mnemonic marks from a caption: "_OK" becomes "OK". Every underscore goes, so an
// answer containing one can never match.
std::string Strip(std::string caption) {
  std::string out;
  for (char c : caption) {
    if (c != '_') out.push_back(c);
  }
  return out;
}

// Holds pointers to the predicates inside living ExpectDialogs objects, not copies. That class
// cannot be copied, so the addresses stay valid until its destructor takes them out.
std::vector<const std::function<bool(Gtk::Dialog&)>*>& Expectations() {
  static std::vector<const std::function<bool(Gtk::Dialog&)>*> expectations;
  return expectations;
}

}  // namespace

// The topmost visible modal dialog: one stacked over another dialog (the
// file chooser's overwrite question, say) comes before the one below it.
Gtk::Dialog* VisibleModalDialog() {
  Gtk::Dialog* found = nullptr;
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    auto* dialog = dynamic_cast<Gtk::Dialog*>(w);
    if (dialog == nullptr || !dialog->get_visible() || !dialog->get_modal()) continue;
    // A dialog whose parent is itself a dialog wins at once; otherwise the first match in the list
    // is kept. With a chooser listed before its overwrite question, `found` is the chooser but the
    // question is returned.
    if (dynamic_cast<Gtk::Dialog*>(dialog->get_transient_for()) != nullptr) return dialog;
    if (found == nullptr) found = dialog;
  }
  return found;
}

ExpectDialogs::ExpectDialogs(std::function<bool(Gtk::Dialog&)> expects)
    : expects_(std::move(expects)) {
  Expectations().push_back(&expects_);
}

// Removal goes by address, so expectations may end in any order, not just the reverse of their
// creation.
ExpectDialogs::~ExpectDialogs() {
  auto& all = Expectations();
  all.erase(std::find(all.begin(), all.end(), &expects_));
}

bool ExpectDialogs::AnyExpects(Gtk::Dialog& dialog) {
  for (const auto* expects : Expectations()) {
    // The emptiness test has to come first: calling an empty std::function throws.
    if (!*expects || (*expects)(dialog)) return true;
  }
  return false;
}

SeenDialog Describe(Gtk::Dialog& dialog) {
  SeenDialog seen;
  seen.title = dialog.get_title();
  if (auto* chooser = dynamic_cast<Gtk::FileChooserDialog*>(&dialog)) {
    if (chooser->get_action() == Gtk::FILE_CHOOSER_ACTION_SAVE) {
      seen.file_name = chooser->get_current_name();
    }
  }
  if (auto* message = dynamic_cast<Gtk::MessageDialog*>(&dialog)) {
    seen.text = message->property_text().get_value();
    seen.secondary = message->property_secondary_text().get_value();
  } else {
    // Other dialogs have no text property to read, so the first visible, non-empty label in the
    // content area stands for their text, and `secondary` stays empty.
    std::vector<std::string> labels;
    CollectLabels(*dialog.get_content_area(), labels);
    if (!labels.empty()) seen.text = labels.front();
  }
  std::vector<Gtk::Button*> buttons;
  CollectButtons(*dialog.get_action_area(), buttons);
  for (Gtk::Button* b : buttons) seen.buttons.push_back(Strip(b->get_label()));
  return seen;
}

DialogAnswerer::DialogAnswerer(std::vector<std::string> answers) : answers_(std::move(answers)) {
  timer_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &DialogAnswerer::Tick), 20);
}

// Both connections call back into this object, so they must be cut before it goes.
DialogAnswerer::~DialogAnswerer() {
  timer_.disconnect();
  checking_response_.disconnect();
}

std::vector<std::string> DialogAnswerer::Texts() const {
  std::vector<std::string> texts;
  for (const SeenDialog& d : seen_) texts.push_back(d.text);
  return texts;
}

bool DialogAnswerer::Expects(Gtk::Dialog& dialog) const {
  // `answering_` covers the last answer: it has already left `answers_` while its response is
  // still being carried out.
  if (answering_ || !answers_.empty() || saving_ != nullptr) return true;
  // The save chooser closes once it has checked the file it was given.
  return &dialog == checking_ && !checked_ &&
         std::chrono::steady_clock::now() - checking_since_ < std::chrono::seconds(3);
}

// GLib does not dispatch a timeout again from within its own callback, so the event loop nested in
// Answer() cannot re-enter this.
bool DialogAnswerer::Tick() {
  answering_ = true;
  const bool again = Answer();
  answering_ = false;
  return again;
}

// Does at most one step per tick. Every path returns true, which keeps the timer running until the
// destructor disconnects it.
bool DialogAnswerer::Answer() {
  Gtk::Dialog* dialog = VisibleModalDialog();
  if (dialog != nullptr && dialog == saving_) {
    // The chooser takes the new folder a moment later; accepting before
    // that is ignored.
    auto* chooser = dynamic_cast<Gtk::FileChooserDialog*>(dialog);
    // After three seconds the chooser is accepted even if it still shows another file, so the wait
    // cannot go on for ever.
    if (chooser->get_filename() != saving_path_ &&
        std::chrono::steady_clock::now() - checking_since_ < std::chrono::seconds(3)) {
      return true;
    }
    saving_ = nullptr;
    checking_response_.disconnect();
    checking_ = dialog;
    checked_ = false;
    checking_since_ = std::chrono::steady_clock::now();
    // Connected before the response is sent, so that a response which gets through immediately is
    // noticed too.
    checking_response_ = dialog->signal_response().connect([this](int) { checked_ = true; });
    dialog->response(Gtk::RESPONSE_ACCEPT);
    return true;
  }
  if (dialog == nullptr || answers_.empty()) return true;
  // Holds back only the chooser itself. An overwrite question above it is a different dialog and
  // takes the next answer straight away.
  if (dialog == checking_ && !checked_ &&
      std::chrono::steady_clock::now() - checking_since_ < std::chrono::seconds(3)) {
    return true;
  }
  // The description is taken before any response, since responding may close the dialog and
  // destroy its widgets.
  SeenDialog seen = Describe(*dialog);
  std::vector<Gtk::Button*> buttons;
  CollectButtons(*dialog->get_action_area(), buttons);
  const std::string answer = answers_.front();
  answers_.erase(answers_.begin());
  seen_.push_back(seen);

  // "file:/tmp/a.txt" yields the path "/tmp/a.txt". In a dialog that is no file chooser such an
  // answer falls through and is compared with the captions.
  if (answer.rfind("file:", 0) == 0) {
    if (auto* chooser = dynamic_cast<Gtk::FileChooserDialog*>(dialog)) {
      const std::string path = answer.substr(5);
      if (chooser->get_action() == Gtk::FILE_CHOOSER_ACTION_SAVE) {
        chooser->set_filename(path);
        // The file may not exist yet, so name and folder are also set separately: "a.txt" and
        // "/tmp". Accepting is left to a later tick, which recognises the dialog by `saving_`.
        chooser->set_current_name(Glib::path_get_basename(path));
        chooser->set_current_folder(Glib::path_get_dirname(path));
        saving_ = dialog;
        saving_path_ = path;
        checking_since_ = std::chrono::steady_clock::now();
        return true;
      } else {
        chooser->select_filename(path);
        // The chooser selects once it has read the folder, which it does in
        // the background; answer only when the file is the selection.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (chooser->get_filename() != path && std::chrono::steady_clock::now() < until) {
          while (gtk_events_pending()) gtk_main_iteration_do(false);
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
      }
      dialog->response(Gtk::RESPONSE_ACCEPT);
      return true;
    }
  }
  // Lower-case "cancel" sends the response without needing a button; "Cancel" presses the button
  // with that caption.
  if (answer == "cancel") {
    dialog->response(Gtk::RESPONSE_CANCEL);
    return true;
  }
  for (Gtk::Button* b : buttons) {
    if (Strip(b->get_label()) == answer) {
      b->clicked();
      return true;
    }
  }
  // No caption matched: the dialog is dismissed as if its window had been closed, so it does not
  // keep the test waiting. It is still listed in Seen().
  dialog->response(Gtk::RESPONSE_DELETE_EVENT);
  return true;
}

namespace {

GdkDevice* Pointer() {
  GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
  return gdk_seat_get_pointer(seat);
}

// The widget must be realized, because its GdkWindow is used directly.
void SendButton(Gtk::Widget& widget, int x, int y, unsigned button, GdkEventType type) {
  GdkWindow* window = widget.get_window()->gobj();
  GdkEvent* event = gdk_event_new(type);
  // The event owns a reference to its window, which gdk_event_free() releases; hence the extra one
  // taken here.
  event->button.window = GDK_WINDOW(g_object_ref(window));
  event->button.send_event = TRUE;
  event->button.time = GDK_CURRENT_TIME;
  // Coordinates are relative to the GdkWindow, which may belong to an ancestor.
  int wx = x, wy = y;
  if (!widget.get_has_window()) {
    Gtk::Allocation a = widget.get_allocation();
    // A widget without its own window is placed by its allocation: a click at (5, 5) in one
    // allocated at (10, 20) is sent as (15, 25).
    wx += a.get_x();
    wy += a.get_y();
  }
  event->button.x = wx;
  event->button.y = wy;
  int ox = 0, oy = 0;
  gdk_window_get_origin(window, &ox, &oy);
  event->button.x_root = ox + wx;
  event->button.y_root = oy + wy;
  event->button.button = button;
  event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
  gdk_event_set_device(event, Pointer());
  gtk_main_do_event(event);
  gdk_event_free(event);
  while (gtk_events_pending()) gtk_main_iteration_do(false);
}

}  // namespace

void Press(Gtk::Widget& widget, int x, int y, unsigned button) {
  SendButton(widget, x, y, button, GDK_BUTTON_PRESS);
}

void Release(Gtk::Widget& widget, int x, int y, unsigned button) {
  SendButton(widget, x, y, button, GDK_BUTTON_RELEASE);
}

void Click(Gtk::Widget& widget, int x, int y, unsigned button) {
  Press(widget, x, y, button);
  Release(widget, x, y, button);
}

void ClickCentre(Gtk::Widget& widget, unsigned button) {
  Click(widget, widget.get_allocated_width() / 2, widget.get_allocated_height() / 2, button);
}

void PressButton(DesktopCustomButton* button, int settle_ms) {
  // Throwing makes a failed button lookup fail the one test instead of crashing the whole run.
  if (button == nullptr) throw std::invalid_argument("no button to press");
  ClickCentre(button->Widget());
  Pump(settle_ms);
}

void Key(Gtk::Window& window, unsigned keyval, unsigned modifiers) {
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = NewKeyEvent(window, type, keyval, modifiers);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  while (gtk_events_pending()) gtk_main_iteration_do(false);
}

// Steps by character, not by byte, so the text must be valid UTF-8. A line break is sent as the
// Return key.
void Type(Gtk::Window& window, const std::string& text) {
  const char* p = text.c_str();
  while (*p != '\0') {
    const gunichar c = g_utf8_get_char(p);
    unsigned keyval = gdk_unicode_to_keyval(c);
    if (c == '\n') keyval = GDK_KEY_Return;
    Key(window, keyval);
    p = g_utf8_next_char(p);
  }
}

Cairo::RefPtr<Cairo::ImageSurface> Render(Gtk::Widget& widget) {
  // Lets pending layout settle first, as the surface takes its size from the allocation.
  Pump(30);
  const Gtk::Allocation a = widget.get_allocation();
  auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, a.get_width(), a.get_height());
  auto cr = Cairo::Context::create(surface);
  gtk_widget_draw(widget.gobj(), cr->cobj());
  surface->flush();
  return surface;
}

std::string Hex(toolkit::Color color) {
  char text[8];
  // The mask keeps the value to six digits, which with the terminator fit the buffer: 0xFFC4FFFF
  // gives "C4FFFF".
  std::snprintf(text, sizeof text, "%06X", color.value & 0xFFFFFFu);
  return text;
}

toolkit::Color PixelAt(const Cairo::RefPtr<Cairo::ImageSurface>& surface, int x, int y) {
  const unsigned char* data = surface->get_data();
  const int stride = surface->get_stride();
  // Rows are `stride` bytes apart and pixels 4 bytes: with a stride of 400, pixel (3, 2) starts at
  // byte 812. The coordinates are not checked and must lie inside the surface.
  const auto* px = reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  return toolkit::Color(*px & 0xFFFFFFu);  // ARGB32, premultiplied; opaque pixels only
}

void SavePng(const Cairo::RefPtr<Cairo::ImageSurface>& surface, const std::string& name) {
  surface->write_to_png(std::string(QUILL_BINARY_DIR) + "/" + name);
}

Gdk::Rectangle RectIn(Gtk::Widget& widget, Gtk::Widget& ancestor) {
  int x = 0, y = 0;
  // Translates the widget's own origin, so both widgets must be in the same toplevel window.
  widget.translate_coordinates(ancestor, 0, 0, x, y);
  const Gtk::Allocation a = widget.get_allocation();
  return Gdk::Rectangle(x, y, a.get_width(), a.get_height());
}

}  // namespace ui
