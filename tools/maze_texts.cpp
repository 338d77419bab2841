#include "maze_texts.h"

#include <random>
#include <utility>
#include <vector>

std::string WindingCorridor() {
    constexpr int kRows = 99;
    constexpr int kColumns = 98;
    std::string maze;
    for (int z = 0; z < kRows; ++z) {
        std::string row(kColumns, '#');
        const bool inside = z > 0 && z < kRows - 1;
        if (inside && z % 2 == 1)
            row.replace(1, kColumns - 2, kColumns - 2, ' ');
        else if (inside)
            row[z % 4 == 2 ? kColumns - 2 : 1] = ' ';  // the turn to the next row
        maze += row + '\n';
    }
    return maze;
}

std::string PerfectMaze(int rows, int columns, std::uint32_t seed) {
    std::vector<std::string> grid(rows, std::string(columns, '#'));
    std::mt19937 random(seed);
    // An explicit stack: the walk may visit every room before it backs up.
    std::vector<std::pair<int, int>> stack{{1, 1}};
    grid[1][1] = ' ';
    while (!stack.empty()) {
        const auto [z, s] = stack.back();
        std::pair<int, int> unvisited[4];
        int count = 0;
        for (const auto& [dz, ds] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}}) {
            const int nz = z + dz;
            const int ns = s + ds;
            if (nz > 0 && nz < rows - 1 && ns > 0 && ns < columns - 1 && grid[nz][ns] == '#')
                unvisited[count++] = {nz, ns};
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const auto [nz, ns] = unvisited[std::uniform_int_distribution<int>(0, count - 1)(random)];
        grid[(z + nz) / 2][(s + ns) / 2] = ' ';
        grid[nz][ns] = ' ';
        stack.emplace_back(nz, ns);
    }
    std::string maze;
    for (const std::string& row : grid) maze += row + '\n';
    return maze;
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
