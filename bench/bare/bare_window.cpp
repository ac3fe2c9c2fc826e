// The yardstick for the program's start-up: the least a gtkmm program does to
// show a window of the main window's size with one text view in it.
#include <gtkmm/main.h>
#include <gtkmm/textview.h>
#include <gtkmm/window.h>

int main(int argc, char** argv) {
  Gtk::Main kit(argc, argv);
  Gtk::Window window;
  window.set_title("Bare");
  window.set_default_size(1100, 708);
  Gtk::TextView view;
  window.add(view);
  window.show_all();
  Gtk::Main::run(window);
  return 0;
}
