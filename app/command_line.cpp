/*
 * Turns the program's words into one CommandLine, whose action tells main what to do, and builds
 * the texts main prints. ParseCommandLine offers each word first to the toolkit's tables, then to
 * the program's own options, and takes what is left for the folder. The values of the generator's
 * options go through GeneratorWords, and combinations are judged only after the last word, so
 * --loops may stand before --generate. Messages are translated as they are made, so the language
 * must be chosen before parsing.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "res/keys_table.h"

namespace {

constexpr std::string_view kFromMenu = "--from-menu";
constexpr std::string_view kGenerate = "--generate";

// The usage, what the program does, the options; the keys follow from the keys table.
constexpr char kHelp[] = QT_TRANSLATE_NOOP("Text", R"(Aufruf: labyrinth [ORDNER]
        labyrinth --from-menu
        labyrinth --generate ART ZEILENxSPALTEN [--seed N] [--loops PROZENT]
Zeigt ein C-Programm, das ein Labyrinth löst, Anweisung für Anweisung beim
Laufen: sein Listing, das Labyrinth als Bild und die Parameter der laufenden
Suche. Das Programm liest das Labyrinth aus laby.txt in dem Ordner, in dem es
läuft.

  ORDNER       in diesem Ordner laufen statt im aktuellen
  --from-menu  im eigenen Labyrinth-Ordner des Benutzers laufen,
               $XDG_DATA_HOME/labyrinth (~/.local/share/labyrinth), der beim
               ersten Start eine Kopie des Beispiel-Labyrinths bekommt; so
               startet der Menüeintrag des Desktops das Programm
  --generate ART ZEILENxSPALTEN
               ein neues Labyrinth im Format von laby.txt ausgeben, ohne
               Fenster: ART ist perfect (ein Irrgarten), loops (mit Schleifen),
               open (nur Randmauern) oder corridor (ein einziger Gang);
               Zeilen und Spalten 5 bis 99, gerade Zahlen werden ungerade
  --seed N     der Startwert, 0 bis 2147483647 (sonst 1): derselbe Startwert
               gibt dasselbe Labyrinth
  --loops PROZENT
               bei loops der Anteil der Innenmauern, der fällt, 0 bis 100
               (sonst 10)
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
// Matched as prefixes: -style=fusion is one word, while -style fusion is found in the first table
// and takes two.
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
    // With its value missing the option counts as none of the toolkit's, so ParseCommandLine goes
    // on to refuse it as unknown.
    if (OneOf(name, kToolkitOptionsWithValue)) return valueFollows ? 2 : 0;
    const bool joined = std::any_of(std::begin(kToolkitOptionsJoined), std::end(kToolkitOptionsJoined),
                                    [&](std::string_view prefix) { return name.starts_with(prefix); });
    return joined ? 1 : 0;
}

// A whole number from low to high, nothing else.
std::optional<long> NumberIn(std::string_view word, long low, long high) {
    // Digits only, because std::stol would also take leading blanks, a sign and trailing text. Ten
    // digits, at most 9999999999, fit a 64-bit long, so stol does not throw there; leading zeros
    // count towards the ten.
    if (word.empty() || word.size() > 10 || !std::all_of(word.begin(), word.end(), ::isdigit)) return std::nullopt;
    const long n = std::stol(std::string(word));
    return n >= low && n <= high ? std::optional(n) : std::nullopt;
}

// The word after an option of the generator, or why there is none that fits.
struct GeneratorWords {
    MazeRecipe recipe;
    bool loopsGiven = false;
    std::string error;

    void Read(std::string_view option, std::string_view value) {
        if (!error.empty()) return;
        if (option == kGenerate) return ReadKind(value);
        // Only --seed and --loops get here, and whatever is not --seed is treated as --loops; a
        // further generator option needs a branch of its own.
        const auto n = option == "--seed" ? NumberIn(value, 0, kMaxSeed) : NumberIn(value, 0, 100);
        if (!n) {
            error = Text::Tr("%1 braucht eine Zahl von 0 bis %2, nicht %3")
                        .Arg(std::string(option))
                        .Arg(option == "--seed" ? (long long)kMaxSeed : 100LL)
                        .Arg(std::string(value))
                        .Translated();
        } else if (option == "--seed") {
            recipe.seed = std::uint32_t(*n);
        } else {
            recipe.loopsPercent = int(*n);
            loopsGiven = true;
        }
    }

    void ReadKind(std::string_view kind) {
        if (const auto named = MazeKindNamed(kind)) {
            recipe.kind = *named;
            return;
        }
        error = Text::Tr("unbekannte Art %1 (perfect, loops, open oder corridor)").Arg(std::string(kind)).Translated();
    }

    void ReadSize(std::string_view size) {
        if (!error.empty()) return;
        // For 21x31 x is 2, so the rows are read from 21 and the columns from 31. A second x, as
        // in 5x5x5, lands in the columns' word and fails the digit test.
        const std::size_t x = size.find('x');
        const auto rows = NumberIn(size.substr(0, x), kMinGeneratedSize, Maze::kMaxSize);
        // npos + 1 wraps to 0, so without this test a plain 20 would be read whole a second time
        // and pass as 20 rows and 20 columns.
        const auto columns = x == std::string_view::npos ? std::nullopt
                                                         : NumberIn(size.substr(x + 1), kMinGeneratedSize, Maze::kMaxSize);
        if (rows && columns) {
            recipe.rows = int(*rows);
            recipe.columns = int(*columns);
            return;
        }
        error = Text::Tr("die Größe %1 ist nicht ZEILENxSPALTEN mit Zahlen von 5 bis 99")
                    .Arg(std::string(size))
                    .Translated();
    }
};

bool IsGeneratorOption(std::string_view argument) {
    return argument == kGenerate || argument == "--seed" || argument == "--loops";
}

// What the generator's words do not allow together, or with the rest.
std::string GeneratorRefusal(const CommandLine& line, const GeneratorWords& generator, bool generate,
                             bool generatorOption) {
    if (!generator.error.empty()) return generator.error;
    if (generatorOption && !generate) return Text::Tr("--seed und --loops gehen nur mit --generate").Translated();
    // Reaching this line with loopsGiven means --generate was given too, so the kind compared is
    // the one the user named and not a default.
    if (generator.loopsGiven && generator.recipe.kind != MazeKind::Loops)
        return Text::Tr("--loops geht nur mit der Art loops").Translated();
    if (generate && (line.fromMenu || !line.folder.empty()))
        return Text::Tr("--generate nimmt keinen Ordner und kein --from-menu").Translated();
    return std::string();
}

}  // namespace

// Reads the words in one pass, then settles the outcome: a refusal beats --help and --version, of
// which the first given wins; these beat --generate, and Run remains when none applies.
CommandLine ParseCommandLine(int argc, char* argv[]) {
    CommandLine line;
    std::vector<std::string_view> asked;  // --help and --version, in their order
    std::string refusal;                  // the first
    const auto refuse = [&](std::string why) {
        if (refusal.empty()) refusal = std::move(why);
    };
    bool options = true;
    GeneratorWords generator;
    bool generate = false;
    bool generatorOption = false;  // --seed or --loops
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (const int words = options ? ToolkitOptionWords(argument, i + 1 < argc) : 0) {
            // For -platform offscreen maze the first two words are copied and i moves on by one;
            // the loop's own step then reaches maze.
            for (int k = 0; k < words; ++k) line.toolkitArguments.emplace_back(argv[i + k]);
            i += words - 1;
        } else if (options && argument.starts_with("-") && argument != "-") {
            if (argument == "--help" || argument == "-h" || argument == "--version") {
                asked.push_back(argument);
            } else if (IsGeneratorOption(argument)) {
                const int words = argument == kGenerate ? 2 : 1;
                // For labyrinth --generate open argc is 3, i is 1 and words is 2, so 3 >= 3
                // refuses it: argv[3] is the null pointer that ends argv and must not be read as a
                // word.
                if (i + words >= argc) {
                    refuse((words == 2 ? Text::Tr("%1 braucht ART und ZEILENxSPALTEN") : Text::Tr("%1 braucht eine Zahl"))
                               .Arg(std::string(argument))
                               .Translated());
                    break;
                }
                // The next word is taken as the value whatever it looks like: in --seed --help it
                // is no request for help but a bad number.
                generator.Read(argument, argv[i + 1]);
                if (words == 2) generator.ReadSize(argv[i + 2]);
                (argument == kGenerate ? generate : generatorOption) = true;
                i += words;
            }
            else if (argument == kFromMenu)
                line.fromMenu = true;
            else
                refuse(Text::Tr("unbekannte Option %1").Arg(std::string(argument)).Translated());
        } else if (argument.empty()) {
            // An empty folder stands for the current one, so an empty word, as from an unset shell
            // variable in quotes, would silently run there.
            refuse(Text::Tr("ein leerer Ordnername").Translated());
        } else if (!line.folder.empty()) {
            refuse(Text::Tr("mehr als ein Ordner angegeben: %1").Arg(std::string(argument)).Translated());
        } else {
            line.folder = argument;
        }
    }
    // A bad generator word gives way to a request for help: --seed abc --help prints the help,
    // while --foo --help is refused.
    if (refusal.empty() && asked.empty()) refusal = GeneratorRefusal(line, generator, generate, generatorOption);
    if (refusal.empty() && asked.empty() && line.fromMenu && !line.folder.empty())
        refusal = Text::Tr("%1 nimmt keinen Ordner").Arg(std::string(kFromMenu)).Translated();
    if (!refusal.empty())
        line.action = CommandLine::Action::Refuse;
    else if (!asked.empty())
        line.action = asked.front() == "--version" ? CommandLine::Action::PrintVersion : CommandLine::Action::PrintHelp;
    else if (generate)
        line.action = CommandLine::Action::Generate;
    line.recipe = generator.recipe;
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
        // A plain char may be signed, where bytes from 0x80 on would be negative and compare as
        // less than 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        // Past the end next is 0, outside the range tested below, so a 0xc2 in last place is
        // copied as it is.
        const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // UTF-8 writes these controls as two bytes, and some terminals obey them, U+009B as the
        // start of a control sequence; ü, 0xc3 0xbc, does not match. The ++i skips the second
        // byte.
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

// QT_TRANSLATE_NOOP only marks the text for translation; it is looked up here, at each call. Its
// last line is the heading the keys go under.
std::string HelpText() { return Text::Tr(kHelp).Translated() + KeysHelpText(); }

std::string VersionText() { return "labyrinth " LABYRINTH_VERSION "\n"; }

std::string TryHelpText() {
    return Text::Tr("Mehr dazu mit 'labyrinth --help'.\n").Translated();
}
