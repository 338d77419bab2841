#include "ui/maze_view.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/pixel_batch.h"
#include "ui/maze_geometry.h"

const MazePalette g_mazePalette;

namespace {

constexpr CBrush kBlack{{0, 0, 0}};
constexpr CBrush kWhite{{255, 255, 255}};
constexpr CBrush kRed{{255, 0, 0}};

// On black: walls light, dead ends a grey between them and the open cells,
// on which the current cell's marker still shows.
constexpr CBrush kDarkWall{{190, 220, 255}};
constexpr CBrush kDarkDeadEnd{{100, 110, 130}};
constexpr CBrush kDarkStart{{0, 255, 0}};
// On white: walls dark, dead ends a grey between them and the open cells.
constexpr CBrush kWhiteWall{{16, 32, 80}};
constexpr CBrush kWhiteDeadEnd{{120, 130, 150}};
constexpr CBrush kWhiteStart{{0, 150, 0}};

const MazeContrast kOnLight{nullptr,
                            g_mazePalette.wall,
                            g_mazePalette.deadEnd,
                            g_mazePalette.start,
                            g_mazePalette.goal,
                            g_mazePalette.position,
                            {0, 0, 0}};
const MazeContrast kOnDark{&kBlack, kDarkWall, kDarkDeadEnd, kDarkStart, kRed, kWhite, {255, 255, 255}};
const MazeContrast kOnWhite{&kWhite, kWhiteWall, kWhiteDeadEnd, kWhiteStart, kRed, kBlack, {0, 0, 0}};

// The usual marker is its cell shrunk by this on every side ...
constexpr int kMarkerInset = 2;
// ... unless that leaves it less than this across: then it fills the cell.
constexpr int kSmallestMarker = 4;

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

    // A stroke at most a third of the narrower cell wide stays in its cells.
    int WidestStroke() const { return std::max(1, std::min(2 * m_halfWidth, 2 * m_halfHeight) / 3); }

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
// there would cover nothing, so they stop at the cell's own edge, the wide
// pen's square included.
Point UpTarget(const MazePicture& picture, const MazeGeometry& maze, int z, int s, int penWidth) {
    if (At(picture, z - 1, s) == '-') return {maze.Centre(z, s).x, maze.Top(z) + penWidth / 2};
    return maze.Centre(z - 1, s);
}

Point LeftTarget(const MazePicture& picture, const MazeGeometry& maze, int z, int s, int penWidth) {
    if (At(picture, z, s - 1) == '-') return {maze.Left(s) + penWidth / 2, maze.Centre(z, s).y};
    return maze.Centre(z, s - 1);
}

void PaintCell(PixelBatch& batch, const MazePicture& picture, const MazeGeometry& maze, const MazeContrast& contrast,
               int penWidth, int z, int s) {
    switch (picture.cells[z][s]) {
    case '#':
        batch.FillRect(maze.Cell(z, s), &contrast.wall);
        break;
    case '-':
        batch.FillRect(maze.Cell(z, s), &contrast.deadEnd);
        break;
    case '^':
        batch.Line(maze.Centre(z, s), UpTarget(picture, maze, z, s, penWidth));
        break;
    case '<':
        batch.Line(maze.Centre(z, s), LeftTarget(picture, maze, z, s, penWidth));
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
void PaintGridText(CDC& dc, const MazePicture& picture, const MazeGeometry& maze, const MazeContrast& contrast,
                   const Rect& box) {
    const int rows = RowsToWalk(maze, box);
    const std::array<int, kGridRows> extents = TextExtents(picture, rows);
    PixelBatch batch(dc, box);
    for (int z = 0; z < rows && extents[z] > 0; ++z) {
        const Rect visible =
            dc.VisiblePart({box.left, maze.Top(z - 1), box.right, maze.Top(z + 2) + 1});
        if (IsRectEmpty(visible)) continue;
        for (int s = 0; s < extents[z] && maze.Left(s - 1) < visible.right; ++s)
            if (maze.Left(s + 2) + 1 > visible.left)
                PaintCell(batch, picture, maze, contrast, dc.GetPen().GetWidth(), z, s);
    }
}

// The outline at most a quarter of the marker across, so that its colour shows.
void PaintMarker(CDC& dc, const MazeGeometry& maze, const CBrush& brush, int z, int s) {
    if (!InGrid(z, s)) return;  // typed coordinates may be anything
    const Rect cell = maze.Cell(z, s);
    const Rect marker = InflateRect(cell, -kMarkerInset, -kMarkerInset);
    const int across = std::min(marker.right - marker.left, marker.bottom - marker.top);
    if (across < kSmallestMarker) {
        dc.FillRect(cell, &brush);
        return;
    }
    if (IsRectEmpty(dc.VisiblePart(marker))) return;
    const CPen& pen = dc.GetPen();
    const CPen outline(pen.GetColor(), std::min(pen.GetWidth(), across / 4));
    const CPen* kept = dc.SelectObject(&outline);
    dc.SelectObject(&brush);
    dc.Ellipse(marker);
    dc.SelectObject(kept);
}

void PaintMarkers(CDC& dc, const ShownTracePoint& shown, const MazeGeometry& maze, const MazeContrast& contrast) {
    const MazePicture& picture = shown.picture;
    if (picture.startZ >= 0) {
        PaintMarker(dc, maze, contrast.start, picture.startZ, picture.startS);
        PaintMarker(dc, maze, contrast.goal, picture.zielZ, picture.zielS);
    }
    // The position is the first two watch values: the current call's cell.
    if (shown.watch[0] >= 1) PaintMarker(dc, maze, contrast.position, shown.watch[0], shown.watch[1]);
}

}  // namespace

const MazeContrast& MazeContrastOn(Color windowBackground, bool presenterMode) {
    // Below this, white stands out more than black.
    constexpr double kMiddle = 0.18;
    // A window this near to white is a high-contrast theme's.
    constexpr double kNearWhite = 0.95;
    const double luminance = Luminance(windowBackground);
    if (luminance < kMiddle) return kOnDark;
    return presenterMode || luminance >= kNearWhite ? kOnWhite : kOnLight;
}

int StrokeWidth(bool presenterMode, int zoomPercent) { return presenterMode ? 2 * zoomPercent / 100 : 1; }

void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area) { PaintMaze(dc, shown, area, kOnLight, 1); }

void PaintMaze(CDC& dc, const ShownTracePoint& shown, const Rect& area, const MazeContrast& contrast,
               int strokeWidth) {
    const MazePicture& picture = shown.picture;
    const MazeGeometry maze(area, picture.rows, picture.columns);
    const CPen pen(contrast.pen, std::min(strokeWidth, maze.WidestStroke()));
    const CBrush* kept = dc.SelectObject(&contrast.wall);
    const CPen* keptPen = dc.SelectObject(&pen);
    const Rect box = maze.HasCells() ? dc.VisiblePart(maze.Reach()) : Rect{};
    if (!IsRectEmpty(box)) {
        if (contrast.background) dc.FillRect(dc.VisiblePart(area), contrast.background);
        PaintGridText(dc, picture, maze, contrast, box);
        PaintMarkers(dc, shown, maze, contrast);
    }
    dc.SelectObject(keptPen);
    dc.SelectObject(kept);
}

void PaintMazePicture(QPainter& painter, const ShownTracePoint& shown, const Rect& area, Color background) {
    painter.fillRect(ToQRect(area), ToQColor(background));
    CDC dc(painter);
    PaintMaze(dc, shown, area, MazeContrastOn(background, false), StrokeWidth(false, 100));
}
