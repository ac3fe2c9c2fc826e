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

// Helpers for tests that drive real GTK windows under Xvfb.
namespace ui {

// Runs the main loop for a while, or until the condition holds.
void Pump(int milliseconds = 50);
bool PumpUntil(const std::function<bool()>& condition, int timeout_ms = 5000);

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
  std::vector<std::string> answers_;
  std::vector<SeenDialog> seen_;
  sigc::connection timer_;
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

// Synthesised input, delivered through GTK's own event processing.
void Click(Gtk::Widget& widget, int x, int y, unsigned button = 1);
void Press(Gtk::Widget& widget, int x, int y, unsigned button = 1);
void Release(Gtk::Widget& widget, int x, int y, unsigned button = 1);
void Key(Gtk::Window& window, unsigned keyval, unsigned modifiers = 0);
void Type(Gtk::Window& window, const std::string& text);

// The window's content as drawn now, and a pixel of it.
Cairo::RefPtr<Cairo::ImageSurface> Render(Gtk::Widget& widget);
toolkit::Color PixelAt(const Cairo::RefPtr<Cairo::ImageSurface>& surface, int x, int y);
void SavePng(const Cairo::RefPtr<Cairo::ImageSurface>& surface, const std::string& name);

// The widget's allocation relative to `ancestor`.
Gdk::Rectangle RectIn(Gtk::Widget& widget, Gtk::Widget& ancestor);

}  // namespace ui
