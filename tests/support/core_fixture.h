#pragma once
// GoogleTest fixture for the core: a recording window as the main window,
// the shared run state as at program start, and a scratch folder as the
// current directory.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "demo/maze.h"
#include "demo/run.h"
#include "demo/trace_points.h"
#include "recording_window.h"
#include "test_support.h"
#include "trace/pacing.h"
#include "trace/stop_rules.h"
#include "trace/trace.h"

// Polls a condition until it holds or the deadline passes.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_pDlg = &window;
        g_nSelectedRow = -1;
        g_pWorker = nullptr;
        FillGrid(0);
        g_nRows = 0;
        g_nColumns = 0;
        start_z = start_s = ziel_z = ziel_s = -1;
        g_stopRules.SetBreakpoints({});
        SetSleeper([this](int milliseconds) { sleeps.push_back(milliseconds); });
    }

    void TearDown() override {
        WorkerThread::JoinAll();
        g_pDlg = nullptr;
    }

    // Reads text as the maze file into the grid, then forgets what was recorded.
    void LoadMaze(const std::string& text) {
        folder.WriteMaze(text);
        lesen();
        window.ClearRecords();
    }

    ScratchFolder folder;
    RecordingWindow window;
    std::vector<int> sleeps;  // written by the worker; read after it has ended
};
