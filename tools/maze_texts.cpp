/*
 * Builds maze files as text, a line per row with '#' for a wall and a blank for an open cell.
 */
#include "maze_texts.h"

#include "maze/maze_generators.h"

std::string WindingCorridor() {
    constexpr int kRows = 99;
    constexpr int kColumns = 98;
    std::string maze;
    for (int z = 0; z < kRows; ++z) {
        std::string row(kColumns, '#');
        const bool inside = z > 0 && z < kRows - 1;
        // Odd rows are open from column 1 to 96. The even rows between them have one gap, at
        // column 96 in row 2, at column 1 in row 4, so the way has to run the length of every
        // corridor.
        if (inside && z % 2 == 1)
            row.replace(1, kColumns - 2, kColumns - 2, ' ');
        else if (inside)
            row[z % 4 == 2 ? kColumns - 2 : 1] = ' ';  // the turn to the next row
        maze += row + '\n';
    }
    return maze;
}

std::string PerfectMaze(int rows, int columns, std::uint32_t seed) {
    return GenerateMaze({MazeKind::Perfect, rows, columns, seed, 0}).Text();
}

std::string WalledOffField() {
    constexpr int kSize = 99;
    std::string maze;
    for (int z = 0; z < kSize; ++z) {
        std::string row(kSize, ' ');
        row.front() = row.back() = '#';
        if (z == 0 || z == kSize - 1) row.assign(kSize, '#');
        if (z == kSize - 3) row[kSize - 2] = '#';  // above the goal
        if (z == kSize - 2) row[kSize - 3] = '#';  // left of it
        maze += row + '\n';
    }
    return maze;
}
