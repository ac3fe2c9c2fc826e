#include "main_window/win_main.h"

void winMain::Event_Opening() {}
