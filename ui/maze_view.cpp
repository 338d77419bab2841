#include "ui/maze_view.h"

#include "demo/maze.h"
#include "demo/run.h"
#include "trace/trace.h"

const MazePalette g_mazePalette;

namespace {

struct Point {
    int x;
    int y;
};

// The maze area divided into the grid's cells, fixed for one paint.
struct MazeGeometry {
    Rect area;
    int rows;
    int columns;

    Rect Cell(int z, int s) const { return CellRect(area, rows, columns, z, s); }

    // Half the quotients, not half the cell: cells may be a pixel wider.
    Point Centre(int z, int s) const {
        const Rect cell = Cell(z, s);
        return {cell.left + (area.right - area.left) / columns / 2,
                cell.top + (area.bottom - area.top) / rows / 2};
    }
};

void Stroke(CDC& dc, Point from, Point to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

// Strokes up and to the left point at cells painted already: a dead end
// there would cover nothing, so they stop at the cell's own edge.
Point UpTarget(const MazeGeometry& maze, int z, int s) {
    if (CellAt(z - 1, s) == '-') return {maze.Centre(z, s).x, maze.Cell(z, s).top};
    return maze.Centre(z - 1, s);
}

Point LeftTarget(const MazeGeometry& maze, int z, int s) {
    if (CellAt(z, s - 1) == '-') return {maze.Cell(z, s).left, maze.Centre(z, s).y};
    return maze.Centre(z, s - 1);
}

void PaintCell(CDC& dc, const MazeGeometry& maze, int z, int s, char code) {
    switch (code) {
    case '#':
        dc.FillRect(maze.Cell(z, s), &g_mazePalette.wall);
        break;
    case '-':
        dc.FillRect(maze.Cell(z, s), &g_mazePalette.deadEnd);
        break;
    case '^':
        Stroke(dc, maze.Centre(z, s), UpTarget(maze, z, s));
        break;
    case '<':
        Stroke(dc, maze.Centre(z, s), LeftTarget(maze, z, s));
        break;
    case 'v':
        Stroke(dc, maze.Centre(z, s), maze.Centre(z + 1, s));
        break;
    case '>':
        Stroke(dc, maze.Centre(z, s), maze.Centre(z, s + 1));
        break;
    default:
        break;
    }
}

// Reading order up to the terminating zero or the end of the grid; a row
// without a newline goes on in the next grid row, as the printer has it.
void PaintGridText(CDC& dc, const MazeGeometry& maze) {
    int z = 0;
    int s = 0;
    for (char code; z < kGridRows && (code = CellAt(z, s)) != 0;) {
        PaintCell(dc, maze, z, s, code);
        ++s;
        if (code == '\n' || s == kGridColumns) {
            ++z;
            s = 0;
        }
    }
}

void PaintMarker(CDC& dc, const MazeGeometry& maze, const CBrush& brush, int z, int s) {
    if (!InGrid(z, s)) return;  // typed coordinates may be anything
    dc.SelectObject(&brush);
    dc.Ellipse(InflateRect(maze.Cell(z, s), -2, -2));
}

void PaintMarkers(CDC& dc, const MazeGeometry& maze) {
    const int startZ = start_z;
    if (startZ >= 0) {
        PaintMarker(dc, maze, g_mazePalette.start, startZ, start_s);
        PaintMarker(dc, maze, g_mazePalette.goal, ziel_z, ziel_s);
    }
    const int positionZ = g_pDlg->m_nStartZ;
    if (positionZ >= 1) PaintMarker(dc, maze, g_mazePalette.position, positionZ, g_pDlg->m_nStartS);
}

}  // namespace

void PaintMaze(CDC& dc) {
    const CBrush* kept = dc.SelectObject(&g_mazePalette.wall);
    // Counts and coordinates are read once: the worker may change them meanwhile.
    const MazeGeometry maze{MazeArea(*g_pDlg), g_nRows, g_nColumns};
    if (maze.rows > 0 && maze.columns > 0) {
        PaintGridText(dc, maze);
        PaintMarkers(dc, maze);
    }
    dc.SelectObject(kept);
}
