#pragma once
// The program's command line: what it asks for, read before any window opens.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "maze/maze_generators.h"

struct CommandLine {
    enum class Action { Run, PrintHelp, PrintVersion, Generate, Refuse };
    Action action = Action::Run;
    // Started from the desktop's menu: run in the user's own maze folder.
    bool fromMenu = false;
    // The folder to run in; empty for the current one.
    std::filesystem::path folder;
    // What --generate makes.
    MazeRecipe recipe;
    // Why the command line is refused.
    std::string error;
    // Qt's own options with their values, in their order, for the toolkit.
    std::vector<std::string> toolkitArguments;
};

// The exit status for a command line that is refused or names no usable folder.
inline constexpr int kExitBadArgument = 2;

CommandLine ParseCommandLine(int argc, char* argv[]);

// The text with its control characters written as escapes (\n, \t, \x1b),
// for a message that shows a name the user gave: a newline in a folder's name
// must not split the message, nor an escape sequence drive the terminal.
std::string Escaped(std::string_view text);

// In the language in use.
std::string HelpText();
// Why a command line is refused, for standard error.
std::string TryHelpText();
std::string VersionText();
