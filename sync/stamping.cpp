#include "main_window/win_main.h"

bool winMain::txtLyrics_KeyDown(toolkit::DesktopTextArea*, std::string) { return false; }

bool winMain::Event_KeyDown(std::string) { return false; }
