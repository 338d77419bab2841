#include "ui/labyrinth_dlg.h"

#include <string>

#include "control/run_control.h"
#include "platform/console_window.h"
#include "platform/device_context.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "trace/source_listing.h"
#include "ui/about_dlg.h"
#include "ui/call_steps.h"
#include "ui/cell_pick.h"
#include "ui/maze_geometry.h"
#include "ui/window_keys.h"
#include "ui/window_layout.h"

namespace {

constexpr int kFullSpeed = 10;

// Rows counted from 1, as an editor counts lines.
std::string StopText(const Stop& stop) {
    const std::string row = std::to_string(stop.row + 1);
    return (stop.kind == StopKind::Breakpoint ? "Haltepunkt in Zeile " : "Angehalten in Zeile ") + row;
}

}  // namespace

const CFont g_listFont(FontRequest{.height = -12, .weight = FW_NORMAL, .fixedPitch = true, .face = "Courier"});

CLabyrinthDlg::CLabyrinthDlg() : CDialog(IDD_LABYRINTH_DIALOG), m_hIcon(LoadIcon(IDR_MAINFRAME)) {}

// The window goes while this object is still whole, so that no call of the
// worker can reach it half destroyed.
CLabyrinthDlg::~CLabyrinthDlg() {
    DestroyWindow();
    if (g_pDlg == this) g_pDlg = nullptr;
}

// Once the window has closed the calls below do nothing: the speed then reads
// 0, so a worker still running parks at its next trace point.

void CLabyrinthDlg::RunOperations(const std::function<void()>& operations) {
    // Inside, each operation finds itself on the interface thread and runs at
    // once. A closed window runs nothing; then they run here, doing nothing.
    if (!RunOnInterfaceThread(operations)) operations();
}

void CLabyrinthDlg::SetItemSelected(int item, bool selected) {
    RunOnInterfaceThread([&] { m_sourceList.SetItemSelected(item, selected); });
}

void CLabyrinthDlg::EnsureVisible(int item) {
    RunOnInterfaceThread([&] { m_sourceList.EnsureVisible(item); });
}

Rect CLabyrinthDlg::MazeArea() const { return ::MazeArea(m_mazeFrame.GetRectInParent()); }

void CLabyrinthDlg::InvalidateCells(const TracePoint& point) {
    RunOnInterfaceThread([&] {
        m_shown.Apply(point);
        m_callView.Follow(point);
        const Rect area = MazeArea();
        if (point.whole) CDialog::InvalidateRect(area);
        for (int i = 0; i < point.cellCount; ++i)
            CDialog::InvalidateRect(CellRect(area, point.rows, point.columns, point.cells[i].Z(), point.cells[i].S()));
    });
}

void CLabyrinthDlg::UpdateData() {
    RunOnInterfaceThread([&] { CDialog::UpdateData(false); });
}

void CLabyrinthDlg::UpdateWindow() {
    RunOnInterfaceThread([&] {
        // At full speed no trace point pauses, and the screen cannot show
        // more than one a frame: the latest goes on it by the next frame.
        const bool byNextFrame = m_speed.GetPos() == kFullSpeed || g_stopRules.AtFullSpeed();
        if (byNextFrame)
            CDialog::UpdateWindowByNextFrame();
        else
            CDialog::UpdateWindow();
        m_callView.UpdateWindow(byNextFrame);
    });
}

void CLabyrinthDlg::EnableStart(bool enable) {
    RunOnInterfaceThread([&] { m_start.EnableWindow(enable); });
}

void CLabyrinthDlg::EnableStep(bool enable) {
    RunOnInterfaceThread([&] {
        m_step.EnableWindow(enable);
        if (enable) return;
        m_stopNoted = false;
        ShowStopNote();
    });
}

int CLabyrinthDlg::GetSpeed() {
    int speed = 0;
    RunOnInterfaceThread([&] { speed = m_speed.GetPos(); });
    return speed;
}

void CLabyrinthDlg::ShowStop(const Stop& stop) {
    RunOnInterfaceThread([&] {
        m_stopNote.SetWindowText(StopText(stop));
        m_stopNoted = true;
        ShowStopNote();
    });
}

void CLabyrinthDlg::ShowStopNote() { m_stopNote.ShowWindow(m_stopNoted && !m_lookBack.IsLookingBack()); }

// Where the look back's note stands: left of the watch area, below the maze.
void CLabyrinthDlg::PlaceStopNote() {
    const Rect watch = m_watchFrame.GetRectInParent();
    m_stopNote.MoveWindow(6, watch.top, watch.left - 12, watch.bottom - watch.top);
}

void CLabyrinthDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAZE_FRAME, m_mazeFrame);
    DDX_Control(pDX, IDC_LABEL_ZIEL_Z, m_labelZielZ);
    DDX_Control(pDX, IDC_LABEL_ZIEL_S, m_labelZielS);
    DDX_Control(pDX, IDC_EDIT_ZIEL_Z, m_editZielZ);
    DDX_Control(pDX, IDC_EDIT_ZIEL_S, m_editZielS);
    DDX_Control(pDX, IDC_LABEL_START_Z, m_labelStartZ);
    DDX_Control(pDX, IDC_EDIT_START_Z, m_editStartZ);
    DDX_Control(pDX, IDC_EDIT_START_S, m_editStartS);
    DDX_Control(pDX, IDC_LABEL_START_S, m_labelStartS);
    DDX_Control(pDX, IDC_SPEED, m_speed);
    DDX_Control(pDX, IDC_WATCH_FRAME, m_watchFrame);
    DDX_Control(pDX, IDC_STEP, m_step);
    DDX_Control(pDX, IDC_START, m_start);
    DDX_Control(pDX, IDC_SOURCE_LIST, m_sourceList);
    DDX_Text(pDX, IDC_EDIT_START_S, m_nStartS);
    DDX_Text(pDX, IDC_EDIT_START_Z, m_nStartZ);
    DDX_Text(pDX, IDC_EDIT_ZIEL_S, m_nZielS);
    DDX_Text(pDX, IDC_EDIT_ZIEL_Z, m_nZielZ);
}

bool CLabyrinthDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CMenu* menu = GetSystemMenu()) {
        menu->AppendSeparator();
        menu->AppendMenu(IDM_CALLVIEW, LoadResourceString(IDS_CALLVIEW));
    }
    AppendAboutEntry();
    SetIcon(m_hIcon);
    SetWindowText("Labyrinth (Kap. 7.6.2)");
    g_pDlg = this;
    g_nSelectedRow = -1;
    m_sourceList.SetFont(g_listFont);
    m_step.EnableWindow(false);
    m_start.SetToolTip(kStartKeysHint);
    m_step.SetToolTip(kStepKeysHint);
    m_lookBack.Create();
    m_stopNote.Create("", *this);
    m_sourceList.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_sourceList.InsertColumn(0, "", 800);
    FillListing();
    m_listingZoom.Attach(*this, m_sourceList);
    m_speed.SetRange(0, kFullSpeed);
    MoveWindow(10, 10, 700, 500);  // its size event lays the window out
    CreateCallView();
    return true;
}

void CLabyrinthDlg::AppendAboutEntry() {
    CMenu* menu = GetSystemMenu();
    const std::string about = LoadResourceString(IDS_ABOUTBOX);
    if (!menu || about.empty()) return;
    menu->AppendSeparator();
    menu->AppendMenu(IDM_ABOUTBOX, about);
}

// Beside the window just placed, following every move of the look back.
void CLabyrinthDlg::CreateCallView() {
    m_callView.Create({*this, m_sourceList, [this]() -> const ShownTracePoint& { return ShownNow(); },
                       [this] { return MazeArea(); }});
    m_lookBack.onMove = [this] {
        if (m_lookBack.IsLookingBack())
            m_callView.ShowPast(std::size_t(m_lookBack.ShownIndex()));
        else
            m_callView.ShowLive();
    };
}

const ShownTracePoint& CLabyrinthDlg::ShownNow() const {
    const ShownTracePoint* past = m_lookBack.Shown();
    return past ? *past : m_shown;
}

void CLabyrinthDlg::FillListing() {
    for (int row = 0; row < kSourceLineCount; ++row) m_sourceList.InsertItem(row, g_sourceLines[row]);
}

void CLabyrinthDlg::OnPaint(CDC& dc) {
    if (!IsIconic()) {
        const ShownTracePoint& shown = ShownNow();
        PaintMaze(dc, shown, MazeArea());
        m_callView.PaintMark(dc, MazeArea(), shown.picture.rows, shown.picture.columns);
        return;
    }
    // The background is erased already.
    const Rect client = GetClientRect();
    const int x = (client.right - client.left - kSystemIconWidth + 1) / 2;
    const int y = (client.bottom - client.top - kSystemIconHeight + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
}

void CLabyrinthDlg::OnSize(unsigned, int cx, int cy) {
    const WindowControls controls{m_sourceList, m_step,      m_speed,      m_start,      m_mazeFrame,
                                  m_watchFrame, m_editZielS, m_editZielZ,  m_labelZielS, m_labelZielZ,
                                  m_editStartS, m_editStartZ, m_labelStartS, m_labelStartZ};
    LayoutWindow(*this, controls, cx, cy);
    m_lookBack.Place();
    PlaceStopNote();
}

void CLabyrinthDlg::OnSysCommand(unsigned id) {
    if ((id & 0xFFF0) == IDM_CALLVIEW) {
        m_callView.Toggle();
        return;
    }
    if ((id & 0xFFF0) != IDM_ABOUTBOX) {
        CDialog::OnSysCommand(id);
        return;
    }
    CAboutDlg about;
    about.DoModal();
}

void CLabyrinthDlg::OnGetMinMaxInfo(MinMaxInfo* info) {
    info->minTrackWidth = 600;
    info->minTrackHeight = 400;
}

void CLabyrinthDlg::OnCommand(int id) {
    if (id == IDC_START) {
        m_lookBack.Drop();
        ::OnStart();
    } else if (id == IDC_STEP) {
        if (!m_lookBack.Forward()) ::OnStep();
        ShowStopNote();
    } else if (!m_listingZoom.OnCommand(id)) {
        CDialog::OnCommand(id);
    }
}

// Selection pinning: while a row is traced or looked back at, a click
// elsewhere gives the highlight straight back to it; when none is, the user
// selects freely.
void CLabyrinthDlg::OnListItemChanged(int id, int item) {
    const int traced = m_lookBack.PinnedRow();
    if (id == IDC_SOURCE_LIST && traced != -1 && item != traced) m_sourceList.SetItemSelected(traced, true);
}

bool CLabyrinthDlg::PreTranslateMessage(const KeyMessage& message) {
    const KeyAction action = WindowKeyAction(message);
    switch (action) {
    case KeyAction::Start:
        if (!m_start.IsWindowEnabled()) return false;
        OnCommand(IDC_START);
        return true;
    case KeyAction::Step:
        if (!m_step.IsWindowEnabled()) return false;
        OnCommand(IDC_STEP);
        return true;
    case KeyAction::Back:
        if (!m_lookBack.Back()) return false;
        ShowStopNote();
        return true;
    case KeyAction::StepOver:
    case KeyAction::StepOut:
        if (!StepByCalls(action == KeyAction::StepOver ? CallStep::Over : CallStep::Out, m_lookBack, g_runLog))
            return false;
        ShowStopNote();
        return true;
    case KeyAction::CallView:
        m_callView.Toggle();
        return true;
    case KeyAction::None:
        break;
    }
    return false;
}

// The maze picture names the cell under the pointer, and a click on one
// types it for the run that asks for a start or goal.

void CLabyrinthDlg::OnLButtonDown(unsigned, Point point) {
    const MazePicture& picture = m_shown.picture;
    if (const auto cell = CellUnder(MazeArea(), picture.rows, picture.columns, point)) TypeCellIntoConsole(*cell);
}

bool CLabyrinthDlg::OnToolHitTest(Point point, ToolInfo& info) {
    const Rect area = MazeArea();
    const MazePicture& picture = m_shown.picture;
    const auto cell = CellUnder(area, picture.rows, picture.columns, point);
    if (!cell) return false;
    info.rect = CellRect(area, picture.rows, picture.columns, cell->z, cell->s);
    info.text = CellToolTipText(*cell, !HasConsoleWindow());
    return true;
}

bool CLabyrinthDlg::OnMouseWheel(unsigned flags, int delta) {
    if (!(flags & MK_CONTROL)) return false;
    m_listingZoom.OnWheel(delta);
    return true;
}
