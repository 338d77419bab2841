#pragma once
// The window as the worker sees it: the watch values and the operations a
// trace point asks of the main window. The main window implements it on the
// interface thread; tests and the trace driver implement it with recorders.

#include <atomic>
#include <functional>

// Pixel rectangle in client coordinates; right and bottom lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr bool IsRectEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Moves every edge outwards by dx, dy (inwards when negative).
constexpr Rect InflateRect(Rect r, int dx, int dy) {
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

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
    virtual Rect MazeFrameRect() = 0;  // the maze frame in client coordinates
    virtual void InvalidateRect(const Rect& rect) = 0;  // with background erase
    virtual void UpdateData() = 0;  // watch values into their fields
    virtual void UpdateWindow() = 0;  // repaint what is invalid, now
    virtual void EnableStart(bool enable) = 0;
    virtual void EnableStep(bool enable) = 0;
    virtual int GetSpeed() = 0;

    // Called by every trace point before anything else; only recorders care.
    virtual void NoteTracePoint(int row, int mazeRow, int mazeColumn) {
        (void)row;
        (void)mazeRow;
        (void)mazeColumn;
    }
};

// The main window, reachable from the worker; set before any run starts.
extern TraceWindow* g_pDlg;
