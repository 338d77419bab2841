/*
 * Settles at each trace point whether the run pauses and why, or at what speed it goes on. One
 * mutex guards the breakpoints, the target and the pause request; Decide consumes the latter two,
 * while breakpoints outlast a pause and Reset.
 */
#include "trace/stop_rules.h"

#include <utility>

StopRules g_stopRules;

namespace {

constexpr int kFullSpeed = 10;

bool Meets(const RunTarget& target, const TracePoint& point) {
    switch (target.kind) {
    case RunTarget::Kind::Row:
        return point.row == target.value;
    case RunTarget::Kind::Depth:
        return point.depth <= target.value;
    // Not met here: Decide tests breakpoints first, so this kind merely keeps the run at full
    // speed.
    case RunTarget::Kind::NextBreakpoint:
        break;
    }
    return false;
}

// bitset::test throws past its size, where row -1 would land once cast to size_t.
bool InListing(int row) { return row >= 0 && row < kSourceLineCount; }

}  // namespace

std::optional<int> HoldingRow(int row) {
    const std::optional<ListingFunction> function = FunctionOfRow(row);
    if (!function) return std::nullopt;
    // Row 53 moves on to 57; row 84 finds nothing up to 85.
    for (int later = row; later <= function->end; ++later)
        if (IsTracedRow(later)) return later;
    return std::nullopt;
}

void StopRules::SetBreakpoints(const std::set<int>& rows) {
    std::lock_guard lock(m_mutex);
    m_breakpoints.reset();
    // Untraced rows are dropped, not moved on as in ToggleBreakpoint.
    for (const int row : rows)
        if (IsTracedRow(row)) m_breakpoints.set(std::size_t(row));
}

BreakpointToggle StopRules::ToggleBreakpoint(int row) {
    const std::optional<int> holding = HoldingRow(row);
    if (!holding) return {};
    std::lock_guard lock(m_mutex);
    const bool set = !m_breakpoints.test(std::size_t(*holding));
    m_breakpoints.set(std::size_t(*holding), set);
    return {set ? BreakpointToggle::Kind::Set : BreakpointToggle::Kind::Cleared, *holding};
}

bool StopRules::HasBreakpoint(int row) const {
    std::lock_guard lock(m_mutex);
    return InListing(row) && m_breakpoints.test(std::size_t(row));
}

std::set<int> StopRules::Breakpoints() const {
    std::lock_guard lock(m_mutex);
    std::set<int> rows;
    for (int row = 0; row < kSourceLineCount; ++row)
        if (m_breakpoints.test(std::size_t(row))) rows.insert(row);
    return rows;
}

void StopRules::RunTo(const RunTarget& target) {
    std::lock_guard lock(m_mutex);
    m_target = target;
}

void StopRules::FollowSlider() {
    std::lock_guard lock(m_mutex);
    m_target.reset();
}

void StopRules::RequestPause() {
    std::lock_guard lock(m_mutex);
    m_pauseRequested = true;
}

bool StopRules::AtFullSpeed() const {
    std::lock_guard lock(m_mutex);
    return m_target.has_value();
}

Pace StopRules::Decide(const TracePoint& point, int speed) {
    std::lock_guard lock(m_mutex);
    const Stop stop{.row = point.row};
    const bool breakpoint = InListing(point.row) && m_breakpoints.test(std::size_t(point.row));
    Pace pace{stop, m_target ? kFullSpeed : speed};
    // Order decides the reason given: a breakpoint on the target's row counts as Breakpoint, so
    // ShowTracePoint logs the hold, but a pause request there hides it.
    if (std::exchange(m_pauseRequested, false))
        pace.stop.kind = StopKind::PauseKey;
    else if (breakpoint)
        pace.stop.kind = StopKind::Breakpoint;
    else if (m_target && Meets(*m_target, point))
        pace.stop.kind = StopKind::Target;
    else if (!m_target && speed == 0)
        pace.stop.kind = StopKind::Slider;
    // Any pause ends the target, even one short of it, so the slider's speed applies again unless
    // RunTo sets another.
    if (pace.stop.Pauses()) m_target.reset();
    return pace;
}

void StopRules::Reset() {
    std::lock_guard lock(m_mutex);
    m_target.reset();
    m_pauseRequested = false;
}
