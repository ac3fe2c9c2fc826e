#include "main_window/win_main.h"

void winMain::btnLoadAudio_Pressed(DesktopCustomButton*) {}
