#pragma once

#include <cairomm/surface.h>
#include <gtkmm/dialog.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/color.h"

class DesktopCustomButton;

// Helpers for tests that drive real GTK windows under Xvfb.
namespace ui {

// The topmost visible modal dialog: one stacked over another dialog (the
// file chooser's overwrite question, say) comes before the one below it.
Gtk::Dialog* VisibleModalDialog();

// Runs the main loop for a while, or until the condition holds.
void Pump(int milliseconds = 50);
bool PumpUntil(const std::function<bool()>& condition, int timeout_ms = 5000);

// Says, while it lives, that the test means to answer some modal dialogs
// itself: those for which `expects` holds, or every one when it is empty.
// In the test process any other modal dialog fails the running test at once,
// naming its text, and is dismissed (see WatchForUnexpectedDialogs).
class ExpectDialogs {
 public:
  explicit ExpectDialogs(std::function<bool(Gtk::Dialog&)> expects = {});
  ~ExpectDialogs();
  ExpectDialogs(const ExpectDialogs&) = delete;
  ExpectDialogs& operator=(const ExpectDialogs&) = delete;
  static bool AnyExpects(Gtk::Dialog& dialog);

 private:
  std::function<bool(Gtk::Dialog&)> expects_;
};

// Installs the watch for modal dialogs that no ExpectDialogs accounts for
// (unexpected_dialogs.cpp); the UI test program's main calls it.
void WatchForUnexpectedDialogs();

// A modal dialog seen and answered by a DialogAnswerer.
struct SeenDialog {
  std::string title;
  std::string text;       // primary text of a message dialog
  std::string secondary;  // secondary text
  std::vector<std::string> buttons;
  std::string file_name;  // the name a save-file dialog suggested
};

// Answers the modal dialogs that open while it lives, one after another:
// each answer is a button caption to press ("OK", "Reset", "Cancel"), or a
// file path to choose in a file dialog (prefix "file:"), or "cancel".
class DialogAnswerer {
 public:
  explicit DialogAnswerer(std::vector<std::string> answers);
  ~DialogAnswerer();
  const std::vector<SeenDialog>& Seen() const { return seen_; }
  std::vector<std::string> Texts() const;

 private:
  bool Tick();
  bool Answer();
  // Whether this answerer is going to answer the dialog: while it has answers
  // left, or is still busy with the one it answered.
  bool Expects(Gtk::Dialog& dialog) const;
  std::vector<std::string> answers_;
  std::vector<SeenDialog> seen_;
  sigc::connection timer_;
  bool answering_ = false;
  ExpectDialogs expecting_{[this](Gtk::Dialog& dialog) { return Expects(dialog); }};
  // A save chooser given a file is accepted once it shows that file; it
  // then checks it in the background before it answers, and until then the
  // next answer waits.
  Gtk::Dialog* saving_ = nullptr;
  std::string saving_path_;
  Gtk::Dialog* checking_ = nullptr;
  bool checked_ = false;
  std::chrono::steady_clock::time_point checking_since_;
  sigc::connection checking_response_;
};

// Synthesised input, delivered through GTK's own event processing (input
// through the X server is xkit.h's).
void Click(Gtk::Widget& widget, int x, int y, unsigned button = 1);
// A click at the widget's centre.
void ClickCentre(Gtk::Widget& widget, unsigned button = 1);
// Clicks the push button at its centre and lets its command run for
// `settle_ms`.
void PressButton(DesktopCustomButton* button, int settle_ms = 30);
void Press(Gtk::Widget& widget, int x, int y, unsigned button = 1);
void Release(Gtk::Widget& widget, int x, int y, unsigned button = 1);
void Key(Gtk::Window& window, unsigned keyval, unsigned modifiers = 0);
void Type(Gtk::Window& window, const std::string& text);

// What a dialog shows: its title, text and buttons.
SeenDialog Describe(Gtk::Dialog& dialog);

// The window's content as drawn now, and a pixel of it.
Cairo::RefPtr<Cairo::ImageSurface> Render(Gtk::Widget& widget);
// The colour's red, green and blue as six hexadecimal digits ("C4FFFF").
std::string Hex(toolkit::Color color);
toolkit::Color PixelAt(const Cairo::RefPtr<Cairo::ImageSurface>& surface, int x, int y);
void SavePng(const Cairo::RefPtr<Cairo::ImageSurface>& surface, const std::string& name);

// The widget's allocation relative to `ancestor`.
Gdk::Rectangle RectIn(Gtk::Widget& widget, Gtk::Widget& ancestor);

}  // namespace ui
