#pragma once
// The window as the worker sees it: the watch values and the operations a
// trace point asks of the main window. The main window implements it on the
// interface thread; tests and the trace driver implement it with recorders.
// Trace points speak in cells; pixels are the window's business.

#include <atomic>
#include <functional>

#include "trace/stop_rules.h"
#include "trace/trace_point.h"

class TraceWindow {
public:
    virtual ~TraceWindow() = default;

    // Parameters of the search call that ran last. The worker writes them
    // directly; they reach the fields only through UpdateData().
    std::atomic<int> m_nStartZ{0};
    std::atomic<int> m_nStartS{0};
    std::atomic<int> m_nZielZ{0};
    std::atomic<int> m_nZielS{0};

    // Runs a trace point's operations as one call: the main window carries
    // them out in a single trip to the interface thread, so that it paints
    // once per trace point.
    virtual void RunOperations(const std::function<void()>& operations) { operations(); }

    // Each operation has completed when it returns. item -1 with selected
    // false clears the selection of every item.
    virtual void SetItemSelected(int item, bool selected) = 0;
    virtual void EnsureVisible(int item) = 0;
    // The maze area measured, then the cells the trace point refreshes (or
    // the whole area) invalidated with background erase; the window's
    // picture takes the point's cells.
    virtual void InvalidateCells(const TracePoint& point) = 0;
    virtual void UpdateData() = 0;  // watch values into their fields
    virtual void UpdateWindow() = 0;  // repaint what is invalid, now
    virtual void EnableStart(bool enable) = 0;
    virtual void EnableStep(bool enable) = 0;
    virtual int GetSpeed() = 0;
    // Why the trace point pauses, when it is not the slider at 0.
    virtual void ShowStop(const Stop& stop) = 0;

    // Each trace point's value before its operations; only recorders care.
    virtual void NoteTracePoint(const TracePoint& point) { (void)point; }
};

// The main window, reachable from the worker; set before any run starts.
extern TraceWindow* g_pDlg;
