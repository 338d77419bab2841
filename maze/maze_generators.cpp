/*
 * Builds the maze a recipe describes. GenerateMaze makes both sizes odd, seeds one random stream
 * and hands them to the builder for the kind; perfect and loops mazes draw from the stream, the
 * other two do not. A loops maze is carved as a perfect one first, and the wall removal goes on
 * with the stream where the carving stopped, so a change in the number or order of draws changes
 * what a seed gives. GenerateMaze does not check the recipe; IsValidRecipe holds the ranges.
 */
#include "maze/maze_generators.h"

#include <utility>
#include <vector>

#include "maze/random_numbers.h"

namespace {

struct Place {
    int z;
    int s;
};

// Steps of two from (1, 1) keep the walk on odd rows and columns. The order counts: the random
// number picks by position among the steps still possible.
constexpr Place kSteps[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};

// Carved from the cell at (1, 1) by a depth-first walk that takes a random
// unvisited neighbour two cells away, opening the wall between.
Maze PerfectMaze(int rows, int columns, RandomNumbers& random) {
    Maze maze(rows, columns);
    std::vector<Place> path{{1, 1}};
    maze.Set(1, 1, Maze::kOpen);
    while (!path.empty()) {
        const Place here = path.back();
        Place next[4];
        int count = 0;
        for (const Place& step : kSteps) {
            const Place there{here.z + step.z, here.s + step.s};
            if (there.z > 0 && there.z < rows - 1 && there.s > 0 && there.s < columns - 1 &&
                maze.At(there.z, there.s) == Maze::kWall)
                next[count++] = there;
        }
        if (count == 0) {
            path.pop_back();
            continue;
        }
        const Place there = next[random.Below(std::uint64_t(count))];
        // The midpoint is the wall between: (1, 1) to (1, 3) opens (1, 2).
        maze.Set((here.z + there.z) / 2, (here.s + there.s) / 2, Maze::kOpen);
        maze.Set(there.z, there.s, Maze::kOpen);
        path.push_back(there);
    }
    return maze;
}

// The walls that stand between two open cells of a carved maze, in reading order.
std::vector<Place> InnerWalls(const Maze& maze) {
    std::vector<Place> walls;
    for (int z = 1; z < maze.Rows() - 1; ++z)
        for (int s = 1; s < maze.Columns() - 1; ++s) {
            // Equal parity is a cell, or a pillar such as (2, 2), which joins no two cells.
            if (maze.At(z, s) != Maze::kWall || (z % 2) == (s % 2)) continue;
            walls.push_back({z, s});
        }
    return walls;
}

// A share of the inner walls, chosen by a partial shuffle, taken out.
Maze WithLoops(Maze maze, int percent, RandomNumbers& random) {
    std::vector<Place> walls = InnerWalls(maze);
    // Rounded to the nearest: 196 walls at 10 percent give 2010 / 100 = 20, and 100 percent gives
    // all 196.
    const std::size_t removed = (walls.size() * std::size_t(percent) + 50) / 100;
    for (std::size_t i = 0; i < removed; ++i) {
        // Drawing from slot i on never picks a wall twice, and the bound stays above 0 as Below
        // needs.
        std::swap(walls[i], walls[i + random.Below(walls.size() - i)]);
        maze.Set(walls[i].z, walls[i].s, Maze::kOpen);
    }
    return maze;
}

Maze OpenField(int rows, int columns) {
    Maze maze(rows, columns, Maze::kOpen);
    for (int z = 0; z < rows; ++z) maze.Set(z, 0, Maze::kWall), maze.Set(z, columns - 1, Maze::kWall);
    for (int s = 0; s < columns; ++s) maze.Set(0, s, Maze::kWall), maze.Set(rows - 1, s, Maze::kWall);
    return maze;
}

// Every other row open from wall to wall, joined at alternate ends.
Maze Corridor(int rows, int columns) {
    Maze maze(rows, columns);
    for (int z = 1; z < rows - 1; z += 2) {
        for (int s = 1; s < columns - 1; ++s) maze.Set(z, s, Maze::kOpen);
        // With 7 rows, row 1 joins row 3 at the right end and row 3 joins row 5 at the left; row 5
        // is the last and opens nothing.
        if (z + 2 < rows - 1) maze.Set(z + 1, (z / 2) % 2 == 0 ? columns - 2 : 1, Maze::kOpen);
    }
    return maze;
}

}  // namespace

// The loops share is checked for every kind, even those that ignore it.
bool IsValidRecipe(const MazeRecipe& recipe) {
    const auto inRange = [](int n, int low, int high) { return n >= low && n <= high; };
    return inRange(recipe.rows, kMinGeneratedSize, Maze::kMaxSize) &&
           inRange(recipe.columns, kMinGeneratedSize, Maze::kMaxSize) && recipe.seed <= kMaxSeed &&
           inRange(recipe.loopsPercent, 0, 100);
}

Maze GenerateMaze(const MazeRecipe& recipe) {
    const int rows = GeneratedSize(recipe.rows);
    const int columns = GeneratedSize(recipe.columns);
    RandomNumbers random(recipe.seed);
    switch (recipe.kind) {
    case MazeKind::Perfect: return PerfectMaze(rows, columns, random);
    case MazeKind::Loops: return WithLoops(PerfectMaze(rows, columns, random), recipe.loopsPercent, random);
    case MazeKind::Open: return OpenField(rows, columns);
    case MazeKind::Corridor: return Corridor(rows, columns);
    }
    return Maze();
}

std::optional<MazeKind> MazeKindNamed(std::string_view name) {
    constexpr std::pair<std::string_view, MazeKind> kNames[] = {
        {"perfect", MazeKind::Perfect}, {"loops", MazeKind::Loops}, {"open", MazeKind::Open},
        {"corridor", MazeKind::Corridor}};
    for (const auto& [named, kind] : kNames)
        if (name == named) return kind;
    return std::nullopt;
}
