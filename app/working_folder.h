#pragma once
// The folder the program runs in, and so reads laby.txt from.

#include "app/command_line.h"

// Makes the folder the command line asks for the current directory: the one
// it names, the user's own maze folder when started from the menu, or the
// current one. Returns 0, or the exit status after saying why on standard error.
int EnterWorkingFolder(const CommandLine& line);
