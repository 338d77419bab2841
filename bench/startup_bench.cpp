// Start-up of the program, from a terminal (a pseudo-terminal), on a display
// (scripts/bench.sh starts Xvfb): the time from exec to the main window
// being mapped, and the resident memory once it shows, against a minimal Qt
// Widgets window started the same way (this program with --minimal-window),
// and against the same window with one line of text in the dialogs' font
// (--minimal-text-window): what loading fonts alone costs. Then the time
// from the close box (the window manager's request to close) to the
// process's end, against the minimal window's.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <X11/Xlib.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench_figures.h"
#include "maze_texts.h"

namespace {

constexpr int kRepeats = 9;

struct Start {
    double microsecondsToMap;
    double residentKilobytes;
    double microsecondsToClose;
};

double ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
    return 0;
}

// Waits for the first top-level window to be mapped; 0 after ten seconds.
Window WaitForMap(Display* display) {
    const auto deadline = BenchClock::now() + std::chrono::seconds(10);
    while (BenchClock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) return event.xmap.window;
        }
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 10);
    }
    return 0;
}

// Asks the window to close, as its close box does, and waits for the
// program to end; ended by a signal after ten seconds.
double MicrosecondsToClose(Display* display, Window window, pid_t pid) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const auto started = BenchClock::now();
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    const auto deadline = started + std::chrono::seconds(10);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (BenchClock::now() > deadline) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            throw std::runtime_error("the window closed, but the program did not end");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return MicrosecondsSince(started);
}

// Starts the program on a pseudo-terminal as a shell would, in the folder.
Start Measure(Display* display, const std::vector<std::string>& command, const std::filesystem::path& folder) {
    XSync(display, True);  // forget the windows of earlier starts
    int terminal = -1;
    const auto started = BenchClock::now();
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0) throw std::runtime_error("cannot start " + command[0]);
    std::thread drain([terminal] {
        char buffer[4096];
        while (read(terminal, buffer, sizeof buffer) > 0) {
        }
    });
    const Window window = WaitForMap(display);
    if (!window) throw std::runtime_error(command[0] + " mapped no window");
    const double toMap = MicrosecondsSince(started);
    // Once it has settled on the screen.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double resident = ResidentKilobytes(pid);
    const double toClose = MicrosecondsToClose(display, window, pid);
    close(terminal);
    drain.join();
    return {toMap, resident, toClose};
}

int MinimalWindow(int argc, char* argv[], bool withText) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.resize(700, 500);
    if (withText) {
        auto* label = new QLabel("start_z", &window);
        label->setFont(QFont("Liberation Sans", 8));
        label->move(10, 10);
    }
    window.show();
    return application.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::string(argv[1]) == "--minimal-window") return MinimalWindow(argc, argv, false);
    if (argc > 1 && std::string(argv[1]) == "--minimal-text-window") return MinimalWindow(argc, argv, true);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display: set DISPLAY\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("labyrinth-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "laby.txt") << PerfectMaze(31, 31, 1);
    const std::string self = std::filesystem::canonical("/proc/self/exe");

    std::vector<double> programTimes, minimalTimes, textTimes, programMemory, minimalMemory, textMemory;
    std::vector<double> programClosing, minimalClosing;
    for (int i = 0; i < kRepeats; ++i) {
        const Start program = Measure(display, {LABYRINTH_PROGRAM}, folder);
        const Start minimal = Measure(display, {self, "--minimal-window"}, folder);
        const Start text = Measure(display, {self, "--minimal-text-window"}, folder);
        programTimes.push_back(program.microsecondsToMap);
        minimalTimes.push_back(minimal.microsecondsToMap);
        textTimes.push_back(text.microsecondsToMap);
        programMemory.push_back(program.residentKilobytes);
        minimalMemory.push_back(minimal.residentKilobytes);
        textMemory.push_back(text.residentKilobytes);
        programClosing.push_back(program.microsecondsToClose);
        minimalClosing.push_back(minimal.microsecondsToClose);
    }
    std::printf("Start-up from a terminal, against a minimal Qt Widgets window:\n");
    PrintRatio("  exec to mapped window", programTimes, minimalTimes, "us");
    PrintRatio("  resident memory once shown", programMemory, minimalMemory, "kB");
    std::printf("The same, against that window with one line of text in the dialogs' font:\n");
    PrintRatio("  exec to mapped window", programTimes, textTimes, "us");
    PrintRatio("  resident memory once shown", programMemory, textMemory, "kB");
    std::printf("Closing by the close box, against the minimal window:\n");
    PrintRatio("  close request to the process's end", programClosing, minimalClosing, "us");
    std::filesystem::remove_all(folder);
    XCloseDisplay(display);
    return 0;
}
