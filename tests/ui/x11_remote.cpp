/*
 * Finds a window by title and process id, then closes it or sends it a shortcut, over one
 * connection opened on first use. FindWindow comes first: RequestClose and SendControlKey need the
 * nonzero id it returns, which also shows that the connection opened. Neither waits for the other
 * program to react, so the caller has to watch for the effect.
 */
#include "x11_remote.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace x11 {

namespace {

Display* Connection() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

std::string Title(Display* d, Window w) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(d, w, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

// Gives -1 when the window carries no such property, so it matches no real process id.
long Pid(Display* d, Window w) {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                         &type, &format, &items, &after, &data) == Success &&
      data != nullptr) {
    // Xlib hands 32-bit property items back as longs, even where a long has 64 bits, hence the
    // cast.
    if (items == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// Depth first, with an exact title match. Window managers often put a program's window inside a
// frame of their own, so looking at the root's direct children would not be enough.
Window Search(Display* d, Window root, const std::string& title, long pid) {
  Window parent_return, root_return;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, root, &root_return, &parent_return, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable &&
        Title(d, children[i]) == title && Pid(d, children[i]) == pid) {
      found = children[i];
    } else {
      found = Search(d, children[i], title, pid);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

// Looks again about every 50 ms. A timeout of 0 returns 0 without searching, as the end has
// already come when the loop first tests it.
unsigned long FindWindow(const std::string& title, long pid, int timeout_ms) {
  Display* d = Connection();
  if (d == nullptr) return 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    if (Window w = Search(d, DefaultRootWindow(d), title, pid)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

void RequestClose(unsigned long window) {
  Display* d = Connection();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the message to the client that created the
  // window.
  XSendEvent(d, window, False, NoEventMask, &event);
  XFlush(d);
}

void SendControlKey(unsigned long window, char letter) {
  Display* d = Connection();
  // Real key presses through the server, to the window that has the focus.
  XRaiseWindow(d, window);
  XSetInputFocus(d, window, RevertToParent, CurrentTime);
  // The focus change must reach the other process before the keys do; XSync covers the server and
  // the pause gives the program time.
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const KeyCode control = XKeysymToKeycode(d, XK_Control_L);
  const KeyCode key = XKeysymToKeycode(d, XStringToKeysym(std::string(1, letter).c_str()));
  // Control goes down first and up last, so the letter is both pressed and released under it.
  XTestFakeKeyEvent(d, control, True, CurrentTime);
  XTestFakeKeyEvent(d, key, True, CurrentTime);
  XTestFakeKeyEvent(d, key, False, CurrentTime);
  XTestFakeKeyEvent(d, control, False, CurrentTime);
  XSync(d, False);
}

}  // namespace x11
