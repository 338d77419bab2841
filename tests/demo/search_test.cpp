// The traced search: every trace point with its listing row, maze position
// and watch values, and the marks it leaves, for small mazes worked out by
// hand from the listing.

#include "core_fixture.h"
#include "demo/search.h"

namespace {

struct SearchCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // just letters, digits and underscores.
    const char* name;
    std::string maze;
    // Row first, then column, both counted from 0 and passed to weg() unchecked, so a case may
    // name a wall or a place off the grid.
    int start[2];
    int goal[2];
    int result;
    // Row 52 is the entry to a cell, 57 the goal, 83 giving up. Rows 62, 68, 74 and 80 precede a
    // step up, down, left and right, and appear just for an open neighbour. Back from the step,
    // the next row means success and the one after it failure. There z and s still show the cell
    // left, while m_nStartZ and m_nStartS are the caller's again: "T 63 1 4 2 4 1 4" is (2,4)
    // hearing from (1,4).
    std::vector<std::string> traces;  // T row z s m_nStartZ m_nStartS m_nZielZ m_nZielS
    // The grid after the search: arrows along the way found, '+' on the goal, '-' on each cell
    // given up.
    std::string grid;
};

// The expected rows fix the order up, down, left, right. In dead_end_up_then_goal_left, (2,2) goes
// up to (1,2), which fails and keeps '-'; down is a wall, so left follows and its '<' replaces the
// earlier mark. The last case has start equal to goal and still expects 0: the range check must
// come before the goal comparison.
const SearchCase kSearchCases[] = {
    {"start_is_goal",
     "###\n# #\n###\n",
     {1, 1},
     {1, 1},
     1,
     {"T 52 1 1 1 1 1 1", "T 57 1 1 1 1 1 1"},
     "###\n#+#\n###\n"},
    {"enclosed_start",
     "#####\n# # #\n#####\n",
     {1, 1},
     {1, 3},
     0,
     {"T 52 1 1 1 1 1 3", "T 83 1 1 1 1 1 3"},
     "#####\n#-# #\n#####\n"},
    {"two_routes_take_down_before_right",
     "######\n#    #\n# ## #\n#    #\n######\n",
     {1, 1},
     {1, 4},
     1,
     {"T 52 1 1 1 1 1 4", "T 68 1 1 1 1 1 4",
      "T 52 2 1 2 1 1 4", "T 68 2 1 2 1 1 4",
      "T 52 3 1 3 1 1 4", "T 80 3 1 3 1 1 4",
      "T 52 3 2 3 2 1 4", "T 80 3 2 3 2 1 4",
      "T 52 3 3 3 3 1 4", "T 80 3 3 3 3 1 4",
      "T 52 3 4 3 4 1 4", "T 62 3 4 3 4 1 4",
      "T 52 2 4 2 4 1 4", "T 62 2 4 2 4 1 4",
      "T 52 1 4 1 4 1 4", "T 57 1 4 1 4 1 4",
      "T 63 1 4 2 4 1 4", "T 63 2 4 3 4 1 4",
      "T 81 3 4 3 3 1 4", "T 81 3 3 3 2 1 4",
      "T 81 3 2 3 1 1 4", "T 69 3 1 2 1 1 4",
      "T 69 2 1 1 1 1 4"},
     "######\n#v  +#\n#v##^#\n#>>>^#\n######\n"},
    {"dead_end_up_then_goal_left",
     "#####\n## ##\n#   #\n#####\n",
     {2, 2},
     {2, 1},
     1,
     {"T 52 2 2 2 2 2 1", "T 62 2 2 2 2 2 1",
      "T 52 1 2 1 2 2 1", "T 83 1 2 1 2 2 1",
      "T 64 1 2 2 2 2 1", "T 74 2 2 2 2 2 1",
      "T 52 2 1 2 1 2 1", "T 57 2 1 2 1 2 1",
      "T 75 2 1 2 2 2 1"},
     "#####\n##-##\n#+< #\n#####\n"},
    {"goal_on_a_wall_exhausts_every_reachable_blank",
     "#####\n## ##\n#   #\n#####\n",
     {2, 2},
     {0, 0},
     0,
     {"T 52 2 2 2 2 0 0", "T 62 2 2 2 2 0 0",
      "T 52 1 2 1 2 0 0", "T 83 1 2 1 2 0 0",
      "T 64 1 2 2 2 0 0", "T 74 2 2 2 2 0 0",
      "T 52 2 1 2 1 0 0", "T 83 2 1 2 1 0 0",
      "T 76 2 1 2 2 0 0", "T 80 2 2 2 2 0 0",
      "T 52 2 3 2 3 0 0", "T 83 2 3 2 3 0 0",
      "T 82 2 3 2 2 0 0", "T 83 2 2 2 2 0 0"},
     "#####\n##-##\n#---#\n#####\n"},
    {"start_outside_the_grid_writes_nothing",
     "###\n# #\n###\n",
     {-1, 5},
     {1, 1},
     0,
     {"T 52 -1 5 -1 5 1 1"},
     "###\n# #\n###\n"},
    {"start_far_outside_the_grid",
     "###\n# #\n###\n",
     {2000000000, -2000000000},
     {2000000000, -2000000000},
     0,
     {"T 52 2000000000 -2000000000 2000000000 -2000000000 2000000000 -2000000000"},
     "###\n# #\n###\n"},
};

class SearchTest : public CoreTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, TracesEveryStepAndLeavesItsMarks) {
    const SearchCase& c = GetParam();
    LoadMaze(c.maze);
    // The search writes its marks into the loaded grid, so GridText() has to be read after this
    // call.
    EXPECT_EQ(weg(c.start[0], c.start[1], c.goal[0], c.goal[1]), c.result);
    EXPECT_EQ(window.TraceLines(), c.traces);
    EXPECT_EQ(GridText(), c.grid);
}

INSTANTIATE_TEST_SUITE_P(Mazes, SearchTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, SearchTreatsNeighboursOutsideTheGridAsClosed) {
    // Blanks everywhere, as an earlier read may leave them: only the grid's
    // own cells may be read from the far corner.
    FillGrid('#');
    // The one blank cell, in the array's last row and column: a look down or right without a
    // bounds check would read past the row or the array.
    labyrinth[kGridRows - 1][kGridColumns - 1] = ' ';
    g_nRows = kGridRows;
    g_nColumns = kGridColumns;
    EXPECT_EQ(weg(kGridRows - 1, kGridColumns - 1, 0, 0), 0);
    EXPECT_EQ(labyrinth[kGridRows - 1][kGridColumns - 1], '-');
    // Entry and giving up, rows 52 and 83; a third line would mean that a step to some neighbour
    // was tried.
    EXPECT_EQ(window.TraceLines().size(), 2u);
}

TEST_F(CoreTest, SearchMarksTheStartCellEvenWhenItIsAWall) {
    LoadMaze("####\n#  #\n####\n");
    // Walls bar steps into a neighbour, not the start itself: (0,1) is a '#' yet becomes 'v', then
    // (1,1) leads right to the goal at (1,2).
    EXPECT_EQ(weg(0, 1, 1, 2), 1);
    EXPECT_EQ(GridText(), "#v##\n#>+#\n####\n");
}

}  // namespace
