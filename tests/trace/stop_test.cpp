// Where a run pauses besides speed 0: breakpoints at any speed, continue,
// run to a row, the Pause key, and stepping over and out of calls.

#include "core_fixture.h"

namespace {

// The corridor's run from 1 1 to 1 3, trace point by trace point, with the
// depth of each: 87 91 6 31 92 33 50 100 at depth 0, then
//   52 (1,1) and 80 at depth 1, 52 (1,2) and 80 at 2, 52 (1,3) and 57 at 3,
//   81 at 2, 81 at 1, and 101 33 50 104 at depth 0 again.
class StopTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        folder.WriteMaze("#####\n#   #\n#####\n");
    }

    void TearDown() override {
        g_stopRules.SetBreakpoints({});
        CoreTest::TearDown();
        // The assertions' messages went where the console went.
        if (HasFailure()) std::fprintf(stderr, "%s\n", console.Output().c_str());
    }

    // Starts the run; the console input stays until the test ends.
    void Start(int speed) {
        window.SetSpeed(speed);
        OnStart();
    }

    // Waits for the run to hold at a trace point and gives that trace point.
    std::string HeldAt() {
        if (!WaitUntil([] { return RunIsHeld() || !g_pWorker; }) || !RunIsHeld()) return "not held";
        return window.TraceLines().back();
    }

    std::string Ended() {
        WorkerThread::JoinAll();
        return window.TraceLines().back();
    }

    ConsoleCapture console{"1 1 1 3\n"};
};

TEST_F(StopTest, ABreakpointStopsARunAtAnySpeedAsSpeedZeroPauses) {
    for (const int speed : {1, 5, 10}) {
        window.ClearRecords();
        g_stopRules.SetBreakpoints({80});
        Start(speed);
        EXPECT_EQ(HeldAt(), "T 80 1 1 1 1 1 3") << "speed " << speed;
        EXPECT_TRUE(window.StepEnabled());
        EXPECT_EQ(window.Operations().back(), "stop breakpoint 80");
        ResumeRun();  // Step: on at the slider's speed, to the same row's next trace point
        EXPECT_EQ(HeldAt(), "T 80 1 2 1 2 1 3") << "speed " << speed;
        g_stopRules.SetBreakpoints({});
        ResumeRun();
        EXPECT_EQ(Ended(), "T 104 -2 0 1 1 1 3");
        console.AppendInput("1 1 1 3\n");
    }
}

// A breakpoint asked for on a row without a trace point holds at the next row
// of its function that has one, as a debugger moves it off a line without
// code; where no later row of the function has one, it is refused.
TEST(BreakpointRows, HoldAtTheNextTracedRowOfTheirFunction) {
    const struct {
        int asked;
        std::optional<int> holding;
    } cases[] = {
        {80, 80},                     // a call: its own row
        {65, 68},                     // the test downwards: its call
        {77, 80},                     // the test to the right
        {56, 57},                     // the '+' assignment: the return after it
        {53, 57},                     // weg's opening brace, past the goal test
        {7, 31},                      // inside lesen: its closing brace
        {94, 100},                    // the start prompt has a highlight, no trace point
        {103, 104},                   // the failure's printf
        {84, std::nullopt},           // return 0;
        {85, std::nullopt},           // weg's closing brace
        {0, std::nullopt},            // an include, before every function
        {86, std::nullopt},           // the blank row between two functions
        {-1, std::nullopt},           // no row
        {kSourceLineCount, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(HoldingRow(c.asked), c.holding) << "row " << c.asked;
}

TEST(BreakpointRows, ToggleSetsAndClearsWhereTheBreakpointHolds) {
    using Kind = BreakpointToggle::Kind;
    StopRules rules;
    EXPECT_EQ(rules.ToggleBreakpoint(65), (BreakpointToggle{Kind::Set, 68}));
    EXPECT_EQ(rules.Breakpoints(), std::set<int>{68});
    EXPECT_EQ(rules.ToggleBreakpoint(66), (BreakpointToggle{Kind::Cleared, 68}));
    EXPECT_EQ(rules.ToggleBreakpoint(84), (BreakpointToggle{Kind::Refused, -1}));
    EXPECT_TRUE(rules.Breakpoints().empty());
    // Rows from elsewhere (the settings) that could never hold are not kept.
    rules.SetBreakpoints({3, 65, 84, 80, 95, 200});
    EXPECT_EQ(rules.Breakpoints(), std::set<int>{80});
}

// Set on the test to the right, the breakpoint stops the corridor's run at
// the call to the right, in the first call of weg.
TEST_F(StopTest, ABreakpointOnADirectionTestStopsAtItsCall) {
    EXPECT_EQ(g_stopRules.ToggleBreakpoint(77).row, 80);
    Start(10);
    EXPECT_EQ(HeldAt(), "T 80 1 1 1 1 1 3");
    g_stopRules.SetBreakpoints({});
    ResumeRun();
    Ended();
}

TEST_F(StopTest, ContinueGoesAtFullSpeedToTheNextBreakpointThenToTheEnd) {
    g_stopRules.SetBreakpoints({57});
    Start(0);
    EXPECT_EQ(HeldAt(), "T 87 -2 0 0 0 0 0");
    EXPECT_TRUE(ContinueRun());
    EXPECT_EQ(HeldAt(), "T 57 1 3 1 3 1 3");
    EXPECT_TRUE(sleeps.empty());
    EXPECT_TRUE(ContinueRun());
    EXPECT_EQ(Ended(), "T 104 -2 0 1 1 1 3");
    EXPECT_TRUE(sleeps.empty());
    EXPECT_FALSE(ContinueRun());  // no run holds
}

TEST_F(StopTest, RunToARowStopsAtItsNextTracePointAndABreakpointFirst) {
    Start(0);
    EXPECT_EQ(HeldAt(), "T 87 -2 0 0 0 0 0");
    EXPECT_TRUE(RunToRow(81));
    EXPECT_EQ(HeldAt(), "T 81 1 3 1 2 1 3");
    EXPECT_EQ(window.Operations().back(), "stop target 81");
    g_stopRules.SetBreakpoints({101});
    EXPECT_TRUE(RunToRow(104));
    EXPECT_EQ(HeldAt(), "T 101 -2 0 1 1 1 3");
    ResumeRun();  // at speed 0 Step pauses at the next trace point again
    EXPECT_EQ(HeldAt(), "T 33 -2 0 1 1 1 3");
    ContinueRun();
    Ended();
}

TEST_F(StopTest, PauseStopsARunGoingByItselfAtItsNextTracePoint) {
    SetSleeper([this](int milliseconds) {
        if (sleeps.size() == 11) {
            EXPECT_TRUE(PauseRun());
        }
        sleeps.push_back(milliseconds);
    });
    Start(4);
    // Pressed while the twelfth sleeps: the thirteenth pauses.
    EXPECT_EQ(HeldAt(), "T 52 1 3 1 3 1 3");
    EXPECT_EQ(window.Operations().back(), "stop pause 52");
    EXPECT_FALSE(PauseRun());  // held already
    ResumeRun();
    EXPECT_EQ(Ended(), "T 104 -2 0 1 1 1 3");
}

TEST_F(StopTest, StepOverAndOutLandAtTheirDepths) {
    struct Case {
        const char* name;
        int steps;  // Steps from the first trace point to where it starts
        bool (*move)();
        const char* from;
        const char* to;
    } cases[] = {
        {"over at depth 0 is a step", 0, StepOver, "T 87 -2 0 0 0 0 0", "T 91 -2 0 0 0 0 0"},
        {"out at depth 0 is a step", 0, StepOut, "T 87 -2 0 0 0 0 0", "T 91 -2 0 0 0 0 0"},
        {"over the call that row 80 makes", 9, StepOver, "T 80 1 1 1 1 1 3", "T 81 1 2 1 1 1 3"},
        {"over to the next statement of the same call", 8, StepOver, "T 52 1 1 1 1 1 3", "T 80 1 1 1 1 1 3"},
        {"out to the caller", 10, StepOut, "T 52 1 2 1 2 1 3", "T 81 1 2 1 1 1 3"},
        {"out of the first call ends the search", 8, StepOut, "T 52 1 1 1 1 1 3", "T 101 -2 0 1 1 1 3"},
    };
    for (const Case& c : cases) {
        window.ClearRecords();
        Start(0);
        for (int i = 0; i < c.steps; ++i) {
            HeldAt();
            ResumeRun();
        }
        EXPECT_EQ(HeldAt(), c.from) << c.name;
        EXPECT_TRUE(c.move()) << c.name;
        EXPECT_EQ(HeldAt(), c.to) << c.name;
        ContinueRun();
        Ended();
        console.AppendInput("1 1 1 3\n");
    }
}

}  // namespace
