/*
 * Records trace points as small frames plus a shared list of cell changes, and rebuilds the
 * picture of a chosen one. Recording keeps just the newest point as a full picture; each frame
 * holds its scalars and the number of changes that led to it from the one before. At moves a
 * cursor copy step by step from where it last stood, redoing or undoing those changes, so
 * neighbouring points are cheap. Recording and clearing invalidate the cursor.
 */
#include "ui/run_history.h"

#include <cstring>

// With a capacity of 0 the first Record would drop from an empty list.
RunHistory::RunHistory(std::size_t capacity) : m_capacity(capacity > 0 ? capacity : 1) {}

namespace {

// A picture's counts, start, goal and position, for a frame to keep.
template <typename State>
auto Scalars(State& maze) {
    return std::tie(maze.rows, maze.columns, maze.startZ, maze.startS, maze.zielZ, maze.zielS, maze.positionZ,
                    maze.positionS);
}

}  // namespace

RunHistory::Frame RunHistory::FrameOf(const ShownTracePoint& point, std::uint32_t changes) {
    return {point.row, point.fields, Scalars(point.maze), changes};
}

void RunHistory::Apply(const Frame& frame, ShownTracePoint& point) {
    point.row = frame.row;
    point.fields = frame.fields;
    Scalars(point.maze) = frame.maze;
}

void RunHistory::Record(int row, const std::array<int, 4>& fields, const MazeState& maze) {
    if (m_frames.size() == m_capacity) DropOldest();
    // Compares with m_last while it still holds the previous point, so this must come before the
    // assignments below. The first frame has nothing before it and counts no changes.
    const std::uint32_t changes = m_frames.empty() ? 0 : RecordChanges(maze);
    m_last.row = row;
    m_last.fields = fields;
    m_last.maze = maze;
    m_frames.push_back(FrameOf(m_last, changes));
    m_cursorValid = false;
}

// Rows compared whole first: most trace points change a cell or two.
std::uint32_t RunHistory::RecordChanges(const MazeState& maze) {
    std::uint32_t changes = 0;
    for (int z = 0; z < kGridRows; ++z) {
        const char* before = m_last.maze.cells[z];
        const char* after = maze.cells[z];
        if (std::memcmp(before, after, kGridColumns) == 0) continue;
        for (int s = 0; s < kGridColumns; ++s) {
            if (before[s] == after[s]) continue;
            // Row and column in one number: in a grid 100 wide, row 3, column 7 is 307.
            m_changes.push_back({std::uint16_t(z * kGridColumns + s), before[s], after[s]});
            ++changes;
        }
    }
    return changes;
}

// The second oldest becomes the first: the changes that led to it go.
void RunHistory::DropOldest() {
    m_frames.pop_front();
    ++m_dropped;
    if (m_frames.empty()) return;
    // Changes lie in frame order, so those of the new first frame stand at the front. Nothing
    // before it is left to step back to.
    m_changes.erase(m_changes.begin(), m_changes.begin() + m_frames.front().changes);
    m_frames.front().changes = 0;
}

void RunHistory::Clear() {
    m_frames.clear();
    m_changes.clear();
    m_dropped = 0;
    m_cursorValid = false;
}

// Needs a recorded frame and an index below their count. The reference is to the cursor, so the
// next call may change what it shows.
const ShownTracePoint& RunHistory::At(std::size_t index) {
    if (!m_cursorValid) {
        m_cursor = m_last;
        m_cursorIndex = m_frames.size() - 1;
        m_cursorChangesEnd = m_changes.size();
        m_cursorValid = true;
    }
    while (m_cursorIndex < index) Forward();
    while (m_cursorIndex > index) Back();
    return m_cursor;
}

void RunHistory::Forward() {
    // The next frame's changes begin where those of the cursor's frame end.
    const Frame& next = m_frames[m_cursorIndex + 1];
    for (std::uint32_t i = 0; i < next.changes; ++i) {
        const CellChange& change = m_changes[m_cursorChangesEnd + i];
        m_cursor.maze.cells[change.cell / kGridColumns][change.cell % kGridColumns] = change.after;
    }
    m_cursorChangesEnd += next.changes;
    ++m_cursorIndex;
    Apply(next, m_cursor);
}

void RunHistory::Back() {
    const Frame& current = m_frames[m_cursorIndex];
    for (std::uint32_t i = 1; i <= current.changes; ++i) {
        // The current frame's changes are the last ones before m_cursorChangesEnd; putting their
        // old values back gives the previous picture.
        const CellChange& change = m_changes[m_cursorChangesEnd - i];
        m_cursor.maze.cells[change.cell / kGridColumns][change.cell % kGridColumns] = change.before;
    }
    m_cursorChangesEnd -= current.changes;
    --m_cursorIndex;
    Apply(m_frames[m_cursorIndex], m_cursor);
}

std::size_t RunHistory::ByteCount() const {
    return sizeof(*this) + m_frames.size() * sizeof(Frame) + m_changes.size() * sizeof(CellChange);
}
