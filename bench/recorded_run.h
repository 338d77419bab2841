#pragma once
// A whole run of a maze file at speed 10 against the recording window, its
// console reading the input given and printing nowhere; the run's log holds
// it afterwards.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "recording_window.h"
#include "trace/trace.h"

// The run in folder, which holds laby.txt and is the current directory.
inline void RecordWholeRun(const std::filesystem::path& folder, const std::string& input) {
    std::ofstream(folder / "input") << input;
    const int savedInput = dup(STDIN_FILENO);
    const int savedOutput = dup(STDOUT_FILENO);
    dup2(open((folder / "input").c_str(), O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    RecordingWindow window;
    window.SetSpeed(10);
    g_pDlg = &window;
    OnStart();
    WorkerThread::JoinAll();
    g_pDlg = nullptr;
    std::fflush(stdout);
    dup2(savedInput, STDIN_FILENO);
    dup2(savedOutput, STDOUT_FILENO);
    close(savedInput);
    close(savedOutput);
}
