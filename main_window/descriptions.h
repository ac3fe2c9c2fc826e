#pragma once

#include <string>

// The main window's own design-time values.
const std::string& WinMainWindowDescription();
