// What a trace point asks of the window: the highlight, the cells to
// refresh, the watch values, the repaint, Step and the speed.

#include "core_fixture.h"

namespace {

// The cells a trace point refreshes, as its one invalidate record lists them.
std::string Invalidation(const std::vector<std::string>& ops) {
    // The prefix is eleven characters long, so substr(11) keeps only the cells. Only the first
    // such record counts, and "(none)" tells a missing record from a recorded "nothing".
    for (const std::string& op : ops)
        if (op.starts_with("invalidate ")) return op.substr(11);
    return "(none)";
}

class InvalidateTest : public CoreTest {
protected:
    // A trace point's refresh of maze position z, s, as its operations run it.
    void InvalidateCells(int z, int s) {
        const TracePoint point = MakeTracePoint(0, z, s);
        window.InvalidateCells(point);
        window.UpdateData();
        window.UpdateWindow();
    }

    void SetUp() override {
        CoreTest::SetUp();
        LoadMaze("#####\n#   #\n# # #\n#####\n");  // 4 rows x 5 columns
    }
};

// With this maze, (1,2) has walls at (0,2) and (2,2) and open cells at (1,1) and (1,3), so the
// cell itself comes first, then left and right. At (0,0) the cell is a wall and is still
// refreshed, while the positions above and to the left lie outside the grid.
TEST_F(InvalidateTest, CellAndItsOpenNeighboursInTheOrderUpDownLeftRight) {
    struct Case {
        const char* name;
        int z, s;
        std::string cells;
    } cases[] = {
        {"open_cell_with_walls_above_and_below", 1, 2, "(1 2) (1 1) (1 3)"},
        {"cell_whose_neighbours_are_all_open", 2, 1, "(2 1) (1 1)"},
        {"corner_of_the_grid_skips_outside_neighbours", 0, 0, "(0 0)"},
        {"cell_outside_the_grid_refreshes_nothing", 150, 2, "nothing"},
        {"whole_maze_area", -1, 0, "maze"},
        {"no_picture_change", -2, 0, "nothing"},
    };
    for (const Case& c : cases) {
        window.ClearRecords();
        InvalidateCells(c.z, c.s);
        const auto ops = window.Operations();
        EXPECT_EQ(Invalidation(ops), c.cells) << c.name;
        // The index below is unsigned, so with fewer than two records the subtraction would wrap;
        // the assertion ends the test before that.
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[ops.size() - 2], "data 0 0 0 0") << c.name;
        EXPECT_EQ(ops.back(), "repaint") << c.name;
    }
}

TEST_F(InvalidateTest, WithoutRowsOnlyTheWholeAreaIsRefreshed) {
    // Only the row count changes, so (1,1), an open cell of the loaded maze, has to be turned down
    // by the count alone.
    g_nRows = 0;
    InvalidateCells(1, 1);
    EXPECT_EQ(Invalidation(window.Operations()), "nothing");
    window.ClearRecords();
    InvalidateCells(kWholeMaze, 0);
    EXPECT_EQ(Invalidation(window.Operations()), "maze");
}

TEST_F(InvalidateTest, RowsOfOnlyNewlinesHaveNoColumnsToDivideBy) {
    LoadMaze("\n\n");
    // Without this, a maze that did have columns could reach the check below and test a different
    // case.
    ASSERT_EQ(g_nColumns, 0);
    InvalidateCells(0, 0);
    EXPECT_EQ(Invalidation(window.Operations()), "nothing");
}

TEST_F(CoreTest, HighlightMovesWithTheOldRowClearedWhileStillNamed) {
    struct PinningWindow : RecordingWindow {
        std::vector<std::string> seen;
        // Reads the global during the call itself, which shows whether the row number changes
        // before or after each window call.
        void SetItemSelected(int item, bool selected) override {
            seen.push_back((selected ? "select " : "clear ") + std::to_string(item) +
                           " while selected row is " + std::to_string(g_nSelectedRow));
        }
    } pinning;
    g_pDlg = &pinning;
    SelectSourceRow(87);
    SelectSourceRow(91);
    EXPECT_EQ(pinning.seen, (std::vector<std::string>{
                                "select 87 while selected row is 87",
                                "clear 87 while selected row is 87",
                                "select 91 while selected row is 91",
                            }));
}

TEST_F(CoreTest, TracePointShowsTheStepThenEnablesStepAndReadsTheSpeed) {
    LoadMaze("###\n# #\n###\n");
    window.m_nStartZ = 1;
    window.m_nStartS = 1;
    Trace(52, 1, 1);
    // The whole list is compared, so an extra or reordered operation fails. The cell (1,1) is
    // walled in on four sides and is refreshed alone; the start set above gives the first two data
    // values, and the goal stays 0 0.
    EXPECT_EQ(window.Operations(), (std::vector<std::string>{
                                       "deselect 31", "select 52", "visible 52",
                                       "invalidate (1 1)", "data 1 1 0 0", "repaint",
                                       "step on", "speed"}));
    EXPECT_TRUE(sleeps.empty());
}

}  // namespace
