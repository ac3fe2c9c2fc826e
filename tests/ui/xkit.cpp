/*
 * Sends real keys and clicks through the X server and reads back window pixels, sizes and titles,
 * over an Xlib connection separate from GDK's. A live Connection must come first: it sets
 * g_display, which the helpers reach through D(). XTest input comes back to GTK on GDK's own
 * connection, so sending it is paired with syncing the server and pumping the loop. Windows of
 * this process are given as widgets and turned into X ids; other processes' windows are given by
 * id. DialogScript runs beside this on a GLib timer, handing modal dialogs to its steps as they
 * appear.
 */
#include "xkit.h"

#include <gtest/gtest.h>
#include <gtkmm/label.h>

#include <gdk/gdkx.h>
#include <glibmm/main.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace xkit {

namespace {

// The timing rules, all in one place.
//
// After a request that makes the server send GTK events (a click, a focus
// change), the events reach GDK's connection only once the server has run
// the request, and GTK handles them only while the loop runs: sync, pump,
// and again for what the handlers asked of the server in turn.
constexpr int kSettleMs = 20;
// The server maps a window a moment after GTK asks it to, and only a
// viewable window takes the focus: the focus is asked for again this often
// until GTK has it.
constexpr int kFocusAgainMs = 200;
// Another process's window: nothing here can see when its program has taken
// the focus, so it is given this long before the first key.
constexpr int kFocusTakenMs = 100;
// A save chooser's entry lets an Enter pass unanswered that comes within
// about a quarter of a second of the last typed key (its completion is still
// pending): Enter is pressed again after this long without a response, at
// most kPressTries times.
constexpr int kPressAgainMs = 1500;
constexpr int kPressTries = 3;
// How often a DialogScript looks for the next dialog.
constexpr int kDialogPollMs = 10;

// Shared by the whole namespace and owned by the one live Connection; null while there is none.
Display* g_display = nullptr;
// The process that opened g_display. A forked child inherits the pointer and the socket, and
// requests from both processes would mix on one stream.
pid_t g_owner = 0;

// Throws rather than returning null, so callers use the result unchecked. The pid check stops a
// forked child from writing to its parent's connection.
Display* D() {
  if (g_display == nullptr) throw std::runtime_error("no X connection is open (xkit::Connection)");
  if (::getpid() != g_owner) throw std::runtime_error("the X connection belongs to the parent");
  return g_display;
}

// Runs the GTK loop, so handlers, timers and even dialogs may run before it returns.
void Settle() {
  Display* d = D();
  XSync(d, False);
  ui::Pump(kSettleMs);
  XSync(d, False);
  ui::Pump(kSettleMs);
}

// Keycode 0 is Xlib's answer for a keysym the current keyboard layout lacks.
KeyCode Code(Display* d, KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(d, keysym);
  if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(keysym));
  return code;
}

// Presses the modifiers first and releases them in reverse, so the key goes down and up while they
// are held. For 'A' the key found is the one whose first level is 'a'; the two differ, so Shift is
// added without the caller asking. It syncs but does not pump: GTK has not handled the key when
// this returns.
void Send(KeySym keysym, bool control, bool shift) {
  Display* d = D();
  const KeyCode code = Code(d, keysym);
  // A keysym that is not on the key's first level needs Shift.
  if (XkbKeycodeToKeysym(d, code, 0, 0) != keysym) shift = true;
  // Both modifiers are looked up before the first press, even when unused, so a missing one throws
  // while no key is held down.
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

// The pointer's move is settled first, so that GTK has seen it enter the widget before the button
// goes down. Press and release are settled apart too. With count 2, the second press follows the
// first by two settles, about 80 ms of pumping, short enough for GTK to take it as a double click.
void ClickAtRoot(int root_x, int root_y, int count) {
  Display* d = D();
  XTestFakeMotionEvent(d, -1, root_x, root_y, CurrentTime);
  Settle();
  for (int i = 0; i < count; ++i) {
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    Settle();
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    Settle();
  }
}

// IsViewable means that the window and all its ancestors are mapped; a mapped window inside an
// unmapped parent does not pass.
bool Viewable(Display* d, ::Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(d, window, &attributes) && attributes.map_state == IsViewable;
}

// The window must be viewable, since the server answers a focus request for any other with an
// error. The sync makes the server run the request, but says nothing of whether the window's
// program has noticed.
void AskFocus(Display* d, ::Window window) {
  XRaiseWindow(d, window);
  XSetInputFocus(d, window, RevertToParent, CurrentTime);
  XSync(d, False);
}

// Empty when the window has no name. Xlib allocates the name, so it is copied and freed here.
std::string Title(Display* d, ::Window w) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(d, w, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

// Gives -1 when the window carries no process id, which matches no real process.
long Pid(Display* d, ::Window w) {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                         &type, &format, &items, &after, &data) == Success &&
      data != nullptr) {
    // Xlib hands over 32-bit property items as an array of longs, whatever the size of long, hence
    // the cast to unsigned long.
    if (items == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

::Window Search(Display* d, ::Window root, const std::string& title, long pid) {
  ::Window parent_return, root_return;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, root, &root_return, &parent_return, &children, &count)) return 0;
  ::Window found = 0;
  // Depth first, ending at the first match. A window that does not match is searched in turn,
  // because a window manager may have put the program's window inside a frame of its own.
  for (unsigned i = 0; i < count && found == 0; ++i) {
    if (Viewable(d, children[i]) && Title(d, children[i]) == title &&
        Pid(d, children[i]) == pid) {
      found = children[i];
    } else {
      found = Search(d, children[i], title, pid);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Goes down the widget tree in child order. A hidden container drops its whole subtree, and labels
// with no text are left out.
void CollectLabels(Gtk::Widget& widget, std::vector<std::string>& out) {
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

// Only one may live at a time, as the helpers share g_display; a second throws and leaves the
// first as it was.
Connection::Connection() : owner_(::getpid()) {
  if (g_display != nullptr) throw std::logic_error("an X connection is open already");
  g_display = XOpenDisplay(nullptr);
  if (g_display == nullptr) throw std::runtime_error("cannot open the X display");
  // The programs the tests start get a connection of their own.
  ::fcntl(ConnectionNumber(g_display), F_SETFD, FD_CLOEXEC);
  g_owner = owner_;
}

// A forked child only forgets the pointer: closing the display there would send requests on the
// socket it shares with the parent.
Connection::~Connection() {
  if (::getpid() == owner_ && g_display != nullptr) XCloseDisplay(g_display);
  g_display = nullptr;
}

// Any widget gives the id of its whole top-level window. That window must be realized, since
// before that it has no X window to ask.
unsigned long Xid(Gtk::Widget& widget) {
  return gdk_x11_window_get_xid(widget.get_toplevel()->get_window()->gobj());
}

// Characters go out one by one, so when one cannot be typed, those before it have been sent
// already. A tab or a byte of a UTF-8 sequence throws. The loop is pumped once, after the last
// character.
void Type(const std::string& text) {
  for (char c : text) {
    if (c == '\n') {
      Send(XK_Return, false, false);
    } else if (c >= 0x20 && c < 0x7F) {
      // The Latin-1 keysyms are the characters' own codes.
      Send(static_cast<KeySym>(static_cast<unsigned char>(c)), false, false);
    } else {
      throw std::runtime_error(std::string("cannot type '") + c + "'");
    }
  }
  Settle();
}

// Leaves the loop unpumped, so a caller can still connect to a signal before GTK handles the key.
void Key(const std::string& name, bool control, bool shift) {
  const KeySym keysym = XStringToKeysym(name.c_str());
  if (keysym == NoSymbol) throw std::runtime_error("no keysym " + name);
  Send(keysym, control, shift);
}

// Goes from the widget's coordinates to its top-level window's, then to the root window's, which
// XTest needs. The window must be realized and on screen at that point.
void Click(Gtk::Widget& widget, int x, int y, int count) {
  Gtk::Widget& top = *widget.get_toplevel();
  int top_x = 0, top_y = 0, root_x = 0, root_y = 0;
  widget.translate_coordinates(top, x, y, top_x, top_y);
  top.get_window()->get_root_coords(top_x, top_y, root_x, root_y);
  ClickAtRoot(root_x, root_y, count);
}

void ClickCentre(Gtk::Widget& widget, int count) {
  Click(widget, widget.get_allocated_width() / 2, widget.get_allocated_height() / 2, count);
}

// Raises the window first, so that another one on top does not take the click.
void Click(unsigned long window, int x, int y) {
  Display* d = D();
  AskFocus(d, window);
  int root_x = 0, root_y = 0;
  ::Window child = 0;
  XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &root_x, &root_y, &child);
  ClickAtRoot(root_x, root_y, 1);
}

// The time limit applies to each of the two waits, so with 5000 ms a failure can take up to ten
// seconds: five for the window to be mapped, five for GTK to report the focus.
bool Focus(Gtk::Window& window, int timeout_ms) {
  if (!ui::PumpUntil([&] { return window.get_mapped(); }, timeout_ms)) return false;
  Display* d = D();
  const ::Window xid = Xid(window);
  // The clock's epoch lies far in the past, so the first pass asks without waiting out
  // kFocusAgainMs.
  auto asked = std::chrono::steady_clock::time_point();
  return ui::PumpUntil(
      [&] {
        if (window.has_toplevel_focus()) return true;
        if (std::chrono::steady_clock::now() - asked > std::chrono::milliseconds(kFocusAgainMs) &&
            Viewable(d, xid)) {
          AskFocus(d, xid);
          asked = std::chrono::steady_clock::now();
        }
        return false;
      },
      timeout_ms);
}

void Focus(unsigned long window) {
  AskFocus(D(), window);
  std::this_thread::sleep_for(std::chrono::milliseconds(kFocusTakenMs));
}

// GTK draws over GDK's connection, and the server keeps no order between two connections. Pumping
// lets pending draws run and the GDK sync gets them to the server before the image is asked for on
// the other one.
Cairo::RefPtr<Cairo::ImageSurface> Capture(Gtk::Window& window) {
  ui::Pump(30);
  gdk_display_sync(window.get_display()->gobj());
  return Capture(Xid(window));
}

Cairo::RefPtr<Cairo::ImageSurface> Capture(unsigned long window) {
  Display* d = D();
  XSync(d, False);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, window, &attributes)) {
    throw std::runtime_error("The window has no attributes on the server.");
  }
  XImage* image = XGetImage(d, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("The server gave no image of the window.");
  auto surface =
      Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, attributes.width, attributes.height);
  unsigned char* data = surface->get_data();
  const int stride = surface->get_stride();
  for (int y = 0; y < attributes.height; ++y) {
    // Rows are found by stride, in bytes, because cairo may pad them beyond the width.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < attributes.width; ++x) {
      // XGetPixel hides the image's byte order. The shifts rely on red, green and blue being eight
      // bits each from bit 16 down: 0x336699 splits into 0x33, 0x66 and 0x99 and is put together
      // again the same, without any bits above them.
      const unsigned long pixel = XGetPixel(image, x, y);
      const auto red = static_cast<std::uint32_t>((pixel & image->red_mask) >> 16);
      const auto green = static_cast<std::uint32_t>((pixel & image->green_mask) >> 8);
      const auto blue = static_cast<std::uint32_t>(pixel & image->blue_mask);
      row[x] = (red << 16) | (green << 8) | blue;
    }
  }
  XDestroyImage(image);
  // Cairo must be told that its memory was written to directly, or it may go on using what it had
  // cached.
  surface->mark_dirty();
  return surface;
}

void Resize(unsigned long window, int width, int height) {
  Display* d = D();
  XResizeWindow(d, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(d, False);
}

// Both sizes are 0 when the server cannot describe the window.
void Size(unsigned long window, int& width, int& height) {
  width = height = 0;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(D(), window, &attributes)) {
    width = attributes.width;
    height = attributes.height;
  }
}

bool MinimumSizeHint(unsigned long window, int& width, int& height) {
  width = height = 0;
  XSizeHints hints{};
  long supplied = 0;
  // A program may set normal hints without a least size, so the flag is checked as well as the
  // call.
  if (!XGetWMNormalHints(D(), window, &hints, &supplied) || (hints.flags & PMinSize) == 0) {
    return false;
  }
  width = hints.min_width;
  height = hints.min_height;
  return true;
}

// Needs the exact title and the process id together, and looks every 50 ms. It sleeps without
// running this process's GTK loop, so a window of this process would make no progress meanwhile. A
// timeout of 0 returns 0 without looking.
unsigned long FindWindow(const std::string& title, long pid, int timeout_ms) {
  Display* d = D();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    if (::Window w = Search(d, DefaultRootWindow(d), title, pid)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

// Sends the close message that a window manager would, so the program may still ask the user or
// refuse. It is flushed, not waited for.
void RequestClose(unsigned long window) {
  Display* d = D();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window, False, NoEventMask, &event);
  XFlush(d);
}

RestoresInput::RestoresInput() {
  ::Window focus = 0;
  XGetInputFocus(D(), &focus, &revert_);
  focus_ = focus;
}

// Pumps the loop as it settles, so the widget that the pointer leaves gets its leave event here.
void ParkPointer() {
  XTestFakeMotionEvent(D(), -1, 0, 0, CurrentTime);
  Settle();
}

// The Connection must outlive this object: without one D() throws, and an exception leaving a
// destructor ends the program. Focus ids 0 and 1 stand for no window and for the pointer's, so
// only larger ones are checked on the server.
RestoresInput::~RestoresInput() {
  Display* d = D();
  XTestFakeMotionEvent(d, -1, 0, 0, CurrentTime);
  // A window that has gone since leaves the focus to the pointer.
  const bool window = focus_ > 1 && Viewable(d, focus_);
  XSetInputFocus(d, window ? focus_ : PointerRoot, window ? revert_ : RevertToPointerRoot,
                 CurrentTime);
  Settle();
}

DialogScript::DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
  timer_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &DialogScript::Tick),
                                          kDialogPollMs);
}

// The timer and both signal handlers hold this object's address, and a dialog may outlive it.
DialogScript::~DialogScript() {
  timer_.disconnect();
  unmapped_.disconnect();
  responded_.disconnect();
}

// With two steps and the first dialog cancelled, next_ is 1 of 2, yet the script is done once that
// dialog is gone. While a step is running the answer is false, even if every step has been
// started.
bool DialogScript::Done() const {
  const bool cancelled =
      std::find_if(responses_.begin(), responses_.end(), [](int id) {
        return id == Gtk::RESPONSE_CANCEL || id == Gtk::RESPONSE_DELETE_EVENT;
      }) != responses_.end();
  return !running_ && (next_ == steps_.size() || cancelled) && ui::VisibleModalDialog() == nullptr;
}

// Handles at most one dialog a tick. A dialog equal to current_ has had its step and is passed
// over until it is unmapped, so a step that leaves it open is not followed by the next step on the
// same dialog.
bool DialogScript::Tick() {
  if (running_) return true;
  Gtk::Dialog* dialog = ui::VisibleModalDialog();
  if (dialog == nullptr || dialog == current_ || !dialog->get_mapped()) return true;
  current_ = dialog;
  // The dialog, once answered, is hidden and then destroyed; the next one
  // may take its address.
  unmapped_.disconnect();
  unmapped_ = dialog->signal_unmap().connect([this] { current_ = nullptr; });
  responded_.disconnect();
  // Connected before the step runs, so that a response given within the step is recorded.
  responded_ = dialog->signal_response().connect([this](int id) { responses_.push_back(id); });
  running_ = true;
  if (next_ < steps_.size()) {
    // The index moves on before the step runs, so a step cannot be handed out twice.
    steps_[next_++](*dialog);
  } else {
    std::string text;
    for (const std::string& label : VisibleLabels(*dialog)) text += "[" + label + "] ";
    ADD_FAILURE() << "An unexpected dialog \"" << dialog->get_title() << "\": " << text;
    dialog->response(Gtk::RESPONSE_CANCEL);
  }
  running_ = false;
  return true;
}

// Only responses given after this call count. The handler refers to a local variable, so it is
// disconnected before returning.
bool WaitForResponse(Gtk::Dialog& dialog, int timeout_ms) {
  bool responded = false;
  sigc::connection c = dialog.signal_response().connect([&](int) { responded = true; });
  const bool done = ui::PumpUntil([&] { return responded; }, timeout_ms);
  c.disconnect();
  return done;
}

// The key is sent before WaitForResponse connects, which loses nothing: Key does not pump, so GTK
// handles it only inside the wait. When given, `again` is asked before each press, the first
// included, and false ends the tries; an empty one sets no condition.
bool PressUntilResponse(Gtk::Dialog& dialog, const std::string& key,
                        const std::function<bool()>& again) {
  bool answered = false;
  for (int press = 0; press < kPressTries && !answered && (!again || again()); ++press) {
    Key(key);
    answered = WaitForResponse(dialog, kPressAgainMs);
  }
  return answered;
}

std::vector<std::string> VisibleLabels(Gtk::Dialog& dialog) {
  std::vector<std::string> labels;
  CollectLabels(*dialog.get_content_area(), labels);
  return labels;
}

}  // namespace xkit
