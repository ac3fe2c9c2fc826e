/*
 * Sends fake keys and clicks through XTest and answers the modal dialogs they open. Input goes out
 * on one shared connection, and XSync waits until the server has it, but GTK handles it only when
 * the main loop is pumped afterwards. ClickThrough ties the parts together: a DialogScript starts
 * its timer, the click opens the command's dialogs, and Tick hands each to the next step while
 * PumpUntil waits for Done.
 */
#include "x11_dialog_input.h"

#include <gtest/gtest.h>
#include <gtkmm/label.h>

#include <gdk/gdkx.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <glibmm/main.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "ui_support.h"

namespace x11_input {

namespace {

// Opened on first use and kept for the rest of the process; a failed open is not tried again, so
// later calls throw too.
Display* Connection() {
  static Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) throw std::runtime_error("cannot open the X display");
  return display;
}

KeyCode Code(Display* d, KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(d, keysym);
  if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(keysym));
  return code;
}

// Where one key gives both a and A, asking for A finds a on the first level, so Shift is added
// even if the caller passed false.
void Send(KeySym keysym, bool control, bool shift) {
  Display* d = Connection();
  const KeyCode code = Code(d, keysym);
  // A keysym that is not on the key's first level needs Shift.
  if (XkbKeycodeToKeysym(d, code, 0, 0) != keysym) shift = true;
  // Both modifier codes are looked up before the first press, so a missing key throws while
  // nothing is held down.
  const KeyCode control_code = Code(d, XK_Control_L);
  const KeyCode shift_code = Code(d, XK_Shift_L);
  if (control) XTestFakeKeyEvent(d, control_code, True, CurrentTime);
  if (shift) XTestFakeKeyEvent(d, shift_code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(d, shift_code, False, CurrentTime);
  if (control) XTestFakeKeyEvent(d, control_code, False, CurrentTime);
  XSync(d, False);
}

::Window Xid(Gtk::Widget& widget) {
  // The toplevel must be realized to have a window on the server; Focus waits until it is mapped
  // before asking for the id.
  Gtk::Widget* top = widget.get_toplevel();
  return gdk_x11_window_get_xid(gtk_widget_get_window(top->gobj()));
}


void CollectLabels(Gtk::Widget& widget, std::vector<std::string>& out) {
  // A hidden container ends the walk here, so labels inside it are left out even if they are
  // marked visible themselves.
  if (!widget.get_visible()) return;
  if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) {
    if (!label->get_text().empty()) out.push_back(label->get_text());
    return;
  }
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
    for (Gtk::Widget* child : container->get_children()) CollectLabels(*child, out);
  }
}

}  // namespace

// Characters are sent as they are reached, so a bad one throws after those before it are typed:
// "ab\tc" sends a and b, then throws at the tab.
void Type(const std::string& text) {
  for (char c : text) {
    if (c == '\n') {
      Send(XK_Return, false, false);
    } else if (c >= 0x20 && c < 0x7F) {
      // The Latin-1 keysyms are the characters' own codes.
      Send(static_cast<KeySym>(static_cast<unsigned char>(c)), false, false);
    } else {
      throw std::runtime_error("cannot type this character");
    }
  }
}

void Key(const std::string& name, bool control, bool shift) {
  const KeySym keysym = XStringToKeysym(name.c_str());
  if (keysym == NoSymbol) throw std::runtime_error("no keysym " + name);
  Send(keysym, control, shift);
}

void Click(Gtk::Widget& widget, int x, int y, int count) {
  Display* d = Connection();
  Gtk::Widget* top = widget.get_toplevel();
  int tx = 0, ty = 0, ox = 0, oy = 0;
  // Widget point to toplevel point to screen point: (5, 5) in a widget at (20, 30) of a window at
  // (100, 200) is clicked at (125, 235).
  widget.translate_coordinates(*top, x, y, tx, ty);
  top->get_window()->get_origin(ox, oy);
  XTestFakeMotionEvent(d, -1, ox + tx, oy + ty, CurrentTime);
  for (int i = 0; i < count; ++i) {
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
  }
  XSync(d, False);
}

// Each of the two waits has the full timeout, so the default of 5000 can take about ten seconds
// before false comes back.
bool Focus(Gtk::Window& window, int timeout_ms) {
  if (!ui::PumpUntil([&] { return window.get_mapped(); }, timeout_ms)) return false;
  Display* d = Connection();
  const ::Window xid = Xid(window);
  // The server maps the window a moment after GTK asks it to, and only a
  // viewable window takes the focus: ask again until GTK has it.
  auto asked = std::chrono::steady_clock::time_point();
  return ui::PumpUntil(
      [&] {
        if (window.has_toplevel_focus()) return true;
        // The zero start time makes the first pass ask at once; later requests are at least 200 ms
        // apart, which gives GTK time to see the focus arrive.
        if (std::chrono::steady_clock::now() - asked > std::chrono::milliseconds(200)) {
          XWindowAttributes attributes;
          if (XGetWindowAttributes(d, xid, &attributes) && attributes.map_state == IsViewable) {
            XRaiseWindow(d, xid);
            XSetInputFocus(d, xid, RevertToParent, CurrentTime);
            XSync(d, False);
            asked = std::chrono::steady_clock::now();
          }
        }
        return false;
      },
      timeout_ms);
}

DialogScript::DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
  timer_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &DialogScript::Tick), 10);
}

// The three slots hold this object's address, so they must be cut before its members go.
DialogScript::~DialogScript() {
  timer_.disconnect();
  unmapped_.disconnect();
  responded_.disconnect();
}

// With three steps and the first dialog cancelled, next_ stays at 1, yet the script is done once
// that dialog is gone.
bool DialogScript::Done() const {
  const bool cancelled =
      std::find_if(responses_.begin(), responses_.end(), [](int id) {
        return id == Gtk::RESPONSE_CANCEL || id == Gtk::RESPONSE_DELETE_EVENT;
      }) != responses_.end();
  return !running_ && (next_ == steps_.size() || cancelled) && ui::VisibleModalDialog() == nullptr;
}

bool DialogScript::Tick() {
  // A step may pump the main loop; a tick that arrives meanwhile must not start the next step
  // inside it.
  if (running_) return true;
  Gtk::Dialog* dialog = ui::VisibleModalDialog();
  // An answered dialog can stay visible for a while after its step returns; current_ keeps it from
  // using up a second step.
  if (dialog == nullptr || dialog == current_ || !dialog->get_mapped()) return true;
  current_ = dialog;
  // The dialog, once answered, is hidden and then destroyed; the next one
  // may take its address.
  unmapped_.disconnect();
  unmapped_ = dialog->signal_unmap().connect([this] { current_ = nullptr; });
  responded_.disconnect();
  // Connected before the step runs, so that an answer given inside the step is recorded.
  responded_ = dialog->signal_response().connect([this](int id) { responses_.push_back(id); });
  running_ = true;
  if (next_ < steps_.size()) {
    steps_[next_++](*dialog);
  } else {
    std::string text;
    for (const std::string& label : VisibleLabels(*dialog)) text += "[" + label + "] ";
    ADD_FAILURE() << "An unexpected dialog \"" << dialog->get_title() << "\": " << text;
    // The handler connected above records this cancel, which lets Done turn true instead of
    // waiting for the timeout.
    dialog->response(Gtk::RESPONSE_CANCEL);
  }
  running_ = false;
  return true;
}

// Only a response given after this call counts, so the step must not pump between sending the key
// and calling it.
bool WaitForResponse(Gtk::Dialog& dialog, int timeout_ms) {
  bool responded = false;
  sigc::connection c = dialog.signal_response().connect([&](int) { responded = true; });
  const bool done = ui::PumpUntil([&] { return responded; }, timeout_ms);
  // The slot refers to a local variable, so it must not outlive this call.
  c.disconnect();
  return done;
}

bool ClickThrough(Gtk::Widget& widget, std::vector<DialogScript::Step> steps, int timeout_ms) {
  // The script exists before the click, so its timer is already running when the first dialog
  // opens.
  DialogScript script(std::move(steps));
  Click(widget, widget.get_allocated_width() / 2, widget.get_allocated_height() / 2);
  const bool done = ui::PumpUntil([&] { return script.Done(); }, timeout_ms);
  // The script is still alive here, so a dialog that opens late can still be taken by it.
  ui::Pump(20);
  return done;
}

std::vector<std::string> VisibleLabels(Gtk::Dialog& dialog) {
  std::vector<std::string> labels;
  CollectLabels(*dialog.get_content_area(), labels);
  return labels;
}

}  // namespace x11_input
