#include "app/working_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "res/text.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNoMenuFolder = 1;

// $XDG_DATA_HOME/labyrinth, or ~/.local/share/labyrinth where that is unset;
// a relative XDG_DATA_HOME is ignored, as the base directory rules say.
fs::path MenuFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "labyrinth";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error(Text::Tr("weder XDG_DATA_HOME noch HOME ist gesetzt").Translated());
    return fs::path(home) / ".local/share/labyrinth";
}

// Found from where the executable lies, so that a staged or moved install
// finds its own copy.
fs::path InstalledSample() {
    return fs::read_symlink("/proc/self/exe").parent_path() / LABYRINTH_SAMPLE_FROM_BIN;
}

// The sample goes in once; the user's edits to it are never overwritten.
void ProvideSample(const fs::path& folder) {
    const fs::path sample = InstalledSample();
    if (!fs::is_regular_file(sample)) {
        std::cerr << "labyrinth: " << Escaped(Text::Tr("kein Beispiel-Labyrinth unter %1").Arg(sample.string()).Translated()) << "\n";
        return;
    }
    fs::copy_file(sample, folder / "laby.txt", fs::copy_options::skip_existing);
}

int EnterMenuFolder() {
    try {
        const fs::path folder = MenuFolder();
        fs::create_directories(folder);
        ProvideSample(folder);
        fs::current_path(folder);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "labyrinth: " << Escaped(Text::Tr("kann den Labyrinth-Ordner nicht anlegen: %1").Arg(error.what()).Translated()) << "\n";
        return kNoMenuFolder;
    }
}

}  // namespace

int EnterWorkingFolder(const CommandLine& line) {
    if (line.fromMenu) return EnterMenuFolder();
    if (line.folder.empty() || chdir(line.folder.c_str()) == 0) return 0;
    const std::string reason = std::strerror(errno);
    std::cerr << "labyrinth: " << Escaped(Text::Tr("kann nicht in %1 laufen: %2").Arg(line.folder.string()).Arg(reason).Translated()) << "\n";
    return kExitBadArgument;
}
