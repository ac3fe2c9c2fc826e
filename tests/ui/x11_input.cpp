/*
 * Types keys into a window, resizes it and reads back its size, hints and pixels, all by its X id
 * over one connection opened on first use. Without a connection the actions do nothing and the
 * queries give zero, false or an empty list, so a caller has to check the results. Requests end in
 * XSync or wait for a reply, so the server has handled them on return, though the window's program
 * may not have.
 */
#include "x11_input.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace x11 {

namespace {

// A connection of its own, as another client would have; GDK's stays GDK's.
Display* Connection() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

}  // namespace

// The key goes to whichever window has the focus. A window that is not viewable is not given it,
// and one that has it already skips the raise and the 50 ms wait.
void TypeKey(unsigned long window, const std::string& keysym) {
  Display* d = Connection();
  if (d == nullptr) return;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(d, window, &attributes) && attributes.map_state == IsViewable) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    if (focus != window) {
      XRaiseWindow(d, window);
      XSetInputFocus(d, window, RevertToParent, CurrentTime);
      XSync(d, False);
      // The program sees the focus arrive before the key.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  const KeyCode key = XKeysymToKeycode(d, XStringToKeysym(keysym.c_str()));
  XTestFakeKeyEvent(d, key, True, CurrentTime);
  XTestFakeKeyEvent(d, key, False, CurrentTime);
  XSync(d, False);
}

void ResizeWindow(unsigned long window, int width, int height) {
  Display* d = Connection();
  if (d == nullptr) return;
  XResizeWindow(d, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(d, False);
}

void WindowSize(unsigned long window, int& width, int& height) {
  // Zeros stand for failure, so the caller's old values are never mistaken for an answer.
  width = height = 0;
  Display* d = Connection();
  XWindowAttributes attributes;
  if (d != nullptr && XGetWindowAttributes(d, window, &attributes)) {
    width = attributes.width;
    height = attributes.height;
  }
}

bool MinimumSizeHint(unsigned long window, int& width, int& height) {
  width = height = 0;
  Display* d = Connection();
  XSizeHints hints{};
  long supplied = 0;
  // A program can set normal hints without a minimum size, so the flag is checked as well as the
  // call's result.
  if (d == nullptr || !XGetWMNormalHints(d, window, &hints, &supplied) ||
      (hints.flags & PMinSize) == 0) {
    return false;
  }
  width = hints.min_width;
  height = hints.min_height;
  return true;
}

std::vector<std::uint32_t> ScreenPixels(unsigned long window, int x, int y, int width,
                                        int height) {
  std::vector<std::uint32_t> pixels;
  Display* d = Connection();
  if (d == nullptr || width <= 0 || height <= 0) return pixels;
  XImage* image = XGetImage(d, window, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // The pixel at (column, row) lands at row * width + column: in a rectangle 4 wide, column 1 of
  // row 2 is entry 9.
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // The mask drops what lies above the low 24 bits: 0xFF336699 becomes 0x336699.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu);
    }
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace x11
