#include "main_window/win_main.h"

void winMain::btnGenerate_Pressed(DesktopCustomButton*) {}
