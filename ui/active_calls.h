#pragma once
// The active calls of the search at one trace point, the first call first:
// each with its parameters and the listing row it is at, which for a waiting
// call is the row of the call it made. Followed from one trace point to the
// next, they change by the one call that begins or ends; for any other trace
// point of the run's log they are found by walking back once per waiting
// call. Memory goes with the depth, never with the length of the run.

#include <cstddef>
#include <vector>

#include "trace/run_log.h"
#include "trace/trace_point.h"

struct ActiveCall {
    WatchValues parameters{};  // start_z, start_s, ziel_z, ziel_s
    int row = -1;  // -1: its trace points are no longer in the log

    bool operator==(const ActiveCall&) const = default;
};

class ActiveCalls {
public:
    // After the trace point that comes next in the run.
    void Follow(int depth, int row, const WatchValues& watch);
    // At trace point index of the log.
    void Rebuild(const RunLog& log, std::size_t index);
    void Clear() { m_calls.clear(); }

    int Depth() const { return int(m_calls.size()); }
    // Level 1 is the first call, Depth() the current one.
    const ActiveCall& AtLevel(int level) const { return m_calls[std::size_t(level - 1)]; }

private:
    std::vector<ActiveCall> m_calls;
};
