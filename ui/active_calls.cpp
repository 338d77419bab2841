#include "ui/active_calls.h"

// A call begins or ends between two trace points at most, so the depth
// moves by one; the call on top is at the trace point's row.
void ActiveCalls::Follow(int depth, int row, const WatchValues& watch) {
    m_calls.resize(std::size_t(depth));
    if (depth > 0) m_calls.back() = {watch, row};
}

// The last trace point before a call's first at a depth of at most one less
// is its caller's, at the row of the call it made.
void ActiveCalls::Rebuild(const RunLog& log, std::size_t index) {
    const LoggedTracePoint point = log.PointAt(index);
    m_calls.assign(std::size_t(point.depth), ActiveCall{});
    if (point.depth == 0) return;
    m_calls.back() = {point.watch, point.row};
    std::size_t at = index;
    for (int level = point.depth - 1; level >= 1; --level) {
        const auto caller = log.PreviousAtDepth(at, level);
        if (!caller) return;  // dropped from the log's front
        at = *caller;
        const LoggedTracePoint call = log.PointAt(at);
        m_calls[std::size_t(level - 1)] = {call.watch, call.row};
    }
}
