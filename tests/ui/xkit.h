#pragma once

#include <cairomm/surface.h>
#include <gtkmm/dialog.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_support.h"

// What a person does through the X server, and what the server shows: keys
// and clicks sent with XTest, the input focus, window geometry as a window
// manager sees it, and the pixels on screen. Input goes on a connection of
// the tests' own, as another client's would; GTK reads it from its own.
// The waits it takes for the server and GTK (the timing rules) are all at
// the top of xkit.cpp; a caller waits only for what it expects to see.
namespace xkit {

// The tests' one connection to the server. main() of the UI test program
// makes the single instance before the first test and drops it after the
// last; the functions below raise while none is open. Its socket is closed
// on exec and a forked child may not use it (it raises there). The watchdog's
// signal handler leaves it open: the server drops it when the process ends.
class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

 private:
  pid_t owner_;
};

// The X id of the widget's top-level window.
unsigned long Xid(Gtk::Widget& widget);

// Types printable ASCII text ('\n' is Return), with Shift where the keyboard
// needs it, then lets GTK handle the keys.
void Type(const std::string& text);
// Presses and releases one key by its X name ("Return", "l", "space"), with
// Control and Shift held when asked; whoever has the focus gets it. It
// returns once the server has sent it, before GTK has handled it.
void Key(const std::string& name, bool control = false, bool shift = false);

// Moves the pointer to the widget's point (x, y) and clicks the first
// button `count` times, letting GTK handle each press and release.
void Click(Gtk::Widget& widget, int x, int y, int count = 1);
// The same at the widget's centre.
void ClickCentre(Gtk::Widget& widget, int count = 1);
// Gives any window on the display the focus and clicks at (x, y) of it.
void Click(unsigned long window, int x, int y);

// Gives the window the input focus, as a window manager does when the user
// clicks it, asking again until GTK has seen it arrive (false on timeout).
bool Focus(Gtk::Window& window, int timeout_ms = 5000);
// Raises any window on the display (another process's too) and gives it the
// focus, then waits the moment its program takes to see it.
void Focus(unsigned long window);

// The window's pixels as the server holds them now, after every pending
// draw of this process has reached it.
Cairo::RefPtr<Cairo::ImageSurface> Capture(Gtk::Window& window);
// The same for any window on the display.
Cairo::RefPtr<Cairo::ImageSurface> Capture(unsigned long window);

// Resizes the window through the server, without asking its program.
void Resize(unsigned long window, int width, int height);
// The window's size as the server has it now.
void Size(unsigned long window, int& width, int& height);
// The least size the window's program asks a window manager to keep to (its
// normal hints); false when it gives none.
bool MinimumSizeHint(unsigned long window, int& width, int& height);

// The viewable top-level window of process `pid` titled `title`, waiting up
// to `timeout_ms`; 0 when none appeared.
unsigned long FindWindow(const std::string& title, long pid, int timeout_ms);
// Asks the window to close, as its title bar's close button does.
void RequestClose(unsigned long window);

// Moves the pointer to the screen's corner, away from where windows and
// dialogs open, so that no window starts under it by chance (a command button
// under the pointer shows its hover colour).
void ParkPointer();

// Puts the input focus back as it was when it was made, and the pointer in
// the screen's corner, away from where windows and dialogs open: later
// tests, which send their input through GTK, get none from the server by
// chance.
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

// Takes the modal dialogs that open while it lives, in turn: each step gets
// the next dialog shown and answers it, running inside the dialog's own
// loop (so it may pump and wait). A dialog beyond the steps fails the test
// and is cancelled, its text named.
class DialogScript {
 public:
  using Step = std::function<void(Gtk::Dialog&)>;
  explicit DialogScript(std::vector<Step> steps);
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;
  // Every step has run, or a dialog was cancelled (a command shows nothing
  // after a cancelled dialog), and no dialog is left open.
  bool Done() const;
  // The responses the dialogs gave, in turn.
  const std::vector<int>& Responses() const { return responses_; }

 private:
  bool Tick();
  std::vector<Step> steps_;
  std::vector<int> responses_;
  std::size_t next_ = 0;
  Gtk::Dialog* current_ = nullptr;
  bool running_ = false;
  sigc::connection timer_;
  sigc::connection unmapped_;
  sigc::connection responded_;
  // It answers the dialogs itself, so the watch for unexpected ones stands aside.
  ui::ExpectDialogs expecting_;
};

// Pumps until the dialog gives a response (true) or the time runs out. A
// step calls it after the key that answers its dialog: the dialog is hidden
// only once the step has returned.
bool WaitForResponse(Gtk::Dialog& dialog, int timeout_ms = 10000);

// Presses the key (Enter, say) until the dialog responds, as a person who
// sees nothing happen presses it again, while `again` holds (when given);
// false when it never responded. A save chooser's entry lets an Enter pass
// unanswered that comes just after the last typed key.
bool PressUntilResponse(Gtk::Dialog& dialog, const std::string& key,
                        const std::function<bool()>& again = {});

// The visible labels' texts in the dialog's content area, in order.
std::vector<std::string> VisibleLabels(Gtk::Dialog& dialog);

}  // namespace xkit
