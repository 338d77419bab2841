#pragma once
// The rules by which a maze file becomes a maze: the grid that the
// demonstrated program's reader makes of the same bytes, cut to
// Maze::kMaxSize rows and columns.

#include <string>
#include <string_view>

#include "maze/maze.h"

// The most bytes the reader takes from a maze file; past them the file is cut.
constexpr std::size_t kMazeReadLimit = 20 * 100 * 100;

struct MazeReading {
    Maze maze;
    // Empty, or the reader's word on the file: cut, or why it was refused.
    std::string message;
    bool refused = false;
};

inline constexpr char kMazeCutMessage[] = "Labyrinth zu gross, abgeschnitten";

// The file's bytes as the reader sees them. Short lines are filled out with
// walls; a last line without a newline counts as a row.
MazeReading ReadMaze(std::string_view bytes);

// The file as the reader takes it; anything but a regular file is refused.
// With bytes, what was read of it (nothing when refused), to tell later
// whether it changed.
MazeReading ReadMazeFile(const std::string& path, std::string* bytes = nullptr);
