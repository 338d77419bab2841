#pragma once
// The demonstrated program's trace points: each makes the value of its trace
// point from the program's state (the grid, the watch values, the search's
// depth) and hands it over. They name their listing rows by the listing's
// own table of traced rows.

#include "trace/source_listing.h"
#include "trace/trace.h"

// The value of a trace point at listing row with maze position z, s: the
// cell and its open neighbours, the whole picture (z = kWholeMaze), or no
// picture change.
TracePoint MakeTracePoint(int row, int z, int s);

void Trace(int row, int z, int s);

// How many calls of weg are active on the calling thread, the depth a trace
// point carries: 0 outside the search, 1 in its first call.
int CallDepth();

// Counts a call of weg for as long as it runs.
class CountedCall {
public:
    CountedCall();
    ~CountedCall();
    CountedCall(const CountedCall&) = delete;
    CountedCall& operator=(const CountedCall&) = delete;
};
