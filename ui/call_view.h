#pragma once
// The call view, a window of its own beside the main window: every active
// call of the search at the trace point the main window shows, the current
// call on top, with its parameters, the listing row it is at and the
// direction it is trying. It follows the live run, the look back and every
// move through the run; between runs it is empty. A call selected in it is
// marked in the maze and its row in the listing, until the window moves on,
// Escape selects none or the view closes.

#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/list_window.h"
#include "trace/run_log.h"
#include "ui/active_calls.h"

// Where the view opens: right of the main window and clear of the console
// window, on the screen; beside the main window where nothing else fits.
Rect CallViewPlace(const Rect& mainWindow, const Rect& screen, const std::optional<Rect>& console);

// The mark of the selected call's cell and its listing row, in a colour no
// maze state is drawn in and far from the look back's.
inline constexpr Color kSelectedCallColor{230, 0, 230};

class CallView {
public:
    struct Owner {
        CDialog& dialog;
        CListCtrl& listing;
        // The trace point the main window shows now.
        std::function<const ShownTracePoint&()> shown;
        // The maze area, to repaint when the mark comes or goes.
        std::function<Rect()> mazeArea;
        // Lays the main window out again, for a pane that opens or closes.
        std::function<void()> relayout;
    };

    explicit CallView(const RunLog& log) : m_log(log) {}

    // Open if it was open when the program last ended.
    void Create(const Owner& owner);
    // F2 and the system menu's entry.
    void Toggle();
    bool IsOpen() const { return m_window.IsWindowVisible(); }
    // In presenter mode a pane of the main window, in room its layout makes,
    // so that it covers nothing; otherwise a window of its own.
    void SetPane(bool pane);
    // The pane's height for a few calls; 0 while it is closed or no pane.
    int PaneHeight() const;
    void PlacePane(const Rect& place);

    // Every trace point the main window applies, in the run's order, and
    // the repaint after it.
    void Follow(const TracePoint& point);
    void UpdateWindow(bool byNextFrame);
    // The main window shows trace point index of the log, or the live window.
    void ShowPast(std::size_t index);
    void ShowLive();

    // The selected call's mark on the maze picture, if a call is selected.
    void PaintMark(CDC& dc, const Rect& area, int rows, int columns) const;

    // For tests: the call selected, null for none.
    const ActiveCall* Selected() const;
    int Depth() const { return Calls().Depth(); }

private:
    const ActiveCalls& Calls() const { return m_lookingBack ? m_past : m_live; }
    Text Headline() const;
    std::string CellText(int row, int column) const;
    void OnSelected();
    // The window moves on: the selection goes.
    void Deselect();
    void Open(bool open);

    void PlaceBeside();

    const RunLog& m_log;
    bool m_pane = false;
    std::optional<Owner> m_owner;
    CListWindow m_window;
    ActiveCalls m_live;
    ActiveCalls m_past;
    bool m_lookingBack = false;
    int m_markedRow = -1;  // the listing row shown in the look back's colour
};
