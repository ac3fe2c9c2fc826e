#include "main_window/win_main.h"

void winMain::btnLoadText_Pressed(DesktopCustomButton*) {}

void winMain::btnSaveLyricsText_Pressed(DesktopCustomButton*) {}

void winMain::btnCopyLyricsText_Pressed(DesktopCustomButton*) {}

bool winMain::txtLyrics_MouseDown(toolkit::DesktopTextArea*, std::int64_t, std::int64_t) {
  return false;
}
