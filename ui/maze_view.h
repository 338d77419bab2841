#pragma once
// The maze picture: walls and dead ends as filled cells, the search's path as
// strokes through the cell centres, markers for start, goal and the cell of
// the current search call.

#include "demo/maze.h"
#include "platform/device_context.h"

struct MazePalette {
    CBrush wall{{64, 128, 200}};
    CBrush deadEnd{{84, 148, 220}};
    CBrush start{{0, 255, 0}};
    CBrush goal{{255, 0, 0}};
    const CBrush& position = CBrush::Black();
};

// Created when the program starts, deleted when it ends.
extern const MazePalette g_mazePalette;

// What stands against the open cells: on a light window background the
// palette's colours and the black pen, on the erased background. A dark one
// (a dark or a high-contrast theme) would swallow the black path and marker,
// so there the maze area is black of its own, with a white path and marker.
struct MazeContrast {
    const CBrush* background;  // null: the window's own, erased already
    const CPen& pen;
    const CBrush& position;
};
const MazeContrast& MazeContrastOn(Color windowBackground);

// Everything the picture shows: the grid with its counts, the run's start
// and goal, and the cell of the search call in the watch fields.
struct MazeState {
    char cells[kGridRows][kGridColumns] = {};
    int rows = 0;
    int columns = 0;
    int startZ = -1;
    int startS = -1;
    int zielZ = -1;
    int zielS = -1;
    int positionZ = 0;
    int positionS = 0;

    bool operator==(const MazeState&) const = default;
};

// The grid and the run as the worker has left them, with window's watch values.
void ReadMazeState(const TraceWindow& window, MazeState& state);

// Draws state into the maze area; only what meets the context's paint
// region is walked.
void PaintMaze(CDC& dc, const MazeState& state, const Rect& area);
void PaintMaze(CDC& dc, const MazeState& state, const Rect& area, const MazeContrast& contrast);
// The current state into the maze area of g_pDlg. Interface thread only.
void PaintMaze(CDC& dc);
