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

// Draws the picture of a trace point into the maze area, with the marker of
// the current call where its first two watch values put it; only what meets
// the context's paint region is walked.
void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area);
