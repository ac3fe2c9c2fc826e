#pragma once

#include <cairomm/surface.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <string>

// This process's own windows as the X server shows them, and input sent
// through the server (XTest), as a person's keyboard and mouse send it.
namespace ui::screen {

// The window's pixels as the server holds them now, after every pending
// draw has reached it.
Cairo::RefPtr<Cairo::ImageSurface> Capture(Gtk::Window& window);
// The same for any window on the display, another process's too.
Cairo::RefPtr<Cairo::ImageSurface> Capture(unsigned long window);

// Gives the window the server's input focus and waits until GTK sees it.
bool FocusWindow(Gtk::Window& window);
// Moves the pointer to (x, y) of the widget and clicks the first button.
void Click(Gtk::Widget& widget, int x, int y);
// Gives any window the input focus and clicks at (x, y) of it.
void Click(unsigned long window, int x, int y);
// Types plain ASCII text, with Return for '\n', on the keyboard.
void TypeText(const std::string& text);

// Puts the server's input focus back as it was when it was made, and the
// pointer in the screen's corner, away from where windows and dialogs open:
// later tests, which send their input through GTK, get none from the
// server by chance.
class RestoresInput {
 public:
  RestoresInput();
  ~RestoresInput();
  RestoresInput(const RestoresInput&) = delete;
  RestoresInput& operator=(const RestoresInput&) = delete;

 private:
  unsigned long focus_ = 0;
  int revert_ = 0;
};

}  // namespace ui::screen
