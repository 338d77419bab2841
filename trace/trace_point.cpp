#include "trace/trace_point.h"

// The picture changes only where the trace point refreshes it: what the run
// wrote elsewhere reaches the screen with a later refresh.
void ShownTracePoint::Apply(const TracePoint& point) {
    row = point.row;
    watch = point.watch;
    depth = point.depth;
    if (point.whole) {
        picture = *point.whole;
        return;
    }
    for (int i = 0; i < point.cellCount; ++i) {
        const CellContent& cell = point.cells[i];
        picture.cells[cell.Z()][cell.S()] = cell.byte;
    }
}
