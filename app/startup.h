#pragma once

#include <vector>

#include "toolkit/runtime.h"

// The program's start-up sequence.
int ProgramMain(int argc, char** argv, char** envp);
void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();

// The program's entries of the run-time's initialiser table, in order.
const std::vector<toolkit::InitializerEntry>& ProgramInitializers();
// The plug-in table: the members of the button kit that the program uses.
std::vector<toolkit::PluginRow>& PluginTable();

// The framework version the program is built for.
inline constexpr double kFrameworkVersion = 2026.021;
