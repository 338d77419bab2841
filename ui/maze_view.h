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

// The picture's colours against its open cells. In the window on a light
// background: the palette's, on the erased background. Where that is not
// enough (a dark, a high-contrast or a projector's picture) the maze area has
// a ground of its own, and walls, dead ends and open cells differ pairwise by
// at least 3 : 1, as WCAG asks of graphics, and so do the path and the
// markers from the open cells.
struct MazeContrast {
    const CBrush* background;  // null: the window's own, erased already
    const CBrush& wall;
    const CBrush& deadEnd;
    const CBrush& start;
    const CBrush& goal;
    const CBrush& position;
    Color pen;  // the path and the markers' outlines
};
const MazeContrast& MazeContrastOn(Color windowBackground, bool presenterMode);

// How large the picture's lines are drawn: one pixel in the window; in
// presenter mode they grow with the whole window's zoom.
int StrokeWidth(bool presenterMode, int zoomPercent);

// Draws the picture of a trace point into the maze area, with the marker of
// the current call where its first two watch values put it; only what meets
// the context's paint region is walked. Without contrast, in the palette's
// colours with one-pixel lines.
void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area);
void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area, const MazeContrast& contrast,
               int strokeWidth);

// The picture alone, away from the window (on an image, a page): the maze
// area erased to the window's background, then painted as the window
// outside presenter mode paints it on that background.
void PaintMazePicture(QPainter& painter, const ShownTracePoint& shown, const Rect& area, Color background);
