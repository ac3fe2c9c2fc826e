#pragma once

#include <string>

// Drives another process's window on the same X display, as a user would.
namespace x11 {

// The top-level window of process `pid` whose title is `title`, waiting up
// to `timeout_ms`; 0 when none appeared.
unsigned long FindWindow(const std::string& title, long pid, int timeout_ms);
// Asks the window to close, as its title bar's close button does.
void RequestClose(unsigned long window);
// Sends a key with Control held (a letter), as typed on the keyboard.
void SendControlKey(unsigned long window, char letter);

}  // namespace x11
