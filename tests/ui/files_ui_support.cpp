#include "files_ui_support.h"

#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/messagedialog.h>

#include <sstream>

#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "session_support.h"
#include "toolkit/desktop_text_area.h"
#include "win_main_test_peer.h"

namespace files_ui {

std::vector<ui::SeenDialog> PressAnswering(DesktopCustomButton* button,
                                           std::vector<std::string> answers) {
  ui::DialogAnswerer answerer(std::move(answers));
  ui::PressButton(button);
  return answerer.Seen();
}

ReplaceAnswerer::ReplaceAnswerer(std::function<void()> before) : before_(std::move(before)) {
  timer_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &ReplaceAnswerer::Tick), 5);
}

// The timer holds a plain pointer to this object and would otherwise call Tick after its end.
ReplaceAnswerer::~ReplaceAnswerer() { timer_.disconnect(); }

bool ReplaceAnswerer::Tick() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    auto* message = dynamic_cast<Gtk::MessageDialog*>(w);
    if (message == nullptr || !message->get_visible()) continue;
    // Until the question is answered, a message box over a file chooser counts; afterwards, one
    // without a chooser as its parent, so the closing question is not taken for the result. A
    // response can change the windows, so the walk ends there.
    if (!replaced_ && dynamic_cast<Gtk::FileChooserDialog*>(message->get_transient_for())) {
      before_();
      replaced_ = true;
      message->response(Gtk::RESPONSE_ACCEPT);
      return true;
    }
    if (replaced_ && dynamic_cast<Gtk::FileChooserDialog*>(message->get_transient_for()) == nullptr) {
      messages_.push_back(message->property_text().get_value());
      message->response(Gtk::RESPONSE_OK);
      return true;
    }
  }
  return true;
}

void StartSession(class winMain& window) {
  const std::string tone = session_fixtures::TempFolder() + "/files-session.wav";
  session_fixtures::WriteWavTone(tone, 20.0);
  PressAnswering(window.btnLoadAudio(), {"file:" + tone});
  PressAnswering(window.btnPlay(), {});
  ui::Pump(50);
}

int TimedLines(class winMain& window) {
  std::istringstream lines(window.txtPreview()->Text());
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    // A tag such as [ar:...] also has a colon at index 3, so the dot at 6 and the bracket at 9
    // tell a stamp from it.
    if (line.size() >= 10 && line[0] == '[' && line[3] == ':' && line[6] == '.' &&
        line[9] == ']' && !line.starts_with("[00:00.00]")) {
      ++count;
    }
  }
  return count;
}

bool SpaceStamps(class winMain& window) {
  const std::size_t before = winMainTestPeer::StampSeconds(window).size();
  ui::DialogAnswerer answerer({"OK"});  // "all lines stamped" would stop here
  ui::Key(window.GtkWindow(), GDK_KEY_space);
  ui::Pump(30);
  return answerer.Seen().empty() && winMainTestPeer::IsPlaying(window) &&
         winMainTestPeer::StampSeconds(window).size() == before + 1;
}

std::string ClipboardText() {
  auto clipboard = Gtk::Clipboard::get(GDK_SELECTION_CLIPBOARD);
  if (!clipboard->wait_is_text_available()) return "<no text>";
  return clipboard->wait_for_text();
}

void SetClipboardText(const std::string& text) {
  Gtk::Clipboard::get(GDK_SELECTION_CLIPBOARD)->set_text(text);
  ui::Pump(20);
}

void ClearClipboard() {
  auto clipboard = Gtk::Clipboard::get(GDK_SELECTION_CLIPBOARD);
  // clear() gives up a selection this process owns, so set_text claims it first.
  clipboard->set_text("");
  clipboard->clear();
  ui::Pump(20);
}

}  // namespace files_ui
