// The run's log: what it gives back by number is what the window showed,
// across keyframes and past its capacity; searches by row and depth; its
// memory per trace point.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "trace/run_log.h"

namespace {

// A run's trace points made up at random: mostly a few cells refreshed, some
// nothing, and the whole picture wholePerThousand times in a thousand.
std::vector<TracePoint> MadeUpRun(std::size_t count, unsigned seed, int wholePerThousand = 10) {
    std::mt19937 random(seed);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<TracePoint> points(count);
    for (TracePoint& point : points) {
        point.row = below(105);
        point.watch = {below(100), below(100), below(100), below(100)};
        point.depth = below(40);
        point.mazeRow = below(100);
        point.mazeColumn = below(100);
        point.rows = point.columns = 100;
        const int kind = below(1000);
        if (kind < wholePerThousand) {
            point.whole.emplace();
            point.whole->rows = below(100);
            point.whole->startZ = below(100);
            for (int z = 0; z < kGridRows; ++z) point.whole->cells[z][below(kGridColumns)] = char('a' + below(26));
        } else if (kind > 100) {
            point.cellCount = 1 + below(TracePoint::kMaxCells);
            for (int i = 0; i < point.cellCount; ++i)
                point.cells[i] = {std::uint16_t(below(kGridRows * kGridColumns)), char('A' + below(26))};
        }
    }
    return points;
}

// Appends the first count of these rows at these depths, the breakpoint
// holding at trace point hold.
void AppendRowsAtDepths(RunLog& log, const int* rows, const int* depths, int count, int hold = -1) {
    for (int i = 0; i < count; ++i) {
        TracePoint point;
        point.row = rows[i];
        point.depth = depths[i];
        log.Append(point);
        if (i == hold) log.NoteBreakpointHold();
    }
}

// What the window shows after each of them.
std::vector<ShownTracePoint> Shown(const std::vector<TracePoint>& points) {
    std::vector<ShownTracePoint> shown;
    ShownTracePoint now;
    for (const TracePoint& point : points) {
        now.Apply(point);
        shown.push_back(now);
    }
    return shown;
}

TEST(RunLogTest, EveryTracePointComesBackAsShownInAnyOrder) {
    const std::vector<TracePoint> points = MadeUpRun(3 * RunLog::kKeyframeSpacing + 17, 1);
    const std::vector<ShownTracePoint> shown = Shown(points);
    RunLog log;
    for (const TracePoint& point : points) log.Append(point);
    ASSERT_EQ(log.Count(), points.size());
    EXPECT_EQ(log.Dropped(), 0u);
    std::vector<std::size_t> order(points.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(2));
    for (const std::size_t i : order) {
        ASSERT_EQ(log.At(i), shown[i]) << "trace point " << i;
        const LoggedTracePoint logged = log.PointAt(i);
        EXPECT_EQ(logged.mazeRow, points[i].mazeRow);
        EXPECT_EQ(logged.mazeColumn, points[i].mazeColumn);
    }
}

// Past the capacity the oldest go, one for each new one, and the rest are
// still what the window showed, whole pictures among them or not.
TEST(RunLogTest, PastItsCapacityTheOldestGoAndTheRestStayExact) {
    struct Case {
        std::size_t capacity;
        std::size_t appended;
    } cases[] = {{1, 3}, {5, 12}, {RunLog::kKeyframeSpacing + 3, 4 * RunLog::kKeyframeSpacing + 5}};
    for (const Case& c : cases) {
        const std::vector<TracePoint> points = MadeUpRun(c.appended, unsigned(c.capacity));
        const std::vector<ShownTracePoint> shown = Shown(points);
        RunLog log(c.capacity);
        for (const TracePoint& point : points) log.Append(point);
        ASSERT_EQ(log.Count(), c.capacity);
        ASSERT_EQ(log.Dropped(), c.appended - c.capacity);
        for (std::size_t i = 0; i < c.capacity; i += 1 + i / 7)
            ASSERT_EQ(log.At(i), shown[log.Dropped() + i]) << "capacity " << c.capacity << ", kept " << i;
        EXPECT_EQ(log.At(c.capacity - 1), shown.back());
    }
}

TEST(RunLogTest, ClearForgetsTheRunAndItsPicture) {
    RunLog log;
    for (const TracePoint& point : MadeUpRun(50, 3)) log.Append(point);
    log.Clear();
    EXPECT_EQ(log.Count(), 0u);
    TracePoint first;
    first.row = 87;
    log.Append(first);
    ShownTracePoint expected;
    expected.row = 87;
    EXPECT_EQ(log.At(0), expected);
}

TEST(RunLogTest, NextAndPreviousByRowAndByDepth) {
    // Rows and depths of a small run: a call of depth 1 calling one of depth 2.
    const int rows[] = {87, 52, 62, 52, 57, 63, 101, 104};
    const int depths[] = {0, 1, 1, 2, 2, 1, 0, 0};
    RunLog log;
    AppendRowsAtDepths(log, rows, depths, 8);
    using Found = std::optional<std::size_t>;
    struct Case {
        const char* name;
        Found found;
        Found expected;
    } cases[] = {
        {"next on a row", log.NextOnRow(0, 52), 1},
        {"next on a row skips the one it starts from", log.NextOnRow(1, 52), 3},
        {"none after the last on its row", log.NextOnRow(3, 52), std::nullopt},
        {"previous on a row", log.PreviousOnRow(7, 52), 3},
        {"none before the first", log.PreviousOnRow(1, 52), std::nullopt},
        {"a row no trace point reached", log.NextOnRow(0, 40), std::nullopt},
        {"next at the same depth or less", log.NextAtDepth(2, 1), 5},
        {"next in the caller", log.NextAtDepth(4, 1), 5},
        {"next outside the search", log.NextAtDepth(1, 0), 6},
        {"previous at a depth", log.PreviousAtDepth(5, 1), 2},
        {"none past the end", log.NextAtDepth(7, 5), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
}

// The figures a log gives for trace point i, counted afresh from the run's
// first trace point up to it: each row's count, the depth and the greatest
// depth, the calls and dead ends as the counts of their rows, and the goal's
// step and way from the first trace point on the goal's row.
void ExpectFiguresCounted(const RunLog& log, const std::vector<TracePoint>& points, std::size_t kept) {
    const std::size_t absolute = log.Dropped() + kept;
    const RunFigures figures = log.FiguresAt(kept);
    std::array<std::uint32_t, 105> counts{};
    int maxDepth = 0;
    std::optional<std::size_t> goalStep;
    std::optional<int> path;
    for (std::size_t i = 0; i <= absolute; ++i) {
        ++counts[std::size_t(points[i].row)];
        maxDepth = std::max(maxDepth, points[i].depth);
        if (points[i].row == 57 && !goalStep) {
            goalStep = i + 1;
            path = points[i].depth;
        }
    }
    EXPECT_EQ(figures.step, absolute + 1);
    EXPECT_EQ(figures.rowCounts, counts) << "at " << absolute;
    EXPECT_EQ(figures.depth, points[absolute].depth);
    EXPECT_EQ(figures.maxDepth, maxDepth) << "at " << absolute;
    EXPECT_EQ(figures.Calls(), int(counts[52]));
    EXPECT_EQ(figures.DeadEnds(), int(counts[83]));
    EXPECT_EQ(figures.goalStep, goalStep);
    EXPECT_EQ(figures.path, path);
    EXPECT_EQ(figures.partial, log.Dropped() > 0);
}

// At steps on either side of keyframes and of the goal, and past the log's
// capacity, where the counts still start at the run's first trace point.
TEST(RunLogTest, FiguresAtAnyStepAreTheRunsCountsUpToIt) {
    std::vector<TracePoint> points = MadeUpRun(3 * RunLog::kKeyframeSpacing + 40, 5);
    points[1500].row = 57;
    points[1500].depth = 41;
    for (const std::size_t capacity : {RunLog::kDefaultCapacity, RunLog::kKeyframeSpacing + 7, std::size_t(300)}) {
        RunLog log(capacity);
        for (const TracePoint& point : points) log.Append(point);
        const std::size_t count = log.Count();
        for (const std::size_t kept : {std::size_t(0), std::size_t(1), count / 3, count / 2, count - 2, count - 1})
            ExpectFiguresCounted(log, points, kept);
        for (std::size_t i = 0; i < count; ++i)
            if (log.PointAt(i).row == 57) ExpectFiguresCounted(log, points, i);
    }
}

TEST(RunLogTest, LandmarksAreTheGoalTheDeepestPointAndTheHoldsKept) {
    // Rows and depths: down to depth 3, a hold at the second 62, the goal.
    const int rows[] = {87, 52, 62, 52, 62, 52, 83, 64, 62, 52, 57, 63, 63, 101, 104};
    const int depths[] = {0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3, 2, 1, 0, 0};
    using Kind = Landmark::Kind;
    struct Case {
        const char* name;
        std::size_t capacity;
        std::vector<Landmark> expected;
    } cases[] = {
        {"all kept", 100, {{Kind::Breakpoint, 4, 62}, {Kind::Deepest, 5, 3}, {Kind::Goal, 10, 0}}},
        {"the hold and the deepest dropped", 9, {{Kind::Goal, 4, 0}}},
    };
    for (const Case& c : cases) {
        RunLog log(c.capacity);
        AppendRowsAtDepths(log, rows, depths, 15, 4);
        EXPECT_EQ(log.Landmarks(), c.expected) << c.name;
    }
    RunLog failed;
    AppendRowsAtDepths(failed, rows, depths, 8);
    EXPECT_EQ(failed.Landmarks(), (std::vector<Landmark>{{Kind::Deepest, 5, 3}})) << "a run without its goal";
    EXPECT_FALSE(failed.FiguresAt(7).path);
}

// Within one and a half times the 62 bytes a trace point took before the log,
// on a long run whose whole picture changes only at its start, as a search's does.
TEST(RunLogTest, TakesTensOfBytesPerTracePoint) {
    std::vector<TracePoint> points = MadeUpRun(40'000, 4, 0);
    points[3].whole.emplace();
    points[5].whole.emplace();
    RunLog log;
    for (const TracePoint& point : points) log.Append(point);
    EXPECT_LE(log.ByteCount() / log.Count(), 93u) << log.ByteCount();
}

}  // namespace
