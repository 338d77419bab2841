/*
 * Searches depth first for a way from start to goal and writes its progress into the shared grid:
 * an arrow for the direction being tried, '+' at the goal, '-' at a dead end. Its steps are
 * traced, and the answer comes back through the recursion as 1 or 0.
 */
#include "demo/search.h"

#include "demo/maze.h"
#include "demo/trace_points.h"

namespace {

void ShowParameters(int start_z, int start_s, int ziel_z, int ziel_s) {
    TraceWindow& window = *g_pDlg;
    window.m_nStartS = start_s;
    window.m_nStartZ = start_z;
    window.m_nZielS = ziel_s;
    window.m_nZielZ = ziel_z;
}

// A marked cell is no longer blank, so the search does not enter it again; outside the grid CellAt
// gives 0.
bool IsOpen(int z, int s) { return CellAt(z, s) == ' '; }

struct Direction {
    int dz;
    int ds;
    char mark;
    CallRows rows;
};

constexpr Direction kDirections[] = {
    {-1, 0, '^', kUpRows}, {1, 0, 'v', kDownRows}, {0, -1, '<', kLeftRows}, {0, 1, '>', kRightRows}};

}  // namespace

int weg(int start_z, int start_s, int ziel_z, int ziel_s) {
    const CountedCall call;
    ShowParameters(start_z, start_s, ziel_z, ziel_s);
    Trace(kWegEntryRow, start_z, start_s);
    // A cell outside the grid has no byte to mark: that search fails at once.
    if (!InGrid(start_z, start_s)) return 0;
    if (start_z == ziel_z && start_s == ziel_s) {
        labyrinth[start_z][start_s] = '+';
        Trace(kGoalReachedRow, start_z, start_s);
        return 1;
    }
    for (const Direction& d : kDirections) {
        const int z = start_z + d.dz;
        const int s = start_s + d.ds;
        if (!IsOpen(z, s)) continue;
        labyrinth[start_z][start_s] = d.mark;
        Trace(d.rows.call, start_z, start_s);
        const int found = weg(z, s, ziel_z, ziel_s);
        // The inner call left its own parameters in the window; this call's must be back before
        // the next trace point copies them.
        ShowParameters(start_z, start_s, ziel_z, ziel_s);
        if (found) {
            Trace(d.rows.found, z, s);
            return 1;
        }
        Trace(d.rows.failed, z, s);
    }
    labyrinth[start_z][start_s] = '-';
    Trace(kDeadEndRow, start_z, start_s);
    return 0;
}
