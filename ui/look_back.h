#pragma once
// Going back through a run: a cursor over the run's log that shows any trace
// point again as the window showed it, marked as the past, while the run
// waits at its trace point or after it has ended. It never calls into the
// worker; only the Step that follows the live trace point does.

#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "trace/run_log.h"

// The listing's highlight and the note while the past is shown.
inline constexpr Color kPastColor{200, 90, 0};

// The controls of the main window a look back changes.
struct LookBackControls {
    CDialog& dialog;
    CStatic& mazeFrame;
    CListCtrl& listing;
    CEdit& editStartZ;
    CEdit& editStartS;
    CEdit& editZielZ;
    CEdit& editZielS;
    CButton& step;
};

// start_z, start_s, ziel_z, ziel_s into their fields, in that order.
void ShowWatchValues(const std::array<CEdit*, 4>& fields, const WatchValues& watch);

class LookBack {
public:
    LookBack(const RunLog& log, const LookBackControls& controls) : m_log(log), m_c(controls) {}

    // The note that says which trace point is shown, once the controls exist.
    void Create();
    // The note to the left of the watch frame, after every layout.
    void Place(const Rect& place);
    // The note is one of the window's notes, of which its owner shows one
    // at a time: shown only while the past is.
    void ShowNote(bool show) { m_note.ShowWindow(show && IsLookingBack()); }
    CStatic& Note() { return m_note; }

    // Shows trace point index of the run's log, or the live window for
    // LiveIndex(); false, and nothing changed, where the run does not hold
    // still or there is no such trace point.
    bool GoTo(int index);
    // One trace point back; false if there is none to go back to now.
    bool Back();
    // One forward; false if the live window shows, so the press is Step's.
    bool Forward();
    // Live again with the history gone: a new run begins.
    void Drop();

    bool IsLookingBack() const { return m_shown >= 0; }
    // The trace point shown, null when live.
    const ShownTracePoint* Shown() const { return IsLookingBack() ? &m_past : nullptr; }
    // The row the listing keeps highlighted against clicks, -1 for none.
    int PinnedRow() const;

    // The index the live window stands for: while the run waits it shows its
    // newest trace point; after the run, the idle window comes after them.
    int LiveIndex() const;
    int ShownIndex() const { return IsLookingBack() ? m_shown : LiveIndex(); }
    // The window may show another trace point now.
    bool CanMove() const;

    // After each move: another trace point shows, or the live window.
    std::function<void()> onMove;

private:
    int Count() const { return int(m_log.Count()); }
    void ShowPast(int index);
    void ShowLive();
    void RepaintMaze();

    const RunLog& m_log;
    LookBackControls m_c;
    CStatic m_note;
    int m_shown = -1;  // the index of the trace point shown, -1 when live
    ShownTracePoint m_past;  // that trace point
    int m_liveTopIndex = 0;  // where the live listing was scrolled to
};
