#pragma once
// The maze grid the demonstrated program works on, its reader and printer.

#include <atomic>

#include "trace/trace_point.h"

// The most bytes the reader takes from the maze file, so that no file keeps a
// run reading: the grid's size, and nineteen times as much again for the rest
// of over-long lines that the cut skips. Past them the file is cut.
constexpr long kMazeFileLimit = 20L * kGridRows * kGridColumns;

// Written by the worker of a run. The window never reads them: it paints
// what the trace points hand it. Atomic, so that a test or a tool reading
// them from another thread needs no lock.
using Cell = std::atomic<char>;
extern Cell labyrinth[kGridRows][kGridColumns];
extern std::atomic<int> g_nRows;
extern std::atomic<int> g_nColumns;

// The cell's byte, or 0 (blocked, not drawn) for a cell outside the grid.
char CellAt(int z, int s);

// Every cell 0, as the grid is when the program starts.
void ClearGrid();

void lesen();
void ausgabe();
