#pragma once
// GoogleTest fixture for the core: a recording window as the main window,
// the shared run state as at program start, and a scratch folder as the
// current directory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/maze.h"
#include "demo/run.h"
#include "recording_window.h"
#include "test_support.h"
#include "trace/pacing.h"
#include "trace/run_control.h"
#include "trace/trace.h"
#include "trace/worker_thread.h"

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
