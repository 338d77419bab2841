#include "app/command_line.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kFromMenu = "--from-menu";

// The whole help, in one place: the usage, what the program does, the options.
constexpr char kHelp[] = R"(Usage: labyrinth [FOLDER]
       labyrinth --from-menu
Shows a C program that solves a maze running statement by statement: its
listing, the maze as a picture, and the parameters of the running search.
The program reads the maze from laby.txt in the folder it runs in.

  FOLDER       run in this folder instead of the current one
  --from-menu  run in the user's own maze folder, $XDG_DATA_HOME/labyrinth
               (~/.local/share/labyrinth), which gets a copy of the sample
               maze on the first start; the desktop's menu entry uses this
  --help       print this help and exit
  --version    print the version and exit

Keys in the window:
  F5                        Start
  F10, Page Down, Right     Step; forward again while looking back
  Shift+F10, Page Up, Left  back through the run, as the window showed it
  Ctrl+Plus, Ctrl+Minus     the listing's text larger or smaller (or Ctrl
                            with the mouse wheel); Ctrl+0 back to 100 %;
                            in presenter mode the whole window
  F11                       presenter mode on or off, kept for the next start:
                            full screen, paging keys step everywhere, the
                            run's last picture stays
  Pause                     in presenter mode: hold the run, and go on
  F1                        a window listing the keys
  Enter, Escape             close the window, only with no run and no look
                            back; at the start and goal prompts, digits,
                            blanks, Backspace and Enter go to the console
Outside presenter mode, on the speed slider and the listing, Page Up,
Page Down, Right and Left keep their usual meaning.
)";

CommandLine Asking(CommandLine::Action action, std::string error = {}) {
    CommandLine line;
    line.action = action;
    line.error = std::move(error);
    return line;
}

CommandLine Refused(std::string error) { return Asking(CommandLine::Action::Refuse, std::move(error)); }

// An argument that is a word of its own, not an option.
CommandLine WithFolder(CommandLine line, std::string_view argument) {
    if (argument.empty()) return Refused("an empty folder name");
    if (!line.folder.empty()) return Refused("more than one folder given: " + std::string(argument));
    line.folder = argument;
    return line;
}

CommandLine WithOption(CommandLine line, std::string_view argument) {
    if (argument == "--help") return Asking(CommandLine::Action::PrintHelp);
    if (argument == "--version") return Asking(CommandLine::Action::PrintVersion);
    if (argument != kFromMenu) return Refused("unknown option " + std::string(argument));
    line.fromMenu = true;
    return line;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc && line.action == CommandLine::Action::Run; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--")
            options = false;
        else if (options && argument.starts_with("-") && argument != "-")
            line = WithOption(line, argument);
        else
            line = WithFolder(line, argument);
    }
    if (line.fromMenu && !line.folder.empty()) return Refused(std::string(kFromMenu) + " takes no folder");
    return line;
}

std::string HelpText() { return kHelp; }

std::string VersionText() { return "labyrinth " LABYRINTH_VERSION "\n"; }
