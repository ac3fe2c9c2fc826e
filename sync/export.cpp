#include "main_window/win_main.h"

void winMain::btnExportSRT_Pressed(DesktopCustomButton*) {}

void winMain::btnExportLRC_Pressed(DesktopCustomButton*) {}
