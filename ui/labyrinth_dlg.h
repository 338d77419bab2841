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
#include "ui/cell_cursor.h"
#include "ui/export_subject.h"
#include "ui/language_menu.h"
#include "ui/listing_numbers.h"
#include "ui/listing_zoom.h"
#include "ui/live_changes.h"
#include "ui/look_back.h"
#include "ui/maze_editor.h"
#include "ui/maze_view.h"
#include "ui/position_bar.h"
#include "ui/presenter_mode.h"
#include "ui/prompt_typing.h"
#include "ui/run_figures_view.h"
#include "ui/run_telling.h"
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
    const MazeEditor& Editor() const { return m_editor; }
    // What Ctrl+E and the menu's entry call; set by the program's start-up,
    // as the export lies above the window.
    void SetExportHandler(ExportHandler handler) { m_exportHandler = std::move(handler); }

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
    void OnMouseMove(unsigned flags, Point point) override;
    void OnLButtonUp(unsigned flags, Point point) override;
    bool OnMouseWheel(unsigned flags, int delta) override;
    bool OnToolHitTest(Point point, ToolInfo& info) override;

private:
    void AppendAboutEntry();
    // The template's tab order, then the listing, the maze and the position bar.
    void SetTabOrder();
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
    // The counts in the listing and the figures of the trace point the
    // window shows; called wherever it comes to show one, live or looked back at.
    void ShowFigures();
    // The next or previous landmark of the run from the trace point shown.
    bool GoToLandmark(int direction);
    // The slider's full speed, or a run going on at it to a target.
    bool AtFullSpeed() const;
    // What a screen reader hears of the trace point the window shows now.
    void TellShown();
    // The keyboard's cell over the maze moved: marked and told.
    void ShowCellCursor();
    // One note at a time where the notes go, the first that has something to
    // say of: a breakpoint just set elsewhere than asked, the look back's, the
    // stop's, the terminal's prompt's.
    void ShowNotes();
    // The notes and the figures in the notes' place; outside presenter mode
    // a note shown keeps two lines of it from the figures.
    void PlaceNotes();
    // F9 or a double click on a listing row.
    bool ToggleBreakpoint(int row);
    // The note of the last toggle, "" for none.
    void SetBreakpointNote(const Text& note);
    void Relayout();
    // Enter and Escape close the window only when nothing would be lost.
    bool KeepsOpen() const;
    // Edit mode begins only while no run and no look back is open.
    bool MayEdit() const;
    void AppendExportEntry();
    bool Export();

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
    ListingNumbers m_listingNumbers{*this, m_sourceList};
    RunFiguresView m_figures;
    Rect m_notesPlace;
    bool m_noteKeepsRoom = false;  // a note shown takes room above the figures
    CallView m_callView{g_runLog};
    WindowScale m_windowScale{*this, {m_start, m_watchFrame, m_editStartZ, m_labelStartZ}, [this] { Relayout(); }};
    PresenterMode m_presenterMode{*this, m_listingZoom};
    PromptTyping m_promptTyping{*this};
    LanguageMenu m_languageMenu{*this};
    MazeEditor m_editor{*this, [this] { return MazeArea(); }, [this] { return MayEdit(); }};
    CStatic* m_noteShown = nullptr;  // the one note the window shows, if any
    CellCursor m_cellCursor;
    RunTelling m_telling{{*this,
                          m_sourceList,
                          m_mazeFrame,
                          {&m_labelStartZ, &m_labelStartS, &m_labelZielZ, &m_labelZielS},
                          {&m_editStartZ, &m_editStartS, &m_editZielZ, &m_editZielS},
                          m_speed,
                          [this]() -> const ShownTracePoint& { return ShownNow(); },
                          [this] { return MazeArea(); }}};
    ExportHandler m_exportHandler;
};
