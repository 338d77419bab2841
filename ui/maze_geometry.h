#pragma once
// The maze area in pixels: the maze frame shrunk by one pixel, divided into
// the grid's cells by integer arithmetic, so that neighbours share their
// edges exactly and the cells fill the area.

#include "platform/rect.h"

constexpr Rect MazeArea(const Rect& mazeFrame) { return InflateRect(mazeFrame, -1, -1); }

// Cell (z, s) of an area divided into rows x columns; both must be positive.
constexpr Rect CellRect(const Rect& area, int rows, int columns, int z, int s) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    return {area.left + s * width / columns, area.top + z * height / rows, area.left + (s + 1) * width / columns,
            area.top + (z + 1) * height / rows};
}
