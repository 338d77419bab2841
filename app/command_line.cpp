#include "app/command_line.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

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
  -h, --help   print this help and exit
  --version    print the version and exit
Qt's own options, such as -platform, -display and -style, work as for any
Qt program.

Keys in the window:
  F5                        Start
  F10, Page Down, Right     Step; forward again while looking back
  Shift+F10, Page Up, Left  back through the run, as the window showed it
  Home, End                 the run's first step; its live or last one
  Ctrl+G                    go to a step by its number
  F9                        breakpoint on the listing's focused row on or off
                            (a double click does it too), kept for the next
                            start; a run at any speed stops there
  F8                        go on at full speed to the next breakpoint
  Ctrl+F10                  go on at full speed to the focused row
  Pause                     hold a run that goes on by itself
  Ctrl+F9, Ctrl+Shift+F9    the focused row's next or previous step in the
                            part of the run already made
  F6                        step over a call: on to the next step at the
                            same depth or less
  F7                        step out of a call: on to the caller's next step
  F2                        show or hide the call view, every active call
  Ctrl+Plus, Ctrl+Minus     the listing's text larger or smaller (or Ctrl
                            with the mouse wheel); Ctrl+0 back to 100 %;
                            in presenter mode the whole window
  F11                       presenter mode on or off, kept for the next start:
                            full screen, paging keys step everywhere, the
                            run's last picture stays
  F1                        a window listing the keys
  Enter, Escape             close the window, only with no run, no look
                            back and presenter mode off; in presenter mode
                            Escape leaves it; at the start and goal
                            prompts, digits, blanks, Backspace and Enter go
                            to the console
Outside presenter mode, on the speed slider and the listing, Page Up,
Page Down, Right and Left keep their usual meaning; there Home and End
always do.
)";

// The options every Qt program takes, which the toolkit reads before the
// program sees its command line; with one dash or two, as Qt reads them.
constexpr std::string_view kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title", "qwindowicon", "icon", "display", "name", "visual", "style", "stylesheet", "session"};
constexpr std::string_view kToolkitFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};
constexpr std::string_view kToolkitOptionsJoined[] = {"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool OneOf(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// How many words a toolkit option at argument takes, itself included: 0 for
// none of the toolkit's, as for one that lacks its value.
int ToolkitOptionWords(std::string_view argument, bool valueFollows) {
    if (!argument.starts_with("-")) return 0;
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    if (OneOf(name, kToolkitFlags)) return 1;
    if (OneOf(name, kToolkitOptionsWithValue)) return valueFollows ? 2 : 0;
    const bool joined = std::any_of(std::begin(kToolkitOptionsJoined), std::end(kToolkitOptionsJoined),
                                    [&](std::string_view prefix) { return name.starts_with(prefix); });
    return joined ? 1 : 0;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
    CommandLine line;
    std::vector<std::string_view> asked;  // --help and --version, in their order
    std::string refusal;                  // the first
    const auto refuse = [&](std::string why) {
        if (refusal.empty()) refusal = std::move(why);
    };
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (const int words = options ? ToolkitOptionWords(argument, i + 1 < argc) : 0) {
            for (int k = 0; k < words; ++k) line.toolkitArguments.emplace_back(argv[i + k]);
            i += words - 1;
        } else if (options && argument.starts_with("-") && argument != "-") {
            if (argument == "--help" || argument == "-h" || argument == "--version")
                asked.push_back(argument);
            else if (argument == kFromMenu)
                line.fromMenu = true;
            else
                refuse("unknown option " + std::string(argument));
        } else if (argument.empty()) {
            refuse("an empty folder name");
        } else if (!line.folder.empty()) {
            refuse("more than one folder given: " + std::string(argument));
        } else {
            line.folder = argument;
        }
    }
    if (refusal.empty() && asked.empty() && line.fromMenu && !line.folder.empty())
        refusal = std::string(kFromMenu) + " takes no folder";
    if (!refusal.empty())
        line.action = CommandLine::Action::Refuse;
    else if (!asked.empty())
        line.action = asked.front() == "--version" ? CommandLine::Action::PrintVersion : CommandLine::Action::PrintHelp;
    line.error = std::move(refusal);
    return line;
}

std::string Escaped(std::string_view text) {
    const auto hex = [](unsigned char b) {
        constexpr char kDigits[] = "0123456789abcdef";
        return std::string{'\\', 'x', kDigits[b >> 4], kDigits[b & 15]};
    };
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f)  // U+0080 to U+009F
            escaped += hex(byte) + hex(next), ++i;
        else if (byte == '\n')
            escaped += "\\n";
        else if (byte == '\t')
            escaped += "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            escaped += hex(byte);
        else
            escaped += text[i];
    }
    return escaped;
}

std::string HelpText() { return kHelp; }

std::string VersionText() { return "labyrinth " LABYRINTH_VERSION "\n"; }
