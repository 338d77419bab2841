/*
 * Keeps the latest trace points of a run as small entries that hold just the changed cells, and
 * rebuilds the picture or the figures at any of them by replaying entries from a keyframe or from
 * the first kept state. Callers count indexes from the oldest kept entry. Inside, keyframes, holds
 * and m_deepest use absolute numbers, m_dropped plus the index, which stay right when old entries
 * go. DropOldest and KeyframeBefore rely on the lock their caller holds.
 */
#include "trace/run_log.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

// At least 1: with 0, Append would drop from an empty log.
RunLog::RunLog(std::size_t capacity) : m_capacity(capacity > 0 ? capacity : 1), m_nextCapacity(m_capacity) {}

// Waits for the next Clear: Append drops only when the size equals the capacity, which a limit
// lowered below the present size would never meet.
void RunLog::SetCapacity(std::size_t capacity) {
    std::lock_guard lock(m_mutex);
    m_nextCapacity = capacity > 0 ? capacity : 1;
}

RunLog::Entry RunLog::EntryOf(const TracePoint& point) {
    // Narrowed to keep entries small: the row has to fit in 8 bits and the depth in 16.
    Entry entry{point.watch, point.mazeRow, point.mazeColumn, std::uint16_t(point.depth), std::uint8_t(point.row),
                std::uint8_t(point.whole ? kWhole : point.cellCount), {}, {}};
    for (int i = 0; i < point.cellCount && !point.whole; ++i) {
        entry.cell[i] = point.cells[i].cell;
        entry.byte[i] = point.cells[i].byte;
    }
    return entry;
}

// A cell number is row * kGridColumns + column. Not for an entry marked kWhole, whose cellCount is
// no count; its picture is in its keyframe.
void RunLog::ApplyCells(const Entry& entry, MazePicture& picture) {
    for (int i = 0; i < entry.cellCount; ++i)
        picture.cells[entry.cell[i] / kGridColumns][entry.cell[i] % kGridColumns] = entry.byte[i];
}

void RunLog::Append(const TracePoint& point) {
    std::lock_guard lock(m_mutex);
    // With a capacity of 1 this empties the log, and the new entry sets the first picture and
    // figures again below.
    if (m_entries.size() == m_capacity) DropOldest();
    const Entry entry = EntryOf(point);
    if (point.whole)
        m_newest = *point.whole;
    else
        ApplyCells(entry, m_newest);
    const int maxDepthBefore = m_newestFigures.maxDepth;
    m_newestFigures.Count(point.row, point.depth);
    m_entries.push_back(entry);
    const std::size_t absolute = m_dropped + m_entries.size() - 1;
    // Only a greater depth moves the mark, so it stays on the first point that reached the
    // maximum.
    if (m_newestFigures.maxDepth > maxDepthBefore) m_deepest = absolute;
    if (m_entries.size() == 1) {
        m_first = m_newest;
        m_firstFigures = m_newestFigures;
    }
    // A whole picture gets its own keyframe because its entry has no cells to replay. The regular
    // ones keep a replay shorter than kKeyframeSpacing entries.
    if (point.whole || absolute % kKeyframeSpacing == 0) m_keyframes.push_back({absolute, m_newest, m_newestFigures});
}

void RunLog::NoteBreakpointHold() {
    std::lock_guard lock(m_mutex);
    if (!m_entries.empty()) m_holds.push_back(m_dropped + m_entries.size() - 1);
}

// The second oldest becomes the first: the picture after it is the first's
// with its cells, or its own keyframe.
void RunLog::DropOldest() {
    m_entries.pop_front();
    ++m_dropped;
    while (!m_keyframes.empty() && m_keyframes.front().index < m_dropped) m_keyframes.pop_front();
    while (!m_holds.empty() && m_holds.front() < m_dropped) m_holds.pop_front();
    if (m_entries.empty()) return;
    const Entry& first = m_entries.front();
    // The figures go on counting from the dropped steps, so step numbers still start at the run's
    // beginning.
    m_firstFigures.Count(first.row, first.depth);
    // Keyframes before the new first entry are gone by now, so the front one is its own.
    if (first.cellCount == kWhole)
        m_first = m_keyframes.front().picture;
    else
        ApplyCells(first, m_first);
}

void RunLog::Clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_keyframes.clear();
    m_holds.clear();
    m_capacity = m_nextCapacity;
    m_dropped = 0;
    m_deepest = 0;
    m_first = m_newest = MazePicture{};
    m_firstFigures = m_newestFigures = RunFigures{};
}

std::size_t RunLog::Count() const {
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

std::size_t RunLog::Dropped() const {
    std::lock_guard lock(m_mutex);
    return m_dropped;
}

// The nearest keyframe at or before absolute; null where the first kept
// picture is nearer.
const RunLog::Keyframe* RunLog::KeyframeBefore(std::size_t absolute) const {
    // Finds the first keyframe past absolute and steps back one: with keyframes at 0, 64 and 128,
    // 100 gets 64 and 128 gets itself.
    const auto after = std::upper_bound(m_keyframes.begin(), m_keyframes.end(), absolute,
                                        [](std::size_t index, const Keyframe& key) { return index < key.index; });
    return after == m_keyframes.begin() ? nullptr : &*std::prev(after);
}

// The index has to be below Count(); it is not checked.
ShownTracePoint RunLog::At(std::size_t index) const {
    std::lock_guard lock(m_mutex);
    const std::size_t absolute = m_dropped + index;
    const Keyframe* key = KeyframeBefore(absolute);
    ShownTracePoint shown;
    shown.picture = key ? key->picture : m_first;
    // The starting state already includes its own entry, hence the + 1. With 5 dropped, index 3 is
    // absolute 8; from a keyframe at 6, entries 7 and 8 are applied.
    for (std::size_t i = (key ? key->index : m_dropped) + 1; i <= absolute; ++i)
        ApplyCells(m_entries[i - m_dropped], shown.picture);
    const Entry& entry = m_entries[index];
    shown.row = entry.row;
    shown.watch = entry.watch;
    shown.depth = entry.depth;
    return shown;
}

LoggedTracePoint RunLog::PointAt(std::size_t index) const {
    std::lock_guard lock(m_mutex);
    const Entry& entry = m_entries[index];
    return {entry.row, entry.mazeRow, entry.mazeColumn, entry.watch, entry.depth};
}

RunFigures RunLog::FiguresAt(std::size_t index) const {
    std::lock_guard lock(m_mutex);
    const std::size_t absolute = m_dropped + index;
    const Keyframe* key = KeyframeBefore(absolute);
    RunFigures figures = key ? key->figures : m_firstFigures;
    for (std::size_t i = (key ? key->index : m_dropped) + 1; i <= absolute; ++i) {
        const Entry& entry = m_entries[i - m_dropped];
        figures.Count(entry.row, entry.depth);
    }
    figures.partial = m_dropped > 0;
    return figures;
}

std::vector<Landmark> RunLog::Landmarks() const {
    std::lock_guard lock(m_mutex);
    std::vector<Landmark> landmarks;
    if (m_entries.empty()) return landmarks;
    const auto kept = [this](std::size_t absolute) { return absolute >= m_dropped; };
    // goalStep counts from 1, absolute numbers from 0: step 12 is absolute 11, which with 4
    // dropped is index 7. A goal that has been dropped gets no landmark.
    if (const auto goal = m_newestFigures.goalStep; goal && kept(*goal - 1))
        landmarks.push_back({Landmark::Kind::Goal, *goal - 1 - m_dropped, 0});
    if (m_newestFigures.maxDepth > 0 && kept(m_deepest))
        landmarks.push_back({Landmark::Kind::Deepest, m_deepest - m_dropped, m_newestFigures.maxDepth});
    // Needs no test for kept ones, as DropOldest removes the holds of dropped entries.
    for (const std::size_t hold : m_holds)
        landmarks.push_back({Landmark::Kind::Breakpoint, hold - m_dropped, m_entries[hold - m_dropped].row});
    // Stable, so landmarks on the same point stay in the order goal, deepest, breakpoint.
    std::stable_sort(landmarks.begin(), landmarks.end(),
                     [](const Landmark& a, const Landmark& b) { return a.index < b.index; });
    return landmarks;
}

template <typename Match>
std::optional<std::size_t> RunLog::Find(std::size_t index, int step, Match match) const {
    std::lock_guard lock(m_mutex);
    // Signed, so that a backward search from index 0 reaches -1 and ends. The search starts beside
    // index and never returns index itself.
    const auto count = std::ptrdiff_t(m_entries.size());
    for (auto i = std::ptrdiff_t(index) + step; i >= 0 && i < count; i += step)
        if (match(m_entries[std::size_t(i)])) return std::size_t(i);
    return std::nullopt;
}

std::optional<std::size_t> RunLog::NextOnRow(std::size_t index, int row) const {
    return Find(index, 1, [row](const Entry& entry) { return entry.row == row; });
}

std::optional<std::size_t> RunLog::PreviousOnRow(std::size_t index, int row) const {
    return Find(index, -1, [row](const Entry& entry) { return entry.row == row; });
}

// With a maxDepth of 3, points at depth 4 or more are passed over, so a search can skip the calls
// made from the current one.
std::optional<std::size_t> RunLog::NextAtDepth(std::size_t index, int maxDepth) const {
    return Find(index, 1, [maxDepth](const Entry& entry) { return entry.depth <= maxDepth; });
}

std::optional<std::size_t> RunLog::PreviousAtDepth(std::size_t index, int maxDepth) const {
    return Find(index, -1, [maxDepth](const Entry& entry) { return entry.depth <= maxDepth; });
}

std::size_t RunLog::ByteCount() const {
    std::lock_guard lock(m_mutex);
    return sizeof(*this) + m_entries.size() * sizeof(Entry) + m_keyframes.size() * sizeof(Keyframe);
}
