#pragma once
// Going back through a run: the window keeps what it showed at each trace
// point and can show any of them again, marked as the past, while the run
// waits at its trace point or after it has ended. It never calls into the
// worker; only the Step that follows the live trace point does.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "ui/run_history.h"

// The controls of the main window a look back changes or places itself by.
struct LookBackControls {
    CDialog& dialog;
    TraceWindow& window;
    CListCtrl& listing;
    CEdit& editStartZ;
    CEdit& editStartS;
    CEdit& editZielZ;
    CEdit& editZielS;
    CButton& step;
    CStatic& watchFrame;
};

class LookBack {
public:
    explicit LookBack(const LookBackControls& controls) : m_c(controls) {}

    // The note that says which trace point is shown, once the controls exist.
    void Create();
    // The note to the left of the watch frame, after every layout.
    void Place();

    // From the trace points' window operations.
    void RecordTracePoint(int row, const MazeState& maze);
    void NoteSpeed(int speed) { m_paused = speed == 0; }

    // One trace point back; false if there is none to go back to now.
    bool Back();
    // One forward; false if the live window shows, so the press is Step's.
    bool Forward();
    // Live again with the history gone: a new run begins.
    void Drop();

    bool IsLookingBack() const { return m_shown >= 0; }
    // The picture of the trace point shown, null when live.
    const MazeState* ShownMaze();
    // The row the listing keeps highlighted against clicks, -1 for none.
    int PinnedRow() const;
    const RunHistory& History() const { return m_history; }

private:
    int Count() const { return int(m_history.Count()); }
    // The index the live window stands for: while the run waits it shows its
    // newest trace point; after the run, the idle window comes after them.
    int LiveIndex() const;
    int ShownIndex() const { return IsLookingBack() ? m_shown : LiveIndex(); }
    bool CanGoBack() const;
    void ShowPast(int index);
    void ShowLive();
    void RepaintMaze();

    LookBackControls m_c;
    CStatic m_note;
    RunHistory m_history;
    int m_shown = -1;  // the trace point shown, -1 when live
    int m_shownRow = -1;  // its listing row
    int m_liveTopIndex = 0;  // where the live listing was scrolled to
    bool m_paused = false;  // the last trace point read speed 0
};
