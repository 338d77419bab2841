// Generated mazes, checked by what makes each kind what it is.

#include <gtest/gtest.h>

#include <queue>
#include <vector>

#include "maze/maze_generators.h"
#include "maze/random_numbers.h"

namespace {

// The maze seen as a graph, with open cells as nodes and joins as edges. It is connected when
// reached equals openCells, and a tree when joins is also openCells - 1.
struct Shape {
    int openCells = 0;
    int joins = 0;        // pairs of open cells side by side
    int reached = 0;      // open cells reached from the first one
    int maxNeighbours = 0;
    int ends = 0;         // open cells with one open neighbour
};

Shape ShapeOf(const Maze& maze) {
    Shape shape;
    std::vector<bool> seen(std::size_t(maze.Rows() * maze.Columns()));
    std::queue<std::pair<int, int>> queue;
    for (int z = 0; z < maze.Rows(); ++z)
        for (int s = 0; s < maze.Columns(); ++s) {
            if (!maze.IsOpen(z, s)) continue;
            ++shape.openCells;
            // At the border this asks about places outside the grid, such as row -1, so IsOpen
            // must answer false there.
            const int neighbours = maze.IsOpen(z - 1, s) + maze.IsOpen(z + 1, s) + maze.IsOpen(z, s - 1) +
                                   maze.IsOpen(z, s + 1);
            // Looks only down and right, so each pair counts once: a 2x2 block of open cells gives
            // 2 + 1 + 1 + 0 = 4 joins.
            shape.joins += maze.IsOpen(z + 1, s) + maze.IsOpen(z, s + 1);
            shape.maxNeighbours = std::max(shape.maxNeighbours, neighbours);
            shape.ends += neighbours == 1;
            // Only the first open cell is queued here; the search below has to find the others
            // from it.
            if (queue.empty() && shape.openCells == 1) queue.push({z, s}), seen[z * maze.Columns() + s] = true;
        }
    while (!queue.empty()) {
        const auto [z, s] = queue.front();
        queue.pop();
        ++shape.reached;
        for (const auto& [dz, ds] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nz = z + dz, ns = s + ds;
            if (!maze.IsOpen(nz, ns) || seen[nz * maze.Columns() + ns]) continue;
            // Marked when queued, not when taken out: a cell beside two queued ones would
            // otherwise be queued and counted twice.
            seen[nz * maze.Columns() + ns] = true;
            queue.push({nz, ns});
        }
    }
    return shape;
}

bool WalledAllRound(const Maze& maze) {
    for (int z = 0; z < maze.Rows(); ++z)
        for (int s = 0; s < maze.Columns(); ++s) {
            const bool border = z == 0 || s == 0 || z == maze.Rows() - 1 || s == maze.Columns() - 1;
            const char c = maze.At(z, s);
            // Inside the border both characters are allowed, but a third kind fails anywhere.
            if ((border && c != Maze::kWall) || (c != Maze::kWall && c != Maze::kOpen)) return false;
        }
    return true;
}

struct GeneratorCase {
    const char* name;
    MazeRecipe recipe;
    // The size expected, which can be smaller than the recipe's: even numbers go down to the next
    // odd one, so 32x20 becomes 31x19.
    int rows;
    int columns;
};

const GeneratorCase kCases[] = {
    {"perfect_smallest", {MazeKind::Perfect, 5, 5, 1, 0}, 5, 5},
    {"perfect_even_sizes_made_odd", {MazeKind::Perfect, 32, 20, 7, 0}, 31, 19},
    {"perfect_largest", {MazeKind::Perfect, 99, 97, 2147483647, 0}, 99, 97},
    {"loops_default_share", {MazeKind::Loops, 31, 31, 3, 10}, 31, 31},
    {"loops_all_walls", {MazeKind::Loops, 21, 41, 3, 100}, 21, 41},
    {"open_field", {MazeKind::Open, 8, 99, 0, 0}, 7, 99},
    {"corridor_square", {MazeKind::Corridor, 99, 99, 0, 0}, 99, 99},
    {"corridor_few_rows", {MazeKind::Corridor, 7, 15, 0, 0}, 7, 15},
};

// The plain tests below can share this name, because the parameterised ones run as
// Kinds/GeneratorTest.
class GeneratorTest : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorTest, MakesItsKindWithWallsAllRoundTheSameForTheSameSeed) {
    const GeneratorCase& c = GetParam();
    ASSERT_TRUE(IsValidRecipe(c.recipe));
    const Maze maze = GenerateMaze(c.recipe);
    EXPECT_EQ(maze.Rows(), c.rows);
    EXPECT_EQ(maze.Columns(), c.columns);
    EXPECT_TRUE(WalledAllRound(maze));
    // A second call must give the same text, so no state may carry over from one maze to the next.
    EXPECT_EQ(GenerateMaze(c.recipe).Text(), maze.Text());
    const Shape shape = ShapeOf(maze);
    EXPECT_EQ(shape.reached, shape.openCells) << "not connected";
    const int interior = (c.rows - 2) * (c.columns - 2);
    switch (c.recipe.kind) {
    case MazeKind::Perfect:
        // A tree joins n cells with n - 1 joins: no way leads round.
        EXPECT_EQ(shape.joins, shape.openCells - 1);
        // Every cell at odd row and column is open.
        EXPECT_GE(shape.openCells, (c.rows / 2) * (c.columns / 2));
        break;
    case MazeKind::Loops:
        // A connected maze with more than n - 1 joins has at least one way round.
        EXPECT_GT(shape.joins, shape.openCells - 1);
        // All walls between two cells out: only the posts at even row and column stay.
        if (c.recipe.loopsPercent == 100) {
            // For 21x41 the interior has 19 * 39 = 741 cells and 9 * 19 = 171 posts, which leaves
            // 570 open.
            EXPECT_EQ(shape.openCells, interior - ((c.rows - 3) / 2) * ((c.columns - 3) / 2));
        }
        break;
    case MazeKind::Open: EXPECT_EQ(shape.openCells, interior); break;
    case MazeKind::Corridor:
        // Together these allow only a single unbranched path with two ends. The last check makes
        // it wind through the field: 7x15 has 65 interior cells, so more than 32 must be open.
        EXPECT_LE(shape.maxNeighbours, 2);
        EXPECT_EQ(shape.ends, 2);
        EXPECT_EQ(shape.joins, shape.openCells - 1);
        EXPECT_GT(shape.openCells, interior / 2);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeneratorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratorTest, OtherSeedsOtherMazesAndLoopsOnTopOfTheSameMaze) {
    const MazeRecipe perfect{MazeKind::Perfect, 31, 31, 5, 0};
    MazeRecipe other = perfect;
    other.seed = 6;
    EXPECT_NE(GenerateMaze(perfect).Text(), GenerateMaze(other).Text());
    MazeRecipe none = perfect;
    none.kind = MazeKind::Loops;
    // With 0 percent loops the kind must not matter, so both kinds have to draw the same random
    // numbers for the maze underneath.
    EXPECT_EQ(GenerateMaze(none).Text(), GenerateMaze(perfect).Text());
}

// The bytes promised on every machine: a change of the generator or of its
// numbers shows here first.
TEST(GeneratorTest, SeedOneGivesTheSameSmallMazeEverywhere) {
    // The picture can be checked by hand: 3 x 4 cells at odd places and 11 openings between them
    // make 23 open cells.
    EXPECT_EQ(GenerateMaze({MazeKind::Perfect, 7, 9, 1, 0}).Text(),
              "#########\n"
              "#     # #\n"
              "##### # #\n"
              "#   #   #\n"
              "# ##### #\n"
              "#       #\n"
              "#########\n");
}

TEST(RandomNumbersTest, FollowSplitMix64AndStayBelowTheirBound) {
    // The first outputs of SplitMix64 from seed 0, as its authors publish them.
    RandomNumbers numbers(0);
    EXPECT_EQ(numbers.Next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(numbers.Next(), 0x6e789e6aa1b965f4ULL);
    std::vector<int> counts(3);
    // at() throws for a number outside 0 to 2, so a broken bound fails the test. About 1000 hits
    // each are expected, and the fixed seed makes the counts the same on every run.
    for (int i = 0; i < 3000; ++i) ++counts.at(numbers.Below(3));
    for (int count : counts) EXPECT_GT(count, 900);
}

TEST(GeneratorTest, RecipesOutOfRangeAreRefusedAndKindsNamed) {
    const MazeRecipe good{MazeKind::Open, 5, 99, 0, 0};
    EXPECT_TRUE(IsValidRecipe(good));
    // Each recipe breaks just one limit. The u keeps the sum unsigned, so going past the largest
    // seed cannot overflow an int.
    for (MazeRecipe bad : {MazeRecipe{MazeKind::Open, 4, 9, 0, 0}, MazeRecipe{MazeKind::Open, 9, 100, 0, 0},
                           MazeRecipe{MazeKind::Loops, 9, 9, 0, 101}, MazeRecipe{MazeKind::Loops, 9, 9, 0, -1},
                           MazeRecipe{MazeKind::Loops, 9, 9, kMaxSeed + 1u, 5}})
        EXPECT_FALSE(IsValidRecipe(bad));
    EXPECT_EQ(MazeKindNamed("corridor"), MazeKind::Corridor);
    EXPECT_EQ(MazeKindNamed("loops"), MazeKind::Loops);
    // Names are matched with their case, and an unknown one gives nothing instead of a default
    // kind.
    EXPECT_EQ(MazeKindNamed("Perfect"), std::nullopt);
}

}  // namespace
