#include "main_window/win_main.h"

void winMain::_CreateControls0() {}
