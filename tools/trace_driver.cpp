// Runs one whole demonstration run in the current directory against a
// recording window: the console dialogue on standard input and output, every
// trace point on standard error (docs/TRACE_FORMAT.md describes the lines).

#include <cstdio>
#include <string_view>

#include "control/run_control.h"
#include "recording_window.h"

namespace {

constexpr char kHelp[] = R"(Usage: labyrinth-trace [--depth]
Runs one whole demonstration run of labyrinth in the current folder without a
window: it reads laby.txt, the console dialogue goes through standard input
and output, and every trace point goes to standard error as one line:
  T <listing row> <maze row> <maze column> <m_nStartZ> <m_nStartS> <m_nZielZ> <m_nZielS>
  S <listing row>
  F

  --depth    append to every T line the depth: the active calls of weg at
             that trace point (1 in the first call, 0 outside the search)
  --help     print this help and exit
  --version  print the version and exit
)";

constexpr int kExitBadArgument = 2;
constexpr int kExitLostOutput = 1;

// The whole answer of a command line that asks for the help or the version
// or is refused, or -1 to run.
int Answer(int argc, char* argv[], bool& withDepth) {
    std::string_view first;  // of --help, -h and --version
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--depth") {
            withDepth = true;
        } else if (argument == "--help" || argument == "-h" || argument == "--version") {
            if (first.empty()) first = argument;
        } else {
            std::fprintf(stderr, "labyrinth-trace: %s %s\nTry 'labyrinth-trace --help' for more information.\n",
                         argument.starts_with("-") ? "unknown option" : "takes no argument, given", argv[i]);
            return kExitBadArgument;
        }
    }
    if (first.empty()) return -1;
    std::fputs(first == "--version" ? "labyrinth-trace " LABYRINTH_VERSION "\n" : kHelp, stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : kExitLostOutput;
}

// Once the run has ended: whatever did not reach standard output or standard
// error is lost, and the caller must hear of it.
int OutputStatus() {
    if (std::ferror(stderr)) return kExitLostOutput;
    if (!std::ferror(stdout) && std::fflush(stdout) == 0) return 0;
    std::fputs("labyrinth-trace: the console output could not be written\n", stderr);
    return kExitLostOutput;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool withDepth = false;
    if (const int status = Answer(argc, argv, withDepth); status >= 0) return status;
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
    return OutputStatus();
}
