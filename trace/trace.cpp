#include "trace/trace.h"

#include "demo/maze.h"
#include "trace/pacing.h"

TraceWindow* g_pDlg = nullptr;
std::atomic<int> g_nSelectedRow{-1};

Rect MazeArea(TraceWindow& window) { return InflateRect(window.MazeFrameRect(), -1, -1); }

Rect CellRect(const Rect& area, int rows, int columns, int z, int s) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    return {area.left + s * width / columns, area.top + z * height / rows,
            area.left + (s + 1) * width / columns, area.top + (z + 1) * height / rows};
}

void SelectSourceRow(int row) {
    TraceWindow& window = *g_pDlg;
    window.RunOperations([&] {
        // Clear the old row while g_nSelectedRow still names it, and name the
        // new one before selecting it: the window's selection pinning relies on it.
        const int previous = g_nSelectedRow;
        if (previous >= 0) window.SetItemSelected(previous, false);
        g_nSelectedRow = row;
        window.SetItemSelected(row, true);
        window.EnsureVisible(row);
    });
}

namespace {

// The cell and those neighbours a path stroke may run into.
void InvalidateCellAndOpenNeighbours(TraceWindow& window, const Rect& area, int z, int s) {
    const int rows = g_nRows;
    const int columns = g_nColumns;
    if (columns <= 0 || !InGrid(z, s)) return;
    window.InvalidateRect(CellRect(area, rows, columns, z, s));
    const int neighbours[4][2] = {{z - 1, s}, {z + 1, s}, {z, s - 1}, {z, s + 1}};
    for (const auto& [nz, ns] : neighbours) {
        if (InGrid(nz, ns) && CellAt(nz, ns) != '#')
            window.InvalidateRect(CellRect(area, rows, columns, nz, ns));
    }
}

}  // namespace

void InvalidateCells(int z, int s) {
    TraceWindow& window = *g_pDlg;
    window.RunOperations([&] {
        const Rect area = MazeArea(window);
        if (g_nRows != 0 && z >= 0)
            InvalidateCellAndOpenNeighbours(window, area, z, s);
        else if (z == kWholeMaze)
            window.InvalidateRect(area);
        window.UpdateData();
        window.UpdateWindow();
    });
}

void Trace(int row, int z, int s) {
    TraceWindow& window = *g_pDlg;
    window.NoteTracePoint(row, z, s);
    std::uint64_t ticket = 0;
    int speed = 0;
    window.RunOperations([&] {
        SelectSourceRow(row);
        InvalidateCells(z, s);
        // The ticket is taken before Step can be pressed for this trace point.
        ticket = g_stepGate.TakeTicket();
        window.EnableStep(true);
        speed = window.GetSpeed();
    });
    if (speed != 0)
        SleepFor(PauseMilliseconds(speed));
    else
        g_stepGate.Wait(ticket);
}
