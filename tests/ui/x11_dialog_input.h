#pragma once

#include <gtkmm/dialog.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_support.h"

// Real input through the X server (XTest), sent on a connection of the
// tests' own, into this process's windows: GTK reads it from its own
// connection as it reads a user's keys and clicks.
namespace x11_input {

// Types printable ASCII text, with Shift where the keyboard needs it; '\n'
// is Return.
void Type(const std::string& text);
// Presses and releases one key by its X name ("Return", "l", "Down"), with
// Control and Shift held when asked.
void Key(const std::string& name, bool control = false, bool shift = false);
// Moves the pointer to the widget's point (x, y) and clicks `count` times.
void Click(Gtk::Widget& widget, int x, int y, int count = 1);
// Gives the window the X input focus, as a window manager does when the user
// clicks it, and waits until GTK has seen it.
bool Focus(Gtk::Window& window, int timeout_ms = 5000);

// Takes the modal dialogs that open while it lives, in turn: each step gets
// the next dialog shown and answers it, running inside the dialog's own
// loop (so it may pump and wait). A dialog beyond the steps fails the test
// and is cancelled, its text named.
class DialogScript {
 public:
  using Step = std::function<void(Gtk::Dialog&)>;
  explicit DialogScript(std::vector<Step> steps);
  ~DialogScript();
  // Every step has run, or a dialog was cancelled (a command shows nothing
  // after a cancelled dialog), and no dialog is left open.
  bool Done() const;
  // The responses the dialogs gave, in turn (a step that answers by keys
  // waits for its dialog's response with WaitForResponse).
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

// Clicks the widget at its centre through the X server and runs the dialogs
// its command opens with `steps`, until they are done (false after
// `timeout_ms`).
bool ClickThrough(Gtk::Widget& widget, std::vector<DialogScript::Step> steps,
                  int timeout_ms = 30000);

// Strings of a dialog: the visible labels' texts in its content area, in
// order.
std::vector<std::string> VisibleLabels(Gtk::Dialog& dialog);

}  // namespace x11_input
