/*
 * Turns the program's state into trace points: the grid, the watch values in the window and the
 * number of active calls are copied into one value, which Trace hands to ShowTracePoint. The
 * position decides how much of the grid goes along, so a step of the search carries at most five
 * cells.
 */
#include "demo/trace_points.h"

#include "demo/maze.h"
#include "demo/run.h"

namespace {

// Per thread: a run left behind by a closed window keeps its own count.
thread_local int t_activeCalls = 0;

void AddCell(TracePoint& point, int z, int s) {
    // Cells are numbered row by row: z = 2, s = 5 becomes 2 * kGridColumns + 5.
    point.cells[point.cellCount++] = {std::uint16_t(z * kGridColumns + s), CellAt(z, s)};
}

// The cell and those neighbours a path stroke may run into, in the order up,
// down, left, right.
void AddCellAndOpenNeighbours(TracePoint& point, int z, int s) {
    if (point.columns <= 0 || !InGrid(z, s)) return;
    AddCell(point, z, s);
    const int neighbours[4][2] = {{z - 1, s}, {z + 1, s}, {z, s - 1}, {z, s + 1}};
    for (const auto& [nz, ns] : neighbours)
        if (InGrid(nz, ns) && CellAt(nz, ns) != '#') AddCell(point, nz, ns);
}

MazePicture WholePicture() {
    MazePicture picture;
    for (int z = 0; z < kGridRows; ++z)
        for (int s = 0; s < kGridColumns; ++s) picture.cells[z][s] = CellAt(z, s);
    picture.rows = g_nRows;
    picture.columns = g_nColumns;
    picture.startZ = start_z;
    picture.startS = start_s;
    picture.zielZ = ziel_z;
    picture.zielS = ziel_s;
    return picture;
}

}  // namespace

TracePoint MakeTracePoint(int row, int z, int s) {
    const TraceWindow& window = *g_pDlg;
    TracePoint point;
    point.row = row;
    point.mazeRow = z;
    point.mazeColumn = s;
    point.watch = {window.m_nStartZ, window.m_nStartS, window.m_nZielZ, window.m_nZielS};
    point.depth = CallDepth();
    point.rows = g_nRows;
    point.columns = g_nColumns;
    // While g_nRows is 0 a cell position adds no cells, but kWholeMaze still takes the picture,
    // with 0 rows.
    if (point.rows != 0 && z >= 0)
        AddCellAndOpenNeighbours(point, z, s);
    else if (z == kWholeMaze)
        point.whole = WholePicture();
    return point;
}

void Trace(int row, int z, int s) { ShowTracePoint(MakeTracePoint(row, z, s)); }

int CallDepth() { return t_activeCalls; }

CountedCall::CountedCall() { ++t_activeCalls; }

// Runs on each return from weg, so the depth falls again whichever way the call ends.
CountedCall::~CountedCall() { --t_activeCalls; }
