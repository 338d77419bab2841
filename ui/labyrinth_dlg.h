#pragma once
// The main window: the source listing, the maze picture with the watch
// fields below it, Start, the speed slider and Step. It carries out on the
// interface thread every window operation the worker's trace points ask for.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/font.h"
#include "platform/icon.h"
#include "trace/trace.h"
#include "ui/call_view.h"
#include "ui/listing_zoom.h"
#include "ui/look_back.h"
#include "ui/maze_view.h"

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
    void OnSize(unsigned type, int cx, int cy) override;
    void OnSysCommand(unsigned id) override;
    void OnGetMinMaxInfo(MinMaxInfo* info) override;
    void OnCommand(int id) override;
    void OnListItemChanged(int id, int item) override;
    bool PreTranslateMessage(const KeyMessage& message) override;
    void OnLButtonDown(unsigned flags, Point point) override;
    bool OnMouseWheel(unsigned flags, int delta) override;
    bool OnToolHitTest(Point point, ToolInfo& info) override;

private:
    void AppendAboutEntry();
    void CreateCallView();
    // The trace point on the screen: the live one or the one looked back at.
    const ShownTracePoint& ShownNow() const;
    void FillListing();
    Rect MazeArea() const;
    void PlaceStopNote();
    // The stop's note shows while the run waits there and no look back hides it.
    void ShowStopNote();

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
    CStatic m_stopNote;  // why the run waits, when not for the slider
    bool m_stopNoted = false;
    LookBack m_lookBack{g_runLog, {*this, m_mazeFrame, m_sourceList, m_editStartZ, m_editStartS, m_editZielZ,
                                   m_editZielS, m_step, m_watchFrame}};
    ListingZoom m_listingZoom;
    CallView m_callView{g_runLog};
};
