#pragma once
// New mazes made from a kind, a size and a seed: the same maze, byte for
// byte, wherever they are made.

#include <cstdint>
#include <optional>
#include <string_view>

#include "maze/maze.h"

enum class MazeKind {
    Perfect,   // one way between every two open cells
    Loops,     // a perfect maze with a share of its inner walls taken out
    Open,      // the border walls only
    Corridor,  // one corridor winding through the whole area
};

struct MazeRecipe {
    MazeKind kind = MazeKind::Perfect;
    int rows = 31;
    int columns = 31;
    std::uint32_t seed = 1;
    int loopsPercent = 10;  // Loops only
};

inline constexpr int kMinGeneratedSize = 5;
inline constexpr std::uint32_t kMaxSeed = 2147483647;

// The size a maze of n rows or columns is made with: odd, so that the walls
// between the cells of a perfect maze fall on every other row and column.
constexpr int GeneratedSize(int n) { return n % 2 == 0 ? n - 1 : n; }

// Sizes kMinGeneratedSize to Maze::kMaxSize, loops 0 to 100 percent.
bool IsValidRecipe(const MazeRecipe& recipe);

Maze GenerateMaze(const MazeRecipe& recipe);

// The kind's name on the command line: perfect, loops, open, corridor.
std::optional<MazeKind> MazeKindNamed(std::string_view name);
