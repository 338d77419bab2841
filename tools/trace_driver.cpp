// Runs one whole demonstration run in the current directory against a
// recording window: the console dialogue on standard input and output, every
// trace point on standard error (see the README for the line format).

#include <cstdio>

#include "control/run_control.h"
#include "recording_window.h"

int main() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    RecordingWindow window;
    window.SetSpeed(10);
    window.onTraceLine = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    g_pDlg = &window;
    OnStart();
    WorkerThread::JoinAll();
    std::fprintf(stderr, "F\n");
    return 0;
}
