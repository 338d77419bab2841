// Start, Step and the return to idle, with the button states they leave.

#include <algorithm>

#include "core_fixture.h"

namespace {

const char kCorridor[] = "#####\n#   #\n#####\n";

class RunControlTest : public CoreTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since it resets the shared state and installs the recording
        // window.
        CoreTest::SetUp();
        folder.WriteMaze(kCorridor);
    }

    bool Running() const { return g_pWorker != nullptr; }

    // Paused: a trace point has read the speed since the last press. (The
    // Start handler's own "step on" may come after that from this thread.)
    bool Paused() const {
        const auto ops = window.Operations();
        // Searches backwards for whichever came last. After "speed", "step on" the result is
        // "speed", so the run counts as paused; after "speed", "step off" it does not.
        const auto last = std::find_if(ops.rbegin(), ops.rend(), [](const std::string& op) {
            return op == "speed" || op == "step off";
        });
        return last != ops.rend() && *last == "speed";
    }

    // Presses Step at every pause until the run ends; returns the presses.
    int StepThroughTheRun() {
        int presses = 0;
        for (;;) {
            EXPECT_TRUE(WaitUntil([&] { return Paused() || !Running(); }));
            if (!Running()) return presses;
            EXPECT_FALSE(window.StartEnabled());
            // Counted before the press, so that whatever the press sets off is measured against
            // it.
            const std::size_t seen = window.Operations().size();
            OnStep();
            ++presses;
            // Waits for at least two new operations or the end of the run, so the loop does not
            // take the pause just ended for a new one and count an extra press.
            EXPECT_TRUE(WaitUntil([&] { return window.Operations().size() > seen + 1 || !Running(); }));
        }
    }
};

TEST_F(RunControlTest, AtSpeedZeroEveryTracePointWaitsForOneStep) {
    window.SetSpeed(0);
    int presses = 0;
    CaptureConsole("1 1 1 3\n", [&] {
        OnStart();
        presses = StepThroughTheRun();
        // The worker must end inside the capture, while its console input and output are still
        // redirected.
        WorkerThread::JoinAll();
    });
    const auto traces = window.TraceLines();
    const auto tracePoints = std::count_if(traces.begin(), traces.end(),
                                           [](const std::string& line) { return line[0] == 'T'; });
    // Lines beginning with T are trace points; equal numbers mean that none passed without a press
    // and none needed two.
    EXPECT_EQ(presses, tracePoints);
    EXPECT_EQ(traces.back(), "T 104 -2 0 1 1 1 3");
    // Start stays disabled from the press until the run has ended.
    const auto ops = window.Operations();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "start on"), 1);
    EXPECT_EQ(ops.back(), "start on");
    EXPECT_FALSE(window.StepEnabled());
}

TEST_F(RunControlTest, StartDuringARunStartsNoSecondRun) {
    window.SetSpeed(0);
    CaptureConsole("1 1 1 3\n", [&] {
        OnStart();
        WorkerThread* const first = g_pWorker;
        // Step being enabled shows that the first run is under way before Start is pressed again.
        ASSERT_TRUE(WaitUntil([&] { return window.StepEnabled(); }));
        OnStart();
        EXPECT_EQ(g_pWorker, first);
        StepThroughTheRun();
        WorkerThread::JoinAll();
    });
    const auto traces = window.TraceLines();
    // Row 87 with these starting values is traced once per run, so a second run would add a second
    // such line.
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "T 87 -2 0 0 0 0 0"), 1);
}

TEST_F(RunControlTest, StepWhenIdleRestoresTheIdleButtonsAndClearsTheHighlight) {
    g_nSelectedRow = 5;
    OnStep();
    EXPECT_EQ(window.Operations(), (std::vector<std::string>{"step off", "start on", "deselect 5"}));
    // Only the window's highlight is removed; the stored row number keeps its value.
    EXPECT_EQ(g_nSelectedRow, 5);
}

TEST_F(RunControlTest, StepAtAPositiveSpeedNeitherStopsNorHastensTheRun) {
    window.SetSpeed(3);
    SetSleeper([this](int milliseconds) {
        // The list is empty only during the first sleep, so Step is pressed exactly once, in the
        // middle of the run.
        if (sleeps.empty()) OnStep();
        sleeps.push_back(milliseconds);
    });
    CaptureConsole("1 1 1 3\n", [] {
        OnStart();
        WorkerThread::JoinAll();
    });
    const auto traces = window.TraceLines();
    const auto tracePoints = std::count_if(traces.begin(), traces.end(),
                                           [](const std::string& line) { return line[0] == 'T'; });
    // Speed 3 gives 500 - 50 * 3 = 350 ms. One such entry per trace point shows that the press
    // neither skipped nor shortened a sleep.
    EXPECT_EQ(sleeps, std::vector<int>(tracePoints, 350));
    const auto ops = window.Operations();
    EXPECT_EQ(ops.back(), "start on");
}

}  // namespace
