#pragma once
// The program's command line: what it asks for, read before any window opens.

#include <filesystem>
#include <string>

struct CommandLine {
    enum class Action { Run, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Run;
    // Started from the desktop's menu: run in the user's own maze folder.
    bool fromMenu = false;
    // The folder to run in; empty for the current one.
    std::filesystem::path folder;
    // Why the command line is refused.
    std::string error;
};

// The exit status for a command line that is refused or names no usable folder.
inline constexpr int kExitBadArgument = 2;

CommandLine ParseCommandLine(int argc, char* argv[]);

std::string HelpText();
std::string VersionText();
