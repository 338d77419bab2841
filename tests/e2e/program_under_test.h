#pragma once
// The built program, started as a user starts it, watched from outside: its
// terminal, its exit, and what its threads are blocked in.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

// What a user of the program meets: a maze of three open cells, the
// windows' titles, and the keys from Start, the first control with a tab
// stop, which has the focus when the window opens: five Tabs go past the
// disabled Step and the four fields to the speed slider, the slider's key
// sets it, F5 starts the run.
inline constexpr char kSmallMaze[] = "#####\n#   #\n#####\n";
inline const std::string kMainTitle = "Labyrinth (Kap. 7.6.2)";
inline const std::string kConsoleTitle = "Labyrinth - Konsole";
inline std::string StartAtSpeed(const std::string& sliderKey) { return "Tab Tab Tab Tab Tab " + sliderKey + " F5"; }

// Polls the condition every few milliseconds until it holds or the time is up.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

// System calls a blocked thread of the program can be seen in.
enum class Blocked { Other, Read, Futex, Sleep, Poll };

class ProgramUnderTest {
public:
    enum class Start { FromTerminal, WithoutTerminal };

    // Runs the program in the folder on the Qt platform, xcb on the display
    // named by DISPLAY, wayland on the one named by WAYLAND_DISPLAY. From a
    // terminal, standard input and output are a terminal the test holds and
    // standard error goes to a file; without one, standard input is
    // /dev/null and standard output and error go to that file. The arguments
    // follow the program's name on its command line.
    ProgramUnderTest(Start start, const std::filesystem::path& folder, const std::vector<std::string>& arguments = {},
                     const std::string& platform = "xcb");
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    pid_t Pid() const { return m_pid; }

    // What the program printed on its terminal so far, without the carriage
    // returns the terminal adds; reads what is waiting first.
    const std::string& Output();
    // Types on the terminal.
    void Type(const std::string& text);
    // What went to the file.
    std::string FileOutput() const;
    // What the sanitizers reported so far; empty if they found nothing.
    std::string SanitizerReports() const;

    // The exit status, once the program ended within the time; 128 plus the
    // signal if a signal ended it.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Notes the threads the program has before its first run: none of them
    // is a worker. Call once its windows are up, before any run is started.
    void NoteThreadsBeforeAnyRun();
    // What the run's worker thread is blocked in; nothing while there is no run.
    std::optional<Blocked> Worker() const;
    // Bytes the run's worker has read so far (the maze file and the console);
    // nothing while there is no run.
    std::optional<std::uint64_t> WorkerBytesRead() const;
    Blocked InterfaceThread() const;
    // Whether the program has a handler of its own for the signal.
    bool Catches(int signal) const;

private:
    std::optional<std::filesystem::path> WorkerTask() const;

    std::filesystem::path m_folder;
    std::filesystem::path m_outputFile;
    std::set<std::string> m_threadsBeforeAnyRun;
    pid_t m_pid = -1;
    int m_terminal = -1;
    std::string m_output;
    std::optional<int> m_exitStatus;
};
