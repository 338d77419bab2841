#pragma once
// The main window: the source listing, the maze picture with the watch
// fields below it, Start, the speed slider and Step. It carries out on the
// interface thread every window operation the worker's trace points ask for.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/font.h"
#include "platform/icon.h"
#include "trace/trace.h"
#include "ui/breakpoints.h"
#include "ui/call_view.h"
#include "ui/language_menu.h"
#include "ui/listing_zoom.h"
#include "ui/live_changes.h"
#include "ui/look_back.h"
#include "ui/maze_view.h"
#include "ui/position_bar.h"
#include "ui/presenter_mode.h"
#include "ui/prompt_typing.h"
#include "ui/window_keys.h"
#include "ui/window_scale.h"

// The listing's font, for the whole run of the program.
extern const CFont g_listFont;

class CLabyrinthDlg : public CDialog, public TraceWindow {
public:
    CLabyrinthDlg();
    ~CLabyrinthDlg() override;

    // Window operations for the worker; each has been done when it returns,
    // and does nothing once the window has closed.
    void RunOperations(const std::function<void()>& operations) override;
    void SetItemSelected(int item, bool selected) override;
    void EnsureVisible(int item) override;
    void InvalidateCells(const TracePoint& point) override;
    void UpdateData() override;
    void UpdateWindow() override;
    void EnableStart(bool enable) override;
    void EnableStep(bool enable) override;
    int GetSpeed() override;
    void ShowStop(const Stop& stop) override;

    // Every trace point of the current or last run.
    const RunLog& History() const { return g_runLog; }
    CallView& Calls() { return m_callView; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    bool OnDisplayFrame() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnSysCommand(unsigned id) override;
    void OnGetMinMaxInfo(MinMaxInfo* info) override;
    void OnActivate(bool active) override;
    void OnCommand(int id) override;
    void OnListItemChanged(int id, int item) override;
    void OnListItemDoubleClicked(int id, int item) override;
    bool PreTranslateMessage(const KeyMessage& message) override;
    void OnLButtonDown(unsigned flags, Point point) override;
    bool OnMouseWheel(unsigned flags, int delta) override;
    bool OnToolHitTest(Point point, ToolInfo& info) override;

private:
    void AppendAboutEntry();
    // Puts the live trace point's state on the window: the highlight and the
    // row in view, the picture's refreshed cells, the four fields. What
    // shows of a trace point goes on here, and only here.
    void ApplyLiveState();
    void InvalidateRefreshed(const LiveChanges& changes);
    void Noted();
    // The live state on the window and painted, before the worker goes on.
    void ShowLiveNow();
    void CreateCallView();
    // The trace point on the screen: the live one or the one looked back at.
    const ShownTracePoint& ShownNow() const;
    void FillListing();
    Rect MazeArea() const;
    // Moves through the run and stops and goes on by key; false for a key
    // that does nothing now, which the control with the focus then gets.
    bool OnRunKey(KeyAction action);
    // A held run goes on from its live trace point; any look back ends.
    bool GoOn(const std::function<bool()>& goOn);
    void AskForStep();
    void ShowPosition();
    // One note at a time where the notes go, the first that has something to
    // say of: a breakpoint just set elsewhere than asked, the look back's, the
    // stop's, the terminal's prompt's.
    void ShowNotes();
    // F9 or a double click on a listing row.
    bool ToggleBreakpoint(int row);
    // The note of the last toggle, "" for none.
    void SetBreakpointNote(const Text& note);
    void Relayout();
    // Enter and Escape close the window only when nothing would be lost.
    bool KeepsOpen() const;

    CStatic m_mazeFrame;
    CStatic m_labelZielZ;
    CStatic m_labelZielS;
    CEdit m_editZielZ;
    CEdit m_editZielS;
    CStatic m_labelStartZ;
    CEdit m_editStartZ;
    CEdit m_editStartS;
    CStatic m_labelStartS;
    CSliderCtrl m_speed;
    CStatic m_watchFrame;
    CButton m_step;
    CButton m_start;
    CListCtrl m_sourceList;
    HICON m_hIcon;
    // The trace point on the screen: the picture as its refreshes left it,
    // so that any other paint shows that, whatever the worker has changed since.
    ShownTracePoint m_shown;
    bool m_inTrip = false;  // in a trace point's operations
    LiveChanges m_changes;  // not yet on the window
    bool m_frameDue = false;  // the next display frame applies them
    const std::array<CEdit*, 4> m_watchFields{&m_editStartZ, &m_editStartS, &m_editZielZ, &m_editZielS};
    CStatic m_stopNote;  // why the run waits, when not for the slider
    bool m_stopNoted = false;
    CStatic m_breakpointNote;  // until the window shows something new
    bool m_breakpointNoted = false;
    PositionBar m_position;
    BreakpointMarks m_breakpoints;
    LookBack m_lookBack{g_runLog, {*this, m_mazeFrame, m_sourceList, m_editStartZ, m_editStartS, m_editZielZ,
                                   m_editZielS, m_step}};
    ListingZoom m_listingZoom;
    CallView m_callView{g_runLog};
    WindowScale m_windowScale{*this, {m_start, m_watchFrame, m_editStartZ, m_labelStartZ}, [this] { Relayout(); }};
    PresenterMode m_presenterMode{*this, m_listingZoom};
    PromptTyping m_promptTyping{*this};
    LanguageMenu m_languageMenu{*this};
};
