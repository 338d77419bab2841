#include "trace/trace.h"

#include <chrono>

#include "trace/pacing.h"
#include "trace/stop_rules.h"

TraceWindow* g_pDlg = nullptr;
std::atomic<int> g_nSelectedRow{-1};
RunLog g_runLog;

namespace {

// Clears the old row while g_nSelectedRow still names it, and names the new
// one before selecting it: the window's selection pinning relies on it.
void MoveHighlight(TraceWindow& window, int row) {
    const int previous = g_nSelectedRow;
    if (previous >= 0) window.SetItemSelected(previous, false);
    g_nSelectedRow = row;
    window.SetItemSelected(row, true);
    window.EnsureVisible(row);
}

}  // namespace

void SelectSourceRow(int row) {
    TraceWindow& window = *g_pDlg;
    window.RunOperations([&] { MoveHighlight(window, row); });
}

void ShowTracePoint(const TracePoint& point) {
    TraceWindow& window = *g_pDlg;
    const auto handedOver = std::chrono::steady_clock::now();
    window.NoteTracePoint(point);
    std::uint64_t ticket = 0;
    Pace pace;
    window.RunOperations([&] {
        // Logged in the same trip, before Step is enabled for it: whoever
        // finds it in the log finds the window showing it.
        g_runLog.Append(point);
        MoveHighlight(window, point.row);
        window.InvalidateCells(point);
        window.UpdateData();
        window.UpdateWindow();
        // The ticket is taken before Step can be pressed for this trace point.
        ticket = g_stepGate.TakeTicket();
        window.EnableStep(true);
        pace = g_stopRules.Decide(point, window.GetSpeed());
        if (!pace.stop.Pauses()) return;
        if (pace.stop.kind == StopKind::Breakpoint) g_runLog.NoteBreakpointHold();
        if (pace.stop.kind != StopKind::Slider) window.ShowStop(pace.stop);
        g_stepGate.Hold(ticket);
    });
    if (pace.stop.Pauses())
        g_stepGate.Wait(ticket);
    else
        SleepFor(PauseMilliseconds(pace.speed), handedOver);
}
