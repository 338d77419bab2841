#include "ui/live_changes.h"

void LiveChanges::Refresh(const TracePoint& point) {
    if (point.cellCount == 0 && !point.whole) return;
    // Cells counted in another grid than the ones noted: the whole area covers both.
    const bool otherGrid = !cells.empty() && (point.rows != rows || point.columns != columns);
    wholeMaze = wholeMaze || point.whole || otherGrid;
    if (wholeMaze) return;
    rows = point.rows;
    columns = point.columns;
    for (int i = 0; i < point.cellCount; ++i) {
        const std::uint16_t cell = point.cells[i].cell;
        if (m_noted.test(cell)) continue;
        m_noted.set(cell);
        cells.push_back(cell);
    }
}

// The cells' room stays for the next display frame's.
void LiveChanges::Clear() {
    selection.reset();
    visible.reset();
    fields.reset();
    wholeMaze = false;
    for (const std::uint16_t cell : cells) m_noted.reset(cell);
    cells.clear();
}
