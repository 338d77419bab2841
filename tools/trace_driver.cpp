// Runs one whole demonstration run in the current directory against a
// recording window: the console dialogue on standard input and output, every
// trace point on standard error (docs/TRACE_FORMAT.md describes the lines);
// then, if asked, a picture, an animation or a handout of the run.

#include <cstdio>
#include <string_view>

#include "control/run_control.h"
#include "driver_export.h"
#include "recording_window.h"
#include "res/text.h"

namespace {

constexpr char kHelp[] = QT_TRANSLATE_NOOP("Text", R"(Aufruf: labyrinth-trace [--depth] [--png DATEI --at N | --gif DATEI ... | --pdf DATEI ...]
Macht einen ganzen Vorführlauf von labyrinth im aktuellen Ordner ohne Fenster:
es liest laby.txt, der Dialog der Konsole geht über Standardeingabe und
-ausgabe, und jeder Schritt geht als eine Zeile an die Standardfehlerausgabe:
  T <listing row> <maze row> <maze column> <m_nStartZ> <m_nStartS> <m_nZielZ> <m_nZielS>
  S <listing row>
  F

  --depth    an jede T-Zeile die Tiefe anhängen: die aktiven Aufrufe von weg
             an diesem Schritt (1 im ersten Aufruf, 0 außerhalb der Suche)
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden

Nach dem Lauf, mit Schritten gezählt wie „Schritt N von M“ (ab 1):
  --png DATEI --at N   das Bild des Labyrinths bei Schritt N (339 x 381)
  --gif DATEI          eine Animation der Schritte, die sich wiederholt:
      --from N --to M  von Schritt N bis M (Vorgabe: der ganze Lauf)
      --delay MS       Millisekunden je Schritt, 10 bis 10000 (Vorgabe: 100)
      --scale K        K-fache Größe, 1 bis 4 (Vorgabe: 2)
  --pdf DATEI          ein Handout (A4), eine Seite je Schritt:
      --every N        jeder N-te Schritt (Vorgabe: zehn über den Lauf verteilt)
      --at N,M,...     diese Schritte
)");

constexpr int kExitBadArgument = 2;
constexpr int kExitLostOutput = 1;

void Refuse(const Text& why, std::string_view argument) {
    const Text refusal = argument.empty() ? Text::Tr("labyrinth-trace: %1\nMehr dazu mit 'labyrinth-trace --help'.\n")
                                          : Text::Tr("labyrinth-trace: %1 %2\nMehr dazu mit 'labyrinth-trace --help'.\n");
    Text message = Text(refusal).Arg(why.Translated());
    if (!argument.empty()) message.Arg(std::string(argument));
    std::fputs(message.Translated().c_str(), stderr);
}

// The whole answer of a command line that asks for the help or the version
// or is refused, or -1 to run.
int Answer(int argc, char* argv[], bool& withDepth, DriverExport& exported) {
    std::string_view first;  // of --help, -h and --version
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--depth") {
            withDepth = true;
        } else if (argument == "--help" || argument == "-h" || argument == "--version") {
            if (first.empty()) first = argument;
        } else if (IsExportOption(argument)) {
            if (i + 1 == argc) {
                Refuse(Text::Tr("braucht einen Wert:"), argument);
                return kExitBadArgument;
            }
            const std::string_view value = argv[++i];
            if (const auto why = exported.Take(argument, value)) {
                Refuse(*why, std::string(argument) + " " + std::string(value));
                return kExitBadArgument;
            }
        } else {
            Refuse(argument.starts_with("-") ? Text::Tr("unbekannte Option") : Text::Tr("nimmt kein Argument, gegeben"),
                   argument);
            return kExitBadArgument;
        }
    }
    if (first.empty()) {
        const auto why = exported.Check();
        if (why) Refuse(*why, "");
        return why ? kExitBadArgument : -1;
    }
    std::fputs(first == "--version" ? "labyrinth-trace " LABYRINTH_VERSION "\n" : Text::Tr(kHelp).Translated().c_str(),
               stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : kExitLostOutput;
}

// Once the run has ended: whatever did not reach standard output or standard
// error is lost, and the caller must hear of it.
int OutputStatus() {
    if (std::ferror(stderr)) return kExitLostOutput;
    if (!std::ferror(stdout) && std::fflush(stdout) == 0) return 0;
    std::fputs(Text::Tr("labyrinth-trace: die Ausgabe der Konsole konnte nicht geschrieben werden\n").Translated().c_str(),
               stderr);
    return kExitLostOutput;
}

}  // namespace

// Without a window or settings: the desktop's language.
int main(int argc, char* argv[]) {
    UseLanguage(SystemLanguage());
    bool withDepth = false;
    DriverExport exported;
    if (const int status = Answer(argc, argv, withDepth, exported); status >= 0) return status;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    RecordingWindow window;
    window.SetSpeed(10);
    window.SetDepthInTraceLines(withDepth);
    window.onTraceLine = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    g_pDlg = &window;
    OnStart();
    WorkerThread::JoinAll();
    std::fprintf(stderr, "F\n");
    const int status = OutputStatus();
    if (status != 0 || !exported.Wanted()) return status;
    std::fflush(stderr);
    const ExportResult result = exported.Write(argv[0]);
    if (result.outcome == ExportOutcome::Written) return 0;
    std::fputs(Text::Tr("labyrinth-trace: %1\n").Arg(result.why.Translated()).Translated().c_str(), stderr);
    return exported.Refused() ? kExitBadArgument : kExitLostOutput;
}
