#pragma once
// Where a run pauses besides speed 0: at a breakpoint on a listing row, at
// the target of a continue, a run to a row or a step over or out of a call,
// and at the trace point after a press of Pause. Between a target's setting
// and its trace point the run goes at full speed, whatever the slider says.

#include <bitset>
#include <mutex>
#include <optional>
#include <set>

#include "trace/source_listing.h"
#include "trace/trace_point.h"

// Why a trace point pauses.
enum class StopKind { None, Slider, Breakpoint, Target, PauseKey };

struct Stop {
    StopKind kind = StopKind::None;
    int row = -1;  // the listing row it stopped at

    bool Pauses() const { return kind != StopKind::None; }
    bool operator==(const Stop&) const = default;
};

// What a trace point does after its repaint: pause, or sleep by speed.
struct Pace {
    Stop stop;
    int speed = 0;
};

// Where a run goes on to at full speed: the next breakpoint only, the next
// trace point on a row, or the next at a depth of at most the one given.
struct RunTarget {
    enum class Kind { NextBreakpoint, Row, Depth } kind = Kind::NextBreakpoint;
    int value = 0;
};

// The row a breakpoint set on a listing row holds at: the row itself if a
// trace point reaches it, else the next row of its function that one reaches,
// as a debugger moves a breakpoint off a line without code; none where no
// later row of its function is reached, or between functions.
std::optional<int> HoldingRow(int row);

// What a toggle did: set or cleared the breakpoint on the row it holds at, or
// refused one that could never hold.
struct BreakpointToggle {
    enum class Kind { Refused, Set, Cleared } kind = Kind::Refused;
    int row = -1;  // where it holds

    bool operator==(const BreakpointToggle&) const = default;
};

class StopRules {
public:
    // Keeps only the rows a breakpoint can hold on.
    void SetBreakpoints(const std::set<int>& rows);
    // Sets or clears the breakpoint of the row a breakpoint on row holds at.
    BreakpointToggle ToggleBreakpoint(int row);
    bool HasBreakpoint(int row) const;
    std::set<int> Breakpoints() const;

    void RunTo(const RunTarget& target);
    // A press of Step: on at the slider's speed again.
    void FollowSlider();
    void RequestPause();
    // A target is set: the run paints as at full speed.
    bool AtFullSpeed() const;

    // At a trace point whose slider reads speed: whether it pauses, and
    // why, clearing the target or the request it met.
    Pace Decide(const TracePoint& point, int speed);
    // A new run starts with the slider; breakpoints stay.
    void Reset();

private:
    mutable std::mutex m_mutex;
    std::bitset<kSourceLineCount> m_breakpoints;
    std::optional<RunTarget> m_target;
    bool m_pauseRequested = false;
};

extern StopRules g_stopRules;
