#pragma once
// The maze picture: walls and dead ends as filled cells, the search's path as
// strokes through the cell centres, markers for start, goal and the cell of
// the current search call.

#include "platform/device_context.h"
#include "trace/trace_point.h"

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

// Draws the picture of a trace point into the maze area, with the marker of
// the current call where its first two watch values put it; only what meets
// the context's paint region is walked.
void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area);
void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area, const MazeContrast& contrast);
