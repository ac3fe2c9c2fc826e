#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui_support.h"

class winMain;
class DesktopCustomButton;

// What the file-command tests do to the real main window.
namespace files_ui {

// Clicks the button and answers, in turn, the dialogs its command opens;
// returns what each dialog showed.
std::vector<ui::SeenDialog> PressAnswering(DesktopCustomButton* button,
                                           std::vector<std::string> answers);

// Answers the file chooser's question whether to replace the chosen file,
// but first runs `before` (to change the file system under the command);
// then takes the message box that follows and keeps its text.
class ReplaceAnswerer {
 public:
  explicit ReplaceAnswerer(std::function<void()> before);
  ~ReplaceAnswerer();
  const std::vector<std::string>& Messages() const { return messages_; }
  bool Replaced() const { return replaced_; }

 private:
  bool Tick();
  std::function<void()> before_;
  bool replaced_ = false;
  std::vector<std::string> messages_;
  sigc::connection timer_;
  ui::ExpectDialogs expecting_;  // the question and every message after it
};

// Loads a short tone and presses Play, so that a sync session runs.
void StartSession(class winMain& window);

// The number of lines in the LRC preview stamped later than 0.00 s (the first
// line's stamp at Play and the untimed lines all show 00:00.00).
int TimedLines(class winMain& window);

// Whether Space stamps a line now (it adds one stamp when it does).
bool SpaceStamps(class winMain& window);

// The real clipboard, read and set as another program would.
std::string ClipboardText();
void SetClipboardText(const std::string& text);
void ClearClipboard();

}  // namespace files_ui
