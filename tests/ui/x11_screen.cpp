/*
 * Captures windows as Cairo images and drives them with XTest input, over GDK's own X connection.
 * Because GTK reads its events from that same connection, input functions alternate XSync with
 * pumping the main loop, and so run the program's handlers before they return. RestoresInput notes
 * the focus when it is made and puts it back when it is destroyed, so it should be created before
 * the input it is to undo.
 */
#include "x11_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <cstdint>
#include <stdexcept>

#include "ui_support.h"

namespace ui::screen {

namespace {

Display* XDisplay(Gtk::Widget& widget) {
  return gdk_x11_display_get_xdisplay(widget.get_display()->gobj());
}

// Lets the events the server sends back reach GTK and be handled.
void Settle(Display* display) {
  // The first round delivers the events and lets GTK handle them; the second does the same for
  // whatever those handlers asked of the server.
  XSync(display, False);
  Pump(20);
  XSync(display, False);
  Pump(20);
}

}  // namespace

Cairo::RefPtr<Cairo::ImageSurface> Capture(Gtk::Window& window) {
  // Pending redraws run and reach the server first, or the image would show the window's earlier
  // state.
  Pump(30);
  gdk_display_sync(window.get_display()->gobj());
  return Capture(gdk_x11_window_get_xid(window.get_window()->gobj()));
}

Cairo::RefPtr<Cairo::ImageSurface> Capture(unsigned long xid) {
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  XSync(display, False);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xid, &attributes)) {
    throw std::runtime_error("The window has no attributes on the server.");
  }
  // The server gives pixels only for a window that is viewable and lies within the screen.
  XImage* image = XGetImage(display, xid, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("The server gave no image of the window.");
  auto surface =
      Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, attributes.width, attributes.height);
  unsigned char* data = surface->get_data();
  const int stride = surface->get_stride();
  for (int y = 0; y < attributes.height; ++y) {
    // Rows are found by the surface's stride, which counts bytes, not pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The shifts fit a visual with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
      // 0x336699 splits into 0x33, 0x66 and 0x99 and is joined again with the top byte clear.
      const auto red = static_cast<std::uint32_t>((pixel & image->red_mask) >> 16);
      const auto green = static_cast<std::uint32_t>((pixel & image->green_mask) >> 8);
      const auto blue = static_cast<std::uint32_t>(pixel & image->blue_mask);
      row[x] = (red << 16) | (green << 8) | blue;
    }
  }
  XDestroyImage(image);
  // Cairo has to be told that the pixels were written directly, before it uses the surface again.
  surface->mark_dirty();
  return surface;
}

// The window must be realized, as its X id is read at once; false means GTK did not report the
// focus within 3000 ms.
bool FocusWindow(Gtk::Window& window) {
  Display* display = XDisplay(window);
  const ::Window xid = gdk_x11_window_get_xid(window.get_window()->gobj());
  XRaiseWindow(display, xid);
  XSetInputFocus(display, xid, RevertToParent, CurrentTime);
  Settle(display);
  return PumpUntil([&] { return window.has_toplevel_focus(); }, 3000);
}

namespace {

// Moves the pointer to (root_x, root_y) of the screen and clicks there.
void ClickAtRoot(Display* display, int root_x, int root_y) {
  // Settling after each event lets GTK handle the motion before the press, and the press before
  // the release.
  XTestFakeMotionEvent(display, -1, root_x, root_y, CurrentTime);
  Settle(display);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  Settle(display);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  Settle(display);
}

}  // namespace

void Click(Gtk::Widget& widget, int x, int y) {
  Display* display = XDisplay(widget);
  Gtk::Widget& top = *widget.get_toplevel();
  int top_x = 0, top_y = 0, root_x = 0, root_y = 0;
  widget.translate_coordinates(top, x, y, top_x, top_y);
  top.get_window()->get_root_coords(top_x, top_y, root_x, root_y);
  ClickAtRoot(display, root_x, root_y);
}

// Works from the id alone, so the window needs no GTK widget. It is raised first so that the click
// lands on it and not on a window above it.
void Click(unsigned long xid, int x, int y) {
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  XRaiseWindow(display, xid);
  XSetInputFocus(display, xid, RevertToParent, CurrentTime);
  int root_x = 0, root_y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, xid, DefaultRootWindow(display), x, y, &root_x, &root_y, &child);
  ClickAtRoot(display, root_x, root_y);
}

// Shift is pressed for A to Z alone, so other characters must be ones the keyboard gives without
// it.
void TypeText(const std::string& text) {
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  for (const char c : text) {
    KeySym sym = NoSymbol;
    bool shifted = false;
    if (c == '\n') {
      sym = XK_Return;
    } else if (c == ' ') {
      sym = XK_space;
    } else if (c >= 'A' && c <= 'Z') {
      // Q becomes q (81 - 65 + 97 = 113), whose key is then pressed with Shift held.
      sym = static_cast<KeySym>(c - 'A' + 'a');
      shifted = true;
    } else {
      sym = static_cast<KeySym>(static_cast<unsigned char>(c));
    }
    const KeyCode key = XKeysymToKeycode(display, sym);
    // Thrown before Shift goes down, so no key is left held; the characters before this one are
    // typed already.
    if (key == 0) throw std::runtime_error(std::string("No key types '") + c + "'.");
    if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XSync(display, False);
    Pump(5);
  }
  Settle(display);
}

RestoresInput::RestoresInput() {
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  ::Window focus = 0;
  XGetInputFocus(display, &focus, &revert_);
  focus_ = focus;
}

RestoresInput::~RestoresInput() {
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  // The pointer is parked in the screen's corner, not put back where it was.
  XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
  // A window that has gone since leaves the focus to the pointer.
  XWindowAttributes attributes;
  // The saved window may have been destroyed, and asking about it then raises an X error that GDK
  // would otherwise treat as fatal.
  gdk_x11_display_error_trap_push(gdk_display_get_default());
  // Ids 0 and 1 are None and PointerRoot, not windows, so neither is looked up; both end in the
  // PointerRoot case below.
  const bool window = focus_ > 1 && XGetWindowAttributes(display, focus_, &attributes) &&
                      attributes.map_state == IsViewable;
  gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
  XSetInputFocus(display, window ? focus_ : PointerRoot, window ? revert_ : RevertToPointerRoot,
                 CurrentTime);
  Settle(display);
}

}  // namespace ui::screen
