#include "ui/labyrinth_dlg.h"

#include <string>

#include "platform/console_window.h"
#include "platform/device_context.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "trace/run_control.h"
#include "trace/source_listing.h"
#include "trace/trace.h"
#include "ui/about_dlg.h"
#include "ui/cell_pick.h"
#include "ui/help_dlg.h"
#include "ui/window_keys.h"
#include "ui/window_layout.h"

namespace {

constexpr int kFullSpeed = 10;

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
    const bool ran = RunOnInterfaceThread([&] {
        ++m_operationDepth;
        operations();
        --m_operationDepth;
    });
    if (!ran) operations();
}

void CLabyrinthDlg::SetItemSelected(int item, bool selected) {
    RunOnInterfaceThread([&] { m_sourceList.SetItemSelected(item, selected); });
}

void CLabyrinthDlg::EnsureVisible(int item) {
    RunOnInterfaceThread([&] { m_sourceList.EnsureVisible(item); });
}

Rect CLabyrinthDlg::MazeFrameRect() {
    Rect frame;
    RunOnInterfaceThread([&] { frame = m_mazeFrame.GetRectInParent(); });
    return frame;
}

void CLabyrinthDlg::InvalidateRect(const Rect& rect) {
    RunOnInterfaceThread([&] { CDialog::InvalidateRect(rect); });
}

void CLabyrinthDlg::UpdateData() {
    RunOnInterfaceThread([&] { CDialog::UpdateData(false); });
}

void CLabyrinthDlg::UpdateWindow() {
    RunOnInterfaceThread([&] {
        ReadMazeState(*this, m_shownMaze);
        // At full speed no trace point pauses, and the screen cannot show
        // more than one a frame: the latest goes on it by the next frame.
        if (m_speed.GetPos() == kFullSpeed)
            CDialog::UpdateWindowByNextFrame();
        else
            CDialog::UpdateWindow();
    });
}

// In presenter mode the picture of a run's end stays: the look back opens at
// its last trace point as the run finishes.
void CLabyrinthDlg::EnableStart(bool enable) {
    RunOnInterfaceThread([&] {
        m_start.EnableWindow(enable);
        if (enable && m_operationDepth > 0 && m_presenterMode.IsOn()) m_lookBack.Back();
    });
}

// A trace point enables Step once all it shows is shown: the moment to keep it.
void CLabyrinthDlg::EnableStep(bool enable) {
    RunOnInterfaceThread([&] {
        m_step.EnableWindow(enable);
        if (enable && m_operationDepth > 0) m_lookBack.RecordTracePoint(g_nSelectedRow, m_shownMaze);
    });
}

int CLabyrinthDlg::GetSpeed() {
    int speed = 0;
    RunOnInterfaceThread([&] {
        speed = m_speed.GetPos();
        if (m_operationDepth > 0) m_lookBack.NoteSpeed(speed);
    });
    return speed;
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
    m_presenterMode.AppendMenuEntry();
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
    m_promptTyping.Create();
    m_sourceList.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_sourceList.InsertColumn(0, "", 800);
    FillListing();
    m_windowScale.TakeSizes();
    m_listingZoom.Attach(*this, m_sourceList, m_windowScale);
    m_speed.SetRange(0, kFullSpeed);
    MoveWindow(10, 10, 700, 500);  // its size event lays the window out
    m_presenterMode.Attach();
    AddAccelerator("F1", ID_HELP);
    return true;
}

void CLabyrinthDlg::AppendAboutEntry() {
    CMenu* menu = GetSystemMenu();
    const std::string about = LoadResourceString(IDS_ABOUTBOX);
    if (!menu || about.empty()) return;
    menu->AppendSeparator();
    menu->AppendMenu(IDM_ABOUTBOX, about);
}

void CLabyrinthDlg::FillListing() {
    for (int row = 0; row < kSourceLineCount; ++row) m_sourceList.InsertItem(row, g_sourceLines[row]);
}

void CLabyrinthDlg::OnPaint(CDC& dc) {
    if (!IsIconic()) {
        const MazeState* past = m_lookBack.ShownMaze();
        PaintMaze(dc, past ? *past : m_shownMaze, MazeArea(*this), MazeContrastOn(GetBackgroundColor()));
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
    m_promptTyping.Place();
}

void CLabyrinthDlg::Relayout() {
    const Rect client = GetClientRect();
    OnSize(SIZE_RESTORED, client.right - client.left, client.bottom - client.top);
}

void CLabyrinthDlg::OnSysCommand(unsigned id) {
    if (m_presenterMode.OnSysCommand(id)) return;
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

void CLabyrinthDlg::OnActivate(bool active) {
    if (!active) m_promptTyping.HideNote();
}

void CLabyrinthDlg::OnCommand(int id) {
    if (id == IDC_START) {
        m_lookBack.Drop();
        m_promptTyping.HideNote();
        ::OnStart();
    } else if (id == IDC_STEP) {
        if (!m_lookBack.Forward()) ::OnStep();
    } else if (id == ID_HELP) {
        CHelpDlg help;
        help.DoModal();
    } else if (id == ID_PAUSE) {
        if (m_presenterMode.TogglePause() && m_step.IsWindowEnabled()) OnCommand(IDC_STEP);
    } else if (!m_listingZoom.OnCommand(id) && !m_presenterMode.OnCommand(id)) {
        CDialog::OnCommand(id);
    }
}

bool CLabyrinthDlg::KeepsOpen() const { return g_pWorker != nullptr || m_lookBack.IsLookingBack(); }

// Selection pinning: while a row is traced or looked back at, a click
// elsewhere gives the highlight straight back to it; when none is, the user
// selects freely.
void CLabyrinthDlg::OnListItemChanged(int id, int item) {
    const int traced = m_lookBack.PinnedRow();
    if (id == IDC_SOURCE_LIST && traced != -1 && item != traced) m_sourceList.SetItemSelected(traced, true);
}

bool CLabyrinthDlg::PreTranslateMessage(const KeyMessage& message) {
    if (m_promptTyping.OnKey(message)) return true;
    switch (WindowKeyAction(message, m_presenterMode.IsOn())) {
    case KeyAction::Start:
        if (!m_start.IsWindowEnabled()) return false;
        OnCommand(IDC_START);
        return true;
    case KeyAction::Step:
        if (!m_step.IsWindowEnabled()) return false;
        OnCommand(IDC_STEP);
        return true;
    case KeyAction::Back:
        return m_lookBack.Back();
    case KeyAction::Close:
        return KeepsOpen();
    case KeyAction::None:
        break;
    }
    return false;
}

// The maze picture names the cell under the pointer, and a click on one
// types it for the run that asks for a start or goal.

void CLabyrinthDlg::OnLButtonDown(unsigned, Point point) {
    const Rect area = MazeArea(*this);
    if (const auto cell = CellUnder(area, m_shownMaze.rows, m_shownMaze.columns, point))
        TypeCellIntoConsole(*cell, m_shownMaze.cells[cell->z][cell->s]);
}

bool CLabyrinthDlg::OnToolHitTest(Point point, ToolInfo& info) {
    const Rect area = MazeArea(*this);
    const auto cell = CellUnder(area, m_shownMaze.rows, m_shownMaze.columns, point);
    if (!cell) return false;
    info.rect = CellRect(area, m_shownMaze.rows, m_shownMaze.columns, cell->z, cell->s);
    info.text = CellToolTipText(*cell, m_shownMaze.cells[cell->z][cell->s], AskedFor(), !HasConsoleWindow());
    return true;
}

bool CLabyrinthDlg::OnMouseWheel(unsigned flags, int delta) {
    if (!(flags & MK_CONTROL)) return false;
    m_listingZoom.OnWheel(delta);
    return true;
}
