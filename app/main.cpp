/*
 * Passes arguments and environment to ProgramMain and returns its result.
 */
#include "app/startup.h"

int main(int argc, char** argv, char** envp) { return ProgramMain(argc, argv, envp); }
