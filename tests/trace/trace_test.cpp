// What a trace point asks of the window: the highlight, the cells to
// refresh, the watch values, the repaint, Step and the speed.

#include "core_fixture.h"
#include "ui/maze_geometry.h"

namespace {

std::vector<std::string> Invalidations(const std::vector<std::string>& ops) {
    std::vector<std::string> rects;
    for (const std::string& op : ops)
        if (op.starts_with("invalidate ")) rects.push_back(op.substr(11));
    return rects;
}

TEST(CellRectTest, IntegerDivisionSharesEdgesAndFillsTheArea) {
    const Rect area{1, 1, 101, 51};  // 100 x 50 pixels
    struct Case {
        int rows, columns, z, s;
        Rect expected;
    } cases[] = {
        {2, 3, 0, 0, {1, 1, 34, 26}},
        {2, 3, 0, 1, {34, 1, 67, 26}},
        {2, 3, 1, 2, {67, 26, 101, 51}},
        {7, 7, 6, 6, {1 + 6 * 100 / 7, 1 + 6 * 50 / 7, 101, 51}},
        {3, 3, 3, 0, {1, 51, 34, 67}},  // a row below the maze rows lies below the area
    };
    for (const Case& c : cases) {
        const Rect r = CellRect(area, c.rows, c.columns, c.z, c.s);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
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
        window.SetFrame({10, 20, 112, 62});  // area 11,21 .. 111,61: 100 x 40
        LoadMaze("#####\n#   #\n# # #\n#####\n");  // 4 rows x 5 columns: cells of 20 x 10
    }
};

TEST_F(InvalidateTest, CellAndItsOpenNeighboursInTheOrderUpDownLeftRight) {
    struct Case {
        const char* name;
        int z, s;
        std::vector<std::string> rects;
    } cases[] = {
        {"open_cell_with_walls_above_and_below", 1, 2, {"51 31 71 41", "31 31 51 41", "71 31 91 41"}},
        {"cell_whose_neighbours_are_all_open", 2, 1,
         {"31 41 51 51", "31 31 51 41"}},
        {"corner_of_the_grid_skips_outside_neighbours", 0, 0, {"11 21 31 31"}},
        {"cell_outside_the_grid_refreshes_nothing", 150, 2, {}},
        {"whole_maze_area", -1, 0, {"11 21 111 61"}},
        {"no_picture_change", -2, 0, {}},
    };
    for (const Case& c : cases) {
        window.ClearRecords();
        InvalidateCells(c.z, c.s);
        const auto ops = window.Operations();
        EXPECT_EQ(Invalidations(ops), c.rects) << c.name;
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[ops.size() - 2], "data 0 0 0 0") << c.name;
        EXPECT_EQ(ops.back(), "repaint") << c.name;
    }
}

TEST_F(InvalidateTest, WithoutRowsOnlyTheWholeAreaIsRefreshed) {
    g_nRows = 0;
    InvalidateCells(1, 1);
    EXPECT_TRUE(Invalidations(window.Operations()).empty());
    InvalidateCells(kWholeMaze, 0);
    EXPECT_EQ(Invalidations(window.Operations()), std::vector<std::string>{"11 21 111 61"});
}

TEST_F(InvalidateTest, RowsOfOnlyNewlinesHaveNoColumnsToDivideBy) {
    LoadMaze("\n\n");
    ASSERT_EQ(g_nColumns, 0);
    InvalidateCells(0, 0);
    EXPECT_TRUE(Invalidations(window.Operations()).empty());
}

TEST_F(CoreTest, HighlightMovesWithTheOldRowClearedWhileStillNamed) {
    struct PinningWindow : RecordingWindow {
        std::vector<std::string> seen;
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
    EXPECT_EQ(window.Operations(), (std::vector<std::string>{
                                       "deselect 31", "select 52", "visible 52", "frame",
                                       "invalidate 34 34 67 67", "data 1 1 0 0", "repaint",
                                       "step on", "speed"}));
    EXPECT_TRUE(sleeps.empty());
}

}  // namespace
