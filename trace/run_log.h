#pragma once
// The record of a run: every trace point's value, appended as the run makes
// it, reachable by number. It keeps the cells each trace point refreshed and
// now and then the whole picture, so that any trace point is rebuilt from the
// nearest keyframe before it in a few microseconds, and a long run fits in a
// few megabytes. Appended on the worker, read on the interface thread.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "trace/run_figures.h"
#include "trace/trace_point.h"

// A trace point worth finding again on the position bar: where the goal was
// found, the deepest point so far, where a breakpoint held the run.
struct Landmark {
    enum class Kind { Goal, Deepest, Breakpoint } kind = Kind::Goal;
    std::size_t index = 0;  // of those kept
    int value = 0;  // the depth of the deepest, the listing row of a hold

    bool operator==(const Landmark&) const = default;
};

// A logged trace point without its picture.
struct LoggedTracePoint {
    int row = -1;
    int mazeRow = kNoPictureChange;
    int mazeColumn = 0;
    WatchValues watch{};
    int depth = 0;

    bool operator==(const LoggedTracePoint&) const = default;
};

class RunLog {
public:
    static constexpr std::size_t kDefaultCapacity = 1'000'000;
    // Trace points from one keyframe to the next.
    static constexpr std::size_t kKeyframeSpacing = 1024;

    // Past capacity trace points the oldest is dropped for each new one.
    explicit RunLog(std::size_t capacity = kDefaultCapacity);

    // Takes effect at the next Clear.
    void SetCapacity(std::size_t capacity);

    void Append(const TracePoint& point);
    // The newest trace point is where a breakpoint holds the run.
    void NoteBreakpointHold();
    void Clear();

    // Trace points kept, and those dropped before them since the last Clear.
    // Indexes below count kept ones, 0 the oldest kept.
    std::size_t Count() const;
    std::size_t Dropped() const;

    // The window as trace point index left it.
    ShownTracePoint At(std::size_t index) const;
    LoggedTracePoint PointAt(std::size_t index) const;
    // The run in numbers as trace point index left it: the nearest
    // keyframe's totals and the few trace points since.
    RunFigures FiguresAt(std::size_t index) const;
    // Those kept, by index; the deepest is the first to reach the greatest depth.
    std::vector<Landmark> Landmarks() const;

    // The nearest trace point after or before index on a listing row, or at
    // a depth of at most the one given; none if there is none kept.
    std::optional<std::size_t> NextOnRow(std::size_t index, int row) const;
    std::optional<std::size_t> PreviousOnRow(std::size_t index, int row) const;
    std::optional<std::size_t> NextAtDepth(std::size_t index, int maxDepth) const;
    std::optional<std::size_t> PreviousAtDepth(std::size_t index, int maxDepth) const;

    // The memory the log holds, itself included.
    std::size_t ByteCount() const;

private:
    // One trace point, small: its refreshed cells inline, a whole picture
    // (rare: the maze read, the markers set) as a keyframe of its own.
    struct Entry {
        WatchValues watch;
        std::int32_t mazeRow;
        std::int32_t mazeColumn;
        std::uint16_t depth;
        std::uint8_t row;
        std::uint8_t cellCount;  // kWhole: the whole picture
        std::uint16_t cell[TracePoint::kMaxCells];
        char byte[TracePoint::kMaxCells];
    };
    static constexpr std::uint8_t kWhole = 0xFF;

    // The picture and the figures after the trace point of an absolute index.
    struct Keyframe {
        std::size_t index;
        MazePicture picture;
        RunFigures figures;
    };

    static Entry EntryOf(const TracePoint& point);
    static void ApplyCells(const Entry& entry, MazePicture& picture);
    void DropOldest();
    const Keyframe* KeyframeBefore(std::size_t absolute) const;
    template <typename Match>
    std::optional<std::size_t> Find(std::size_t index, int step, Match match) const;

    mutable std::mutex m_mutex;
    std::size_t m_capacity;
    std::size_t m_nextCapacity;
    std::size_t m_dropped = 0;
    std::deque<Entry> m_entries;
    std::deque<Keyframe> m_keyframes;  // by index, none before the first kept
    MazePicture m_first;  // after the first kept trace point
    MazePicture m_newest;  // after the last
    RunFigures m_firstFigures;
    RunFigures m_newestFigures;
    std::size_t m_deepest = 0;  // absolute indexes
    std::deque<std::size_t> m_holds;
};
