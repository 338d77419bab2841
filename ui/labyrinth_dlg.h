#pragma once
// The main window: the source listing, the maze picture with the watch
// fields below it, Start, the speed slider and Step. It carries out on the
// interface thread every window operation the worker's trace points ask for.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/font.h"
#include "platform/icon.h"
#include "trace/trace_window.h"
#include "ui/listing_zoom.h"
#include "ui/look_back.h"
#include "ui/maze_view.h"
#include "ui/presenter_mode.h"
#include "ui/prompt_typing.h"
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
    Rect MazeFrameRect() override;
    void InvalidateRect(const Rect& rect) override;
    void UpdateData() override;
    void UpdateWindow() override;
    void EnableStart(bool enable) override;
    void EnableStep(bool enable) override;
    int GetSpeed() override;

    // What the window has shown at the trace points of the current or last run.
    const RunHistory& History() const { return m_lookBack.History(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnSysCommand(unsigned id) override;
    void OnGetMinMaxInfo(MinMaxInfo* info) override;
    void OnActivate(bool active) override;
    void OnCommand(int id) override;
    void OnListItemChanged(int id, int item) override;
    bool PreTranslateMessage(const KeyMessage& message) override;
    void OnLButtonDown(unsigned flags, Point point) override;
    bool OnMouseWheel(unsigned flags, int delta) override;
    bool OnToolHitTest(Point point, ToolInfo& info) override;

private:
    void AppendAboutEntry();
    void FillListing();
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
    // What the picture shows: the state of the last repaint a trace point
    // asked for, so that any other paint shows that, whatever the worker
    // has changed since.
    MazeState m_shownMaze;
    // How deep the interface thread is in a trace point's operations.
    int m_operationDepth = 0;
    LookBack m_lookBack{{*this, *this, m_sourceList, m_editStartZ, m_editStartS, m_editZielZ, m_editZielS, m_step,
                         m_watchFrame}};
    ListingZoom m_listingZoom;
    WindowScale m_windowScale{*this, {m_start, m_watchFrame, m_editStartZ, m_labelStartZ}, [this] { Relayout(); }};
    PresenterMode m_presenterMode{*this, m_listingZoom, m_speed};
    PromptTyping m_promptTyping{*this, m_watchFrame};
};
