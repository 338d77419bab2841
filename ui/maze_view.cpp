#include "ui/maze_view.h"

#include <array>
#include <cmath>
#include <cstring>

#include "platform/pixel_batch.h"
#include "ui/maze_geometry.h"

const MazePalette g_mazePalette;

namespace {

constexpr CBrush kDarkBackground{{0, 0, 0}};
constexpr CPen kLightPen{{255, 255, 255}};
constexpr CBrush kLightPosition{{255, 255, 255}};

const MazeContrast kOnLight{nullptr, CPen::Black(), g_mazePalette.position};
const MazeContrast kOnDark{&kDarkBackground, kLightPen, kLightPosition};

// WCAG's relative luminance, 0 for black to 1 for white.
double Luminance(Color colour) {
    const auto linear = [](unsigned char channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The maze area divided into the grid's cells, fixed for one paint. The
// cell edges are worked out once: a paint asks for them thousands of times.
class MazeGeometry {
public:
    MazeGeometry(const Rect& area, int rows, int columns) : m_rows(rows), m_columns(columns) {
        if (rows <= 0 || columns <= 0) return;
        for (int i = 0; i < kEdges; ++i) {
            m_lefts[i] = CellRect(area, rows, columns, 0, i - 1).left;
            m_tops[i] = CellRect(area, rows, columns, i - 1, 0).top;
        }
        m_halfWidth = (area.right - area.left) / columns / 2;
        m_halfHeight = (area.bottom - area.top) / rows / 2;
    }

    bool HasCells() const { return m_rows > 0 && m_columns > 0; }
    // For s and z from -1 to two past the grid's last column and row.
    int Left(int s) const { return m_lefts[s + 1]; }
    int Top(int z) const { return m_tops[z + 1]; }
    Rect Cell(int z, int s) const { return {Left(s), Top(z), Left(s + 1), Top(z + 1)}; }
    // Half the quotients, not half the cell: cells may be a pixel wider.
    Point Centre(int z, int s) const { return {Left(s) + m_halfWidth, Top(z) + m_halfHeight}; }

    // All that the cells of the grid and their strokes can cover.
    Rect Reach() const { return {Left(-1), Top(-1), Left(kGridColumns + 1) + 1, Top(kGridRows + 1) + 1}; }

private:
    static constexpr int kEdges = kGridRows + 3;  // rows -1 to 101; as many columns

    int m_rows;
    int m_columns;
    int m_halfWidth = 0;
    int m_halfHeight = 0;
    std::array<int, kEdges> m_lefts{};
    std::array<int, kEdges> m_tops{};
};

char At(const MazePicture& picture, int z, int s) { return InGrid(z, s) ? picture.cells[z][s] : 0; }

// How many cells of each of the first grid rows the reading-order walk
// reaches: up to and including the row's newline, or up to the terminating
// zero, after which no row is reached. A row without a newline goes on in
// the next.
std::array<int, kGridRows> TextExtents(const MazePicture& picture, int rows) {
    std::array<int, kGridRows> extents{};
    for (int z = 0; z < rows; ++z) {
        const char* row = picture.cells[z];
        const auto* zero = static_cast<const char*>(std::memchr(row, 0, kGridColumns));
        const auto* newline = static_cast<const char*>(std::memchr(row, '\n', zero ? zero - row : kGridColumns));
        if (newline) {
            extents[z] = int(newline - row) + 1;
        } else {
            extents[z] = zero ? int(zero - row) : kGridColumns;
            if (zero) break;
        }
    }
    return extents;
}

// Strokes up and to the left point at cells painted already: a dead end
// there would cover nothing, so they stop at the cell's own edge.
Point UpTarget(const MazePicture& picture, const MazeGeometry& maze, int z, int s) {
    if (At(picture, z - 1, s) == '-') return {maze.Centre(z, s).x, maze.Top(z)};
    return maze.Centre(z - 1, s);
}

Point LeftTarget(const MazePicture& picture, const MazeGeometry& maze, int z, int s) {
    if (At(picture, z, s - 1) == '-') return {maze.Left(s), maze.Centre(z, s).y};
    return maze.Centre(z, s - 1);
}

void PaintCell(PixelBatch& batch, const MazePicture& picture, const MazeGeometry& maze, int z, int s) {
    switch (picture.cells[z][s]) {
    case '#':
        batch.FillRect(maze.Cell(z, s), &g_mazePalette.wall);
        break;
    case '-':
        batch.FillRect(maze.Cell(z, s), &g_mazePalette.deadEnd);
        break;
    case '^':
        batch.Line(maze.Centre(z, s), UpTarget(picture, maze, z, s));
        break;
    case '<':
        batch.Line(maze.Centre(z, s), LeftTarget(picture, maze, z, s));
        break;
    case 'v':
        batch.Line(maze.Centre(z, s), maze.Centre(z + 1, s));
        break;
    case '>':
        batch.Line(maze.Centre(z, s), maze.Centre(z, s + 1));
        break;
    default:
        break;
    }
}

// The rows whose drawing can reach into box.
int RowsToWalk(const MazeGeometry& maze, const Rect& box) {
    int z = 0;
    while (z < kGridRows && maze.Top(z - 1) < box.bottom) ++z;
    return z;
}

// In reading order, only the cells whose drawing can meet the paint region:
// a cell draws into itself and, with a stroke, into a neighbour up to its
// centre (inclusive where cells are too small to have pixels).
void PaintGridText(CDC& dc, const MazePicture& picture, const MazeGeometry& maze, const Rect& box) {
    const int rows = RowsToWalk(maze, box);
    const std::array<int, kGridRows> extents = TextExtents(picture, rows);
    PixelBatch batch(dc, box);
    for (int z = 0; z < rows && extents[z] > 0; ++z) {
        const Rect visible =
            dc.VisiblePart({box.left, maze.Top(z - 1), box.right, maze.Top(z + 2) + 1});
        if (IsRectEmpty(visible)) continue;
        for (int s = 0; s < extents[z] && maze.Left(s - 1) < visible.right; ++s)
            if (maze.Left(s + 2) + 1 > visible.left) PaintCell(batch, picture, maze, z, s);
    }
}

void PaintMarker(CDC& dc, const MazeGeometry& maze, const CBrush& brush, int z, int s) {
    if (!InGrid(z, s)) return;  // typed coordinates may be anything
    const Rect marker = InflateRect(maze.Cell(z, s), -2, -2);
    if (IsRectEmpty(dc.VisiblePart(marker))) return;
    dc.SelectObject(&brush);
    dc.Ellipse(marker);
}

void PaintMarkers(CDC& dc, const ShownTracePoint& shown, const MazeGeometry& maze, const CBrush& position) {
    const MazePicture& picture = shown.picture;
    if (picture.startZ >= 0) {
        PaintMarker(dc, maze, g_mazePalette.start, picture.startZ, picture.startS);
        PaintMarker(dc, maze, g_mazePalette.goal, picture.zielZ, picture.zielS);
    }
    // The position is the first two watch values: the current call's cell.
    if (shown.watch[0] >= 1) PaintMarker(dc, maze, position, shown.watch[0], shown.watch[1]);
}

}  // namespace

const MazeContrast& MazeContrastOn(Color windowBackground) {
    // Below this, white stands out more than black.
    constexpr double kMiddle = 0.18;
    return Luminance(windowBackground) < kMiddle ? kOnDark : kOnLight;
}

void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area) { PaintMaze(dc, shown, area, kOnLight); }

void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area, const MazeContrast& contrast) {
    const MazePicture& picture = shown.picture;
    const CBrush* kept = dc.SelectObject(&g_mazePalette.wall);
    const CPen* keptPen = dc.SelectObject(&contrast.pen);
    const MazeGeometry maze(area, picture.rows, picture.columns);
    const Rect box = maze.HasCells() ? dc.VisiblePart(maze.Reach()) : Rect{};
    if (!IsRectEmpty(box)) {
        if (contrast.background) dc.FillRect(dc.VisiblePart(area), contrast.background);
        PaintGridText(dc, picture, maze, box);
        PaintMarkers(dc, shown, maze, contrast.position);
    }
    dc.SelectObject(keptPen);
    dc.SelectObject(kept);
}
