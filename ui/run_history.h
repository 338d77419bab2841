#pragma once
// What the window showed at every trace point of a run, so that a teacher
// can go back through it. Only the cells that changed from one trace point
// to the next are kept, not the grid, so a long run fits in a few megabytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <tuple>

#include "ui/maze_view.h"

// The window at one trace point.
struct ShownTracePoint {
    int row = -1;  // the highlighted listing row
    std::array<int, 4> fields{};  // start_z, start_s, ziel_z, ziel_s as shown
    MazeState maze;

    bool operator==(const ShownTracePoint&) const = default;
};

class RunHistory {
public:
    static constexpr std::size_t kDefaultCapacity = 1'000'000;

    // Past capacity trace points the oldest is dropped for each new one.
    explicit RunHistory(std::size_t capacity = kDefaultCapacity);

    void Record(int row, const std::array<int, 4>& fields, const MazeState& maze);
    void Clear();

    // Trace points kept, and those dropped before them since the last Clear.
    std::size_t Count() const { return m_frames.size(); }
    std::size_t Dropped() const { return m_dropped; }

    // Kept trace point index (below Count(), 0 the oldest); valid until the
    // next call.
    // Walks from the one asked for last, so neighbours come cheap.
    const ShownTracePoint& At(std::size_t index);

    // The memory the history holds, itself included.
    std::size_t ByteCount() const;

private:
    // A cell's byte before and after a trace point.
    struct CellChange {
        std::uint16_t cell;  // z * kGridColumns + s
        char before;
        char after;
    };
    // Everything of a trace point but its grid, and how many cells changed
    // from the trace point before.
    struct Frame {
        int row;
        std::array<int, 4> fields;
        std::tuple<int, int, int, int, int, int, int, int> maze;  // counts, start, goal, position
        std::uint32_t changes;
    };

    static Frame FrameOf(const ShownTracePoint& point, std::uint32_t changes);
    static void Apply(const Frame& frame, ShownTracePoint& point);
    std::uint32_t RecordChanges(const MazeState& maze);
    void DropOldest();
    void Forward();
    void Back();

    std::size_t m_capacity;
    std::size_t m_dropped = 0;
    std::deque<Frame> m_frames;
    std::deque<CellChange> m_changes;  // of every frame but the first, in order
    ShownTracePoint m_last;  // the newest, whole: the next one is compared with it
    // What At gave last, its index and where its frame's changes end; the
    // walk starts from the newest after each Record.
    ShownTracePoint m_cursor;
    std::size_t m_cursorIndex = 0;
    std::size_t m_cursorChangesEnd = 0;
    bool m_cursorValid = false;
};
