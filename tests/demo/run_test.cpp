// Whole demonstration runs on the worker thread, console dialogue included.

#include <algorithm>

#include "core_fixture.h"

namespace {

// The typed answers are not echoed into the captured output, so both prompts stand on one line
// whatever the input was.
const std::string kPrompts = "\nStart (Zeile Spalte): Ziel (Zeile Spalte): \n";
// Rows and columns count from 0: the open cells are (1 1), (1 2) and (1 3).
const std::string kCorridor = "#####\n#   #\n#####\n";

class RunTest : public CoreTest {
protected:
    // One whole run at speed 10, as Start launches it.
    static void Run() {
        OnStart();
        // The run happens on the worker thread. Without the join, the tests would read output,
        // traces and globals while it is still going on.
        WorkerThread::JoinAll();
    }

    static std::string RunWithInput(std::string_view input) { return CaptureConsole(input, Run); }

    std::vector<std::string> Traces() const { return window.TraceLines(); }
};

TEST_F(RunTest, ReachableGoalPrintsTheMazeTwiceTheSecondTimeWithThePath) {
    folder.WriteMaze(kCorridor);
    const std::string output = RunWithInput("1 1\n1 3\n");
    EXPECT_EQ(output, kCorridor + kPrompts + "#####\n#>>+#\n#####\n");
    const std::vector<std::string> expected = {
        "T 87 -2 0 0 0 0 0", "T 91 -2 0 0 0 0 0", "T 6 -2 0 0 0 0 0",
        "T 31 -2 0 0 0 0 0", "T 92 -1 0 0 0 0 0", "T 33 -2 0 0 0 0 0",
        "T 50 -2 0 0 0 0 0", "S 95", "S 97", "T 100 -1 0 0 0 0 0",
        "T 52 1 1 1 1 1 3", "T 80 1 1 1 1 1 3", "T 52 1 2 1 2 1 3",
        "T 80 1 2 1 2 1 3", "T 52 1 3 1 3 1 3", "T 57 1 3 1 3 1 3",
        "T 81 1 3 1 2 1 3", "T 81 1 2 1 1 1 3", "T 101 -2 0 1 1 1 3",
        "T 33 -2 0 1 1 1 3", "T 50 -2 0 1 1 1 3", "T 104 -2 0 1 1 1 3",
    };
    EXPECT_EQ(Traces(), expected);
}

// The wall at column 3 parts the goal (1 4) from the start, so the search can reach only (1 1) and
// (1 2). Both end as '-', and the message takes the place of the second printout.
TEST_F(RunTest, UnreachableGoalSaysSoAndLeavesEveryReachableBlankADeadEnd) {
    folder.WriteMaze("######\n#  # #\n######\n");
    const std::string output = RunWithInput("1 1 1 4\n");
    EXPECT_EQ(output, "######\n#  # #\n######\n" + kPrompts + "Keine Loesung gefunden!\n");
    EXPECT_EQ(GridText(), "######\n#--# #\n######\n");
    const auto traces = Traces();
    // Guards the index below: with fewer than two traces, size() - 2 would wrap around.
    ASSERT_GE(traces.size(), 2u);
    EXPECT_EQ(traces[traces.size() - 2], "T 102 -2 0 1 1 1 4");
    EXPECT_EQ(traces.back(), "T 104 -2 0 1 1 1 4");
}

TEST_F(RunTest, EndsIdleWithNoHighlightNoMazeAndZeroWatchValues) {
    folder.WriteMaze(kCorridor);
    const std::string output = RunWithInput("1 1 1 3\n");
    EXPECT_EQ(g_pWorker, nullptr);
    EXPECT_TRUE(window.StartEnabled());
    EXPECT_FALSE(window.StepEnabled());
    EXPECT_EQ(g_nSelectedRow, -1);
    EXPECT_EQ(g_nRows, 0);
    // The return to idle erases the whole maze area and shows the zeroed values.
    const auto ops = window.Operations();
    // The iterator arithmetic below needs at least six operations; the assertion ends the test
    // before it could leave the vector.
    ASSERT_GE(ops.size(), 6u);
    const std::vector<std::string> finish(ops.end() - 6, ops.end());
    EXPECT_EQ(finish, (std::vector<std::string>{"step off", "deselect 104", "invalidate maze", "data 0 0 0 0",
                                                 "repaint", "start on"}));
}

TEST_F(RunTest, UnconvertibleStartKeepsItsCoordinatesAndDoesNotSpoilTheGoal) {
    folder.WriteMaze(kCorridor);
    // Must be set before the run, since the test shows that the reset leaves this column alone
    // while it sets the row to -1.
    start_s = 7;  // left by an earlier run
    const std::string output = RunWithInput("x 1\n1 3\n");
    // The start stays -1 from the reset, its column keeps the earlier value;
    // the rest of the bad line is dropped, so the goal still reads.
    EXPECT_EQ(start_z, -1);
    EXPECT_EQ(start_s, 7);
    EXPECT_EQ(ziel_z, 1);
    EXPECT_EQ(ziel_s, 3);
    EXPECT_TRUE(output.ends_with("Keine Loesung gefunden!\n"));
    const auto traces = Traces();
    // The search is still entered with the mixed pair, row -1 and column 7, while the goal 1 3 was
    // read correctly.
    EXPECT_NE(std::find(traces.begin(), traces.end(), "T 52 -1 7 -1 7 1 3"), traces.end());
}

// Whitespace of either kind separates the numbers. Start and goal are also swapped here, so the
// path runs left: '<' at (1 3) and (1 2), '+' at (1 1).
TEST_F(RunTest, StartAndGoalOnOneLine) {
    folder.WriteMaze(kCorridor);
    const std::string output = RunWithInput("1 3 1 1\n");
    EXPECT_EQ(output, kCorridor + kPrompts + "#####\n#+<<#\n#####\n");
}

TEST_F(RunTest, ConsoleCanBeReadAgainAfterEndOfInput) {
    folder.WriteMaze(kCorridor);
    std::string afterEnd;
    std::string afterMoreInput;
    {
        // Both runs share this one capture. The first meets the end of input at once; if that
        // state stayed on the stream, the second run could not read the line appended later.
        ConsoleCapture console("");
        Run();
        afterEnd = console.Output();
        console.AppendInput("1 1 1 3\n");
        Run();
        afterMoreInput = console.Output();
    }
    EXPECT_TRUE(afterEnd.ends_with("Keine Loesung gefunden!\n"));
    EXPECT_TRUE(afterMoreInput.ends_with("#####\n#>>+#\n#####\n"));
}

// The cells of an earlier, larger maze are no part of the next one: a search
// started there finds a cell walled in on four sides.
TEST_F(RunTest, EveryRunStartsFromAnEmptyGrid) {
    std::string open;
    // Builds 70 rows of 70 cells: walls in the first and last row and at both ends of the others,
    // blanks everywhere else. Cell (50 50) and its neighbours are therefore open in this maze.
    for (int z = 0; z < 70; ++z) open += "#" + std::string(68, z == 0 || z == 69 ? '#' : ' ') + "#\n";
    folder.WriteMaze(open);
    // Start and goal are the same cell, so the search ends at once and leaves the blanks around
    // (50 50) unmarked for the next run to stumble over.
    RunWithInput("1 1 1 1\n");
    folder.WriteMaze(kCorridor);
    // Drops the traces of the first run, so that the find below meets the search of the second
    // one.
    window.ClearRecords();
    // The start lies far outside the corridor's 3 rows and 5 columns, where only leftovers of the
    // first maze could offer a way.
    const std::string output = RunWithInput("50 50 60 60\n");
    EXPECT_TRUE(output.ends_with("Keine Loesung gefunden!\n")) << output;
    const std::vector<std::string> traces = Traces();
    const auto search = std::find(traces.begin(), traces.end(), "T 100 -1 0 0 0 0 0");
    ASSERT_NE(search, traces.end());
    EXPECT_EQ(std::vector<std::string>(search + 1, traces.end()),
              (std::vector<std::string>{"T 52 50 50 50 50 60 60", "T 83 50 50 50 50 60 60",
                                        "T 102 -2 0 50 50 60 60", "T 104 -2 0 50 50 60 60"}));
    // The cell held a blank in the first maze; 0 shows that it was cleared and not merely left out
    // of the row count.
    EXPECT_EQ(labyrinth[50][51], 0);
}

// No maze is written, so reading fails before the prompts appear. The empty grid prints nothing,
// which is why the prompts follow the error message directly.
TEST_F(RunTest, MissingMazeFileIsReportedAndTheRunStillEnds) {
    const std::string output = RunWithInput("1 1 1 3\n");
    EXPECT_EQ(output,
              "laby.txt: No such file or directory\n" + kPrompts + "Keine Loesung gefunden!\n");
    EXPECT_TRUE(window.StartEnabled());
}

TEST_F(RunTest, DeepestRecursionCompletes) {
    folder.WriteMaze(WindingCorridor());
    const std::string output = RunWithInput("1 1 97 96\n");
    EXPECT_EQ(output.find("Keine Loesung"), std::string::npos);
    // Every open cell lies on the path: the second printout has no blank left.
    const std::string solved = output.substr(output.find(kPrompts) + kPrompts.size());
    EXPECT_EQ(std::count(solved.begin(), solved.end(), ' '), 0);
    EXPECT_EQ(std::count(solved.begin(), solved.end(), '+'), 1);
}

}  // namespace

namespace {

// Joins the operations from index from onwards, with a separator only between them: "a" and "b"
// give "a, b", and an empty range gives an empty string.
std::string Joined(const std::vector<std::string>& operations, std::size_t from = 0) {
    std::string joined;
    for (std::size_t i = from; i < operations.size(); ++i) joined += (joined.empty() ? "" : ", ") + operations[i];
    return joined;
}

// Groups the operations into the calls the window is asked to run them in.
struct TripRecordingWindow : RecordingWindow {
    std::vector<std::string> trips;  // each trip's operations, comma-separated
    // How many RunOperations calls are open; only the outermost one makes a trip.
    int depth = 0;

    void RunOperations(const std::function<void()>& operations) override {
        // A nested call runs its operations inside the trip already open. Recording it as well
        // would list the same operations twice.
        if (depth++ > 0) {
            operations();
            --depth;
            return;
        }
        // Marks where this trip begins in the window's full record; everything added after it
        // belongs to the trip.
        const std::size_t before = Operations().size();
        operations();
        --depth;
        trips.push_back(Joined(Operations(), before));
    }
};

// One trip per trace point, per prompt highlight and for the return to idle,
// each with the operations in their order; only Start's own happen outside.
TEST_F(RunTest, EveryOperationOfARunIsInTheTripOfItsTracePoint) {
    TripRecordingWindow trips;
    // The run reports to this window instead of the fixture's. It has to outlive the worker, which
    // RunWithInput joins before it returns.
    g_pDlg = &trips;
    folder.WriteMaze(kCorridor);
    RunWithInput("1 1\n1 3\n");
    const std::vector<std::string> expected = {
        "select 87, visible 87, invalidate nothing, data 0 0 0 0, repaint, step on, speed",
        "deselect 87, select 91, visible 91, invalidate nothing, data 0 0 0 0, repaint, step on, speed",
        "deselect 91, select 6, visible 6, invalidate nothing, data 0 0 0 0, repaint, step on, speed",
        "deselect 6, select 31, visible 31, invalidate nothing, data 0 0 0 0, repaint, step on, speed",
        "deselect 31, select 92, visible 92, invalidate maze, data 0 0 0 0, repaint, step on, speed",
        "deselect 92, select 33, visible 33, invalidate nothing, data 0 0 0 0, repaint, step on, speed",
        "deselect 33, select 50, visible 50, invalidate nothing, data 0 0 0 0, repaint, step on, speed",
        "deselect 50, select 95, visible 95",
        "deselect 95, select 97, visible 97",
        "deselect 97, select 100, visible 100, invalidate maze, data 0 0 0 0, repaint, step on, speed",
        "deselect 100, select 52, visible 52, invalidate (1 1) (1 2), data 1 1 1 3, repaint, step on, speed",
        "deselect 52, select 80, visible 80, invalidate (1 1) (1 2), data 1 1 1 3, repaint, step on, speed",
        "deselect 80, select 52, visible 52, invalidate (1 2) (1 1) (1 3), data 1 2 1 3, repaint, step on, speed",
        "deselect 52, select 80, visible 80, invalidate (1 2) (1 1) (1 3), data 1 2 1 3, repaint, step on, speed",
        "deselect 80, select 52, visible 52, invalidate (1 3) (1 2), data 1 3 1 3, repaint, step on, speed",
        "deselect 52, select 57, visible 57, invalidate (1 3) (1 2), data 1 3 1 3, repaint, step on, speed",
        "deselect 57, select 81, visible 81, invalidate (1 3) (1 2), data 1 2 1 3, repaint, step on, speed",
        "deselect 81, select 81, visible 81, invalidate (1 2) (1 1) (1 3), data 1 1 1 3, repaint, step on, speed",
        "deselect 81, select 101, visible 101, invalidate nothing, data 1 1 1 3, repaint, step on, speed",
        "deselect 101, select 33, visible 33, invalidate nothing, data 1 1 1 3, repaint, step on, speed",
        "deselect 33, select 50, visible 50, invalidate nothing, data 1 1 1 3, repaint, step on, speed",
        "deselect 50, select 104, visible 104, invalidate nothing, data 1 1 1 3, repaint, step on, speed",
        "step off, deselect 104, invalidate maze, data 0 0 0 0, repaint, start on",
    };
    EXPECT_EQ(trips.trips, expected);
    // Comparing the full record with the joined trips shows that nothing ran between them: the two
    // operations of Start come first, and all others belong to a trip.
    EXPECT_EQ(Joined(trips.Operations()), "start off, step on, " + Joined(trips.trips));
}

}  // namespace
