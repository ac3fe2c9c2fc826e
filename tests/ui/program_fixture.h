#pragma once

#include <memory>

#include "main_window/win_main.h"

// Start-up as the program runs it, short of the event loop: the initialiser
// table and the early steps run once per test process, before its first test
// (the test program's main sees to it); then the main window is opened
// through its accessor (once, until a test closes it).
void EnsureProgramStarted();
std::shared_ptr<class winMain> MainWindow();
// Closes every window the framework holds, so the next test starts afresh.
void CloseAllWindows();
