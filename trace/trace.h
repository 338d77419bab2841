#pragma once
// Trace points: how the running demonstration reports each step to the window.

#include <atomic>

#include "trace/trace_window.h"

// Listing row shown highlighted, -1 for none.
extern std::atomic<int> g_nSelectedRow;

// Maze positions passed to Trace besides a cell.
constexpr int kWholeMaze = -1;
constexpr int kNoPictureChange = -2;

void SelectSourceRow(int row);
void InvalidateCells(int z, int s);
void Trace(int row, int z, int s);

// The maze frame shrunk by one pixel, measured afresh at every call.
Rect MazeArea(TraceWindow& window);
// Cell (z, s) of an area divided into rows x columns; both must be positive.
Rect CellRect(const Rect& area, int rows, int columns, int z, int s);
