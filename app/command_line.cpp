#include "app/command_line.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "res/keys_table.h"

namespace {

constexpr std::string_view kFromMenu = "--from-menu";

// The usage, what the program does, the options; the keys follow from the keys table.
constexpr char kHelp[] = QT_TRANSLATE_NOOP("Text", R"(Aufruf: labyrinth [ORDNER]
        labyrinth --from-menu
Zeigt ein C-Programm, das ein Labyrinth löst, Anweisung für Anweisung beim
Laufen: sein Listing, das Labyrinth als Bild und die Parameter der laufenden
Suche. Das Programm liest das Labyrinth aus laby.txt in dem Ordner, in dem es
läuft.

  ORDNER       in diesem Ordner laufen statt im aktuellen
  --from-menu  im eigenen Labyrinth-Ordner des Benutzers laufen,
               $XDG_DATA_HOME/labyrinth (~/.local/share/labyrinth), der beim
               ersten Start eine Kopie des Beispiel-Labyrinths bekommt; so
               startet der Menüeintrag des Desktops das Programm
  -h, --help   diese Hilfe ausgeben und beenden
  --version    die Version ausgeben und beenden
Qts eigene Optionen wie -platform, -display und -style gelten wie für jedes
Qt-Programm.

Tasten im Fenster:
)");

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
                refuse(Text::Tr("unbekannte Option %1").Arg(std::string(argument)).Translated());
        } else if (argument.empty()) {
            refuse(Text::Tr("ein leerer Ordnername").Translated());
        } else if (!line.folder.empty()) {
            refuse(Text::Tr("mehr als ein Ordner angegeben: %1").Arg(std::string(argument)).Translated());
        } else {
            line.folder = argument;
        }
    }
    if (refusal.empty() && asked.empty() && line.fromMenu && !line.folder.empty())
        refusal = Text::Tr("%1 nimmt keinen Ordner").Arg(std::string(kFromMenu)).Translated();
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

std::string HelpText() { return Text::Tr(kHelp).Translated() + KeysHelpText(); }

std::string VersionText() { return "labyrinth " LABYRINTH_VERSION "\n"; }

std::string TryHelpText() {
    return Text::Tr("Mehr dazu mit 'labyrinth --help'.\n").Translated();
}
