#pragma once
// The run in numbers at one trace point, as the run's log reads them: how
// often each listing row was reached, the calls of weg, the depth, the dead
// ends and, once the goal is found, the step that found it and the way's
// length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "trace/source_listing.h"

struct RunFigures {
    std::size_t step = 0;  // from 1, trace points the log dropped counted
    int depth = 0;
    int maxDepth = 0;
    // Trace points of the run so far on each listing row.
    std::array<std::uint32_t, kSourceLineCount> rowCounts{};
    std::optional<std::size_t> goalStep;  // reached by this step
    std::optional<int> path;  // cells of the way found, start and goal included
    bool partial = false;  // the log no longer holds the run's first steps

    // Every call of weg enters a cell no call has entered before.
    int Calls() const { return int(rowCounts[kWegEntryRow]); }
    int Visited() const { return Calls(); }
    int DeadEnds() const { return int(rowCounts[kDeadEndRow]); }

    // Adds the trace point after those counted.
    void Count(int row, int newDepth) {
        ++step;
        if (row >= 0 && row < kSourceLineCount) ++rowCounts[std::size_t(row)];
        depth = newDepth;
        if (newDepth > maxDepth) maxDepth = newDepth;
        if (row == kGoalReachedRow && !goalStep) {
            goalStep = step;
            path = newDepth;
        }
    }

    bool operator==(const RunFigures&) const = default;
};
