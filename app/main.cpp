#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/working_folder.h"
#include "platform/application.h"
#include "platform/language.h"
#include "res/text.h"

namespace {

// Whatever the command line settles without a window, with the exit status.
std::optional<int> Answer(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::PrintHelp: std::cout << HelpText(); return 0;
    case CommandLine::Action::PrintVersion: std::cout << VersionText(); return 0;
    case CommandLine::Action::Generate: std::cout << GenerateMaze(line.recipe).Text(); return 0;
    case CommandLine::Action::Refuse:
        std::cerr << "labyrinth: " << Escaped(line.error) << "\n" << TryHelpText();
        return kExitBadArgument;
    case CommandLine::Action::Run: break;
    }
    return std::nullopt;
}

}  // namespace

// The command line is read before the toolkit starts, which would want a
// display; the toolkit sees only its own options of it.
int main(int argc, char* argv[]) {
    UseLanguage(ChosenLanguage());
    CommandLine line = ParseCommandLine(argc, argv);
    if (const auto status = Answer(line)) return *status;
    if (const int status = EnterWorkingFolder(line)) return status;
    SetDesktopEntry(LABYRINTH_APP_ID);
    std::vector<char*> toolkitArgv{argv[0]};
    for (std::string& argument : line.toolkitArguments) toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    return RunApplication(int(toolkitArgv.size()) - 1, toolkitArgv.data());
}
