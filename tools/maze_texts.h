#pragma once
// Maze files made in code, for the tests and the benchmarks.

#include <cstdint>
#include <string>

// A corridor of 99 x 98 bytes winding through every other row from (1, 1)
// to (97, 96): its one path visits every open cell, so a search along it
// recurses as deep as a full grid allows in practice, and takes long.
std::string WindingCorridor();

// A perfect maze of rows x columns bytes (both odd, at least 3): open cells
// at odd rows and columns, joined by the generator's seeded random
// depth-first walk, so that exactly one path leads from any open cell to
// any other.
std::string PerfectMaze(int rows, int columns, std::uint32_t seed);

// The largest open field the reader takes, 99 x 99 bytes with walls round it,
// whose corner cell (97, 97) is walled off: a search from (1, 1) to there
// visits every other open cell and fails, the longest run a maze file makes.
std::string WalledOffField();
