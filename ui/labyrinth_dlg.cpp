#include "ui/labyrinth_dlg.h"

#include <algorithm>
#include <string>

#include "control/run_control.h"
#include "platform/accessibility.h"
#include "platform/console_window.h"
#include "platform/device_context.h"
#include "platform/number_prompt.h"
#include "platform/tab_order.h"
#include "res/keys_table.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "trace/source_listing.h"
#include "ui/about_dlg.h"
#include "ui/call_steps.h"
#include "ui/cell_pick.h"
#include "ui/help_dlg.h"
#include "ui/maze_geometry.h"
#include "ui/window_layout.h"

namespace {

constexpr int kFullSpeed = 10;

// Rows counted from 1, as an editor counts lines.
Text StopText(const Stop& stop) {
    return (stop.kind == StopKind::Breakpoint ? Text::Tr("Haltepunkt in Zeile %1") : Text::Tr("Angehalten in Zeile %1"))
        .Arg(stop.row + 1);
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
    const bool ran = RunOnInterfaceThread([&] {
        m_inTrip = true;
        if (AtFullSpeed()) m_telling.Hold();  // from the trip's first operation on
        operations();
        m_inTrip = false;
        // What a trip changed without a repaint, as a prompt's highlight, shows now.
        if (!m_frameDue) ApplyLiveState();
    });
    if (!ran) operations();
}

// In a trip the operations note what changes, for ApplyLiveState; outside
// one it shows at once.
void CLabyrinthDlg::Noted() {
    if (!m_inTrip) ApplyLiveState();
}

void CLabyrinthDlg::SetItemSelected(int item, bool selected) {
    RunOnInterfaceThread([&] {
        const int now = m_changes.selection ? *m_changes.selection : m_sourceList.GetSelectedItem();
        m_changes.selection = selected ? item : (item < 0 || item == now ? -1 : now);
        Noted();
    });
}

bool CLabyrinthDlg::AtFullSpeed() const { return m_speed.GetPos() == kFullSpeed || g_stopRules.AtFullSpeed(); }

void CLabyrinthDlg::EnsureVisible(int item) {
    RunOnInterfaceThread([&] {
        m_changes.visible = item;
        Noted();
    });
}

Rect CLabyrinthDlg::MazeArea() const { return ::MazeArea(m_mazeFrame.GetRectInParent()); }

void CLabyrinthDlg::InvalidateCells(const TracePoint& point) {
    RunOnInterfaceThread([&] {
        m_shown.Apply(point);
        m_callView.Follow(point);
        m_changes.Refresh(point);
        Noted();
    });
}

void CLabyrinthDlg::UpdateData() {
    RunOnInterfaceThread([&] {
        m_changes.fields = WatchValues{m_nStartZ, m_nStartS, m_nZielZ, m_nZielS};
        Noted();
    });
}

void CLabyrinthDlg::UpdateWindow() {
    RunOnInterfaceThread([&] {
        // At full speed no trace point pauses, and the screen cannot show
        // more than one a frame: the newest goes on it at the next frame.
        if (AtFullSpeed()) {
            m_frameDue = true;
            CDialog::UpdateWindowByNextFrame();  // the position follows with the paint
            m_callView.UpdateWindow(true);
            m_telling.Hold();
        } else {
            ShowLiveNow();
            TellShown();
        }
    });
}

// A paint follows: at once, or the display frame's.
void CLabyrinthDlg::ApplyLiveState() {
    m_frameDue = false;
    const LiveChanges& changes = m_changes;
    // A prompt holds the run: a screen reader hears of it at any speed.
    const bool prompt = changes.selection == kStartPromptRow || changes.selection == kGoalPromptRow;
    if (const std::optional<int> row = changes.selection) {
        m_sourceList.SetItemSelected(*row, *row >= 0);
        if (*row >= 0) ShowNotes();  // a highlight that leaves a prompt row ends the prompt's note
    }
    if (changes.visible) m_sourceList.EnsureVisible(*changes.visible);
    InvalidateRefreshed(changes);
    if (changes.fields) ShowWatchValues(m_watchFields, *changes.fields);
    m_changes.Clear();
    ShowFigures();
    if (prompt) TellShown();
}

// A trace point's cells one by one; the many of a display frame as the
// rectangle around them: a region of hundreds of cells costs more to build
// and to paint through than the cells inside it.
void CLabyrinthDlg::InvalidateRefreshed(const LiveChanges& changes) {
    const Rect area = MazeArea();
    const auto cellRect = [&](int z, int s) { return CellRect(area, changes.rows, changes.columns, z, s); };
    if (changes.wholeMaze) {
        CDialog::InvalidateRect(area);
    } else if (changes.cells.size() <= std::size_t(TracePoint::kMaxCells)) {
        for (const std::uint16_t cell : changes.cells) CDialog::InvalidateRect(cellRect(cell / kGridColumns, cell % kGridColumns));
    } else {
        const auto [first, last] = std::minmax_element(changes.cells.begin(), changes.cells.end(),
                                                       [](auto a, auto b) { return a % kGridColumns < b % kGridColumns; });
        const auto [top, bottom] = std::minmax_element(changes.cells.begin(), changes.cells.end());
        const Rect from = cellRect(*top / kGridColumns, *first % kGridColumns);
        const Rect to = cellRect(*bottom / kGridColumns, *last % kGridColumns);
        CDialog::InvalidateRect({from.left, from.top, to.right, to.bottom});
    }
}

void CLabyrinthDlg::ShowLiveNow() {
    ApplyLiveState();
    CDialog::UpdateWindow();
    ShowPosition();
    m_callView.UpdateWindow(false);
}

bool CLabyrinthDlg::OnDisplayFrame() {
    if (!m_frameDue) return false;
    ApplyLiveState();
    return true;
}

// In presenter mode the picture of a run's end stays: the look back opens at
// its last trace point as the run finishes.
void CLabyrinthDlg::EnableStart(bool enable) {
    RunOnInterfaceThread([&] {
        m_start.EnableWindow(enable);
        if (!enable) return;
        // What the end leaves goes on the window under the look back, and
        // is painted before any key.
        const bool frameDue = m_frameDue;
        ApplyLiveState();
        if (m_inTrip && m_presenterMode.IsOn()) m_lookBack.Back();
        if (frameDue) ShowLiveNow();
        ShowPosition();
        ShowFigures();
        TellShown();
    });
}

void CLabyrinthDlg::EnableStep(bool enable) {
    RunOnInterfaceThread([&] {
        m_step.EnableWindow(enable);
        if (enable) return;
        m_stopNoted = false;
        SetBreakpointNote("");
    });
}

int CLabyrinthDlg::GetSpeed() {
    int speed = 0;
    RunOnInterfaceThread([&] { speed = m_speed.GetPos(); });
    return speed;
}

void CLabyrinthDlg::ShowStop(const Stop& stop) {
    RunOnInterfaceThread([&] {
        if (m_frameDue) ShowLiveNow();  // the trace point it stops at, before any key
        m_stopNote.SetWindowText(StopText(stop));
        m_stopNoted = true;
        SetBreakpointNote("");
        ShowPosition();
        TellShown();
    });
}

void CLabyrinthDlg::ShowNotes() {
    m_editor.ShowNote(true);
    const bool breakpoint = m_breakpointNoted && !m_editor.IsOn();
    const bool past = !breakpoint && m_lookBack.IsLookingBack();
    const bool stop = !breakpoint && !past && m_stopNoted;
    const bool prompt = !breakpoint && !past && !stop && !m_editor.IsOn() && m_promptTyping.WantsNote();
    m_breakpointNote.ShowWindow(breakpoint);
    m_lookBack.ShowNote(past);
    m_stopNote.ShowWindow(stop);
    m_promptTyping.ShowNote(prompt);
    const std::pair<bool, CStatic*> notes[] = {{breakpoint, &m_breakpointNote}, {past, &m_lookBack.Note()},
                                              {stop, &m_stopNote}, {prompt, &m_promptTyping.Note()}};
    m_noteShown = nullptr;
    for (const auto& [shown, note] : notes)
        if (shown) m_noteShown = note;
    const bool keepsRoom = m_noteShown || m_editor.IsOn();
    if (keepsRoom == m_noteKeepsRoom) return;
    m_noteKeepsRoom = keepsRoom;
    if (!m_presenterMode.IsOn()) PlaceNotes();
}

void CLabyrinthDlg::PlaceNotes() {
    const int kept = m_noteKeepsRoom && !m_presenterMode.IsOn() ? 2 * m_figures.LineHeight() : 0;
    const Rect notes = m_figures.Place(m_notesPlace, kept);
    m_lookBack.Place(notes);
    m_editor.Place(notes);
    m_stopNote.MoveWindow(notes);
    m_breakpointNote.MoveWindow(notes);
    m_promptTyping.Place(notes);
}

bool CLabyrinthDlg::ToggleBreakpoint(int row) {
    const std::optional<BreakpointToggle> toggle = m_breakpoints.Toggle(row);
    if (!toggle) return false;
    SetBreakpointNote(BreakpointNote(row, *toggle));
    return true;
}

// In presenter mode the notes' line grows for a note that needs more, and
// shrinks again once it goes.
void CLabyrinthDlg::SetBreakpointNote(const Text& note) {
    const bool relayout = m_presenterMode.IsOn() && (m_breakpointNoted || !note.Empty());
    m_breakpointNote.SetWindowText(note);
    m_breakpointNoted = !note.Empty();
    if (relayout) Relayout();
    ShowNotes();
}

void CLabyrinthDlg::ShowPosition() {
    m_position.Show(m_lookBack.ShownIndex(), int(g_runLog.Count()), g_runLog.Dropped());
    m_position.ShowLandmarks(g_runLog.Landmarks());
}

void CLabyrinthDlg::ShowFigures() {
    const int count = int(g_runLog.Count());
    std::optional<RunFigures> figures;
    if (count > 0) figures = g_runLog.FiguresAt(std::size_t(std::min(m_lookBack.ShownIndex(), count - 1)));
    const RunFigures* shown = figures ? &*figures : nullptr;
    m_listingNumbers.Show(shown);
    m_figures.Show(shown, std::size_t(count));
}

bool CLabyrinthDlg::GoToLandmark(int direction) {
    const int shown = m_lookBack.ShownIndex();
    const std::vector<Landmark> landmarks = g_runLog.Landmarks();
    std::optional<int> to;
    for (const Landmark& landmark : landmarks) {
        const int index = int(landmark.index);
        if (direction > 0 && index > shown && (!to || index < *to)) to = index;
        if (direction < 0 && index < shown && (!to || index > *to)) to = index;
    }
    return to && m_lookBack.GoTo(*to);
}

void CLabyrinthDlg::ShowCellCursor() {
    CDialog::InvalidateRect(MazeArea());
    const std::optional<MazeCell> cell = m_cellCursor.Cell();
    if (cell) TellFocusedCell(m_mazeFrame, cell->z, cell->s);
}

void CLabyrinthDlg::TellShown() { m_telling.Tell(m_noteShown, m_position.Bar(), m_lookBack.ShownIndex()); }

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
    m_languageMenu.AppendMenuEntry();
    m_presenterMode.AppendMenuEntry();
    if (CMenu* menu = GetSystemMenu()) menu->AppendMenu(IDM_CALLVIEW, LoadResourceString(IDS_CALLVIEW));
    AppendExportEntry();
    m_listingNumbers.AppendMenuEntry();
    m_editor.Create();
    AppendAboutEntry();
    SetIcon(m_hIcon);
    SetWindowText("Labyrinth (Kap. 7.6.2)");
    g_pDlg = this;
    g_nSelectedRow = -1;
    if (!RunInProgress()) g_runLog.Clear();  // a new window has no run to look back at
    m_sourceList.SetFont(g_listFont);
    m_sourceList.SetLeftToRight();
    m_step.EnableWindow(false);
    m_start.SetToolTip(KeysToolTip(KeyHint::Start));
    m_step.SetToolTip(KeysToolTip(KeyHint::Step));
    m_lookBack.Create();
    m_stopNote.Create("", *this);
    m_breakpointNote.Create("", *this);
    m_position.Create(*this, [this](int index) {
        if (!m_lookBack.GoTo(index)) ShowPosition();
    });
    m_promptTyping.Create();
    // In presenter mode the notes' place grows or shrinks with the figures.
    m_figures.Create(*this, [this] { m_presenterMode.IsOn() ? Relayout() : PlaceNotes(); });
    m_sourceList.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_sourceList.InsertColumn(0, "", 800);
    FillListing();
    m_windowScale.TakeSizes();
    m_listingZoom.Attach(*this, m_sourceList, m_windowScale);
    m_listingNumbers.Attach();
    m_breakpoints.Attach(m_sourceList);
    m_telling.Create();
    m_speed.SetRange(0, kFullSpeed);
    MoveWindow(10, 10, 700, 500);  // its size event lays the window out
    m_presenterMode.Attach();
    AddAccelerator("F1", ID_HELP);
    CreateCallView();
    SetTabOrder();
    return true;
}

void CLabyrinthDlg::SetTabOrder() {
    ::SetTabOrder({&m_start, &m_step, &m_editStartZ, &m_editStartS, &m_editZielZ, &m_editZielS, &m_speed,
                   &m_sourceList, &m_mazeFrame, &m_position.Bar()});
}

void CLabyrinthDlg::AppendAboutEntry() {
    CMenu* menu = GetSystemMenu();
    const Text about = LoadResourceString(IDS_ABOUTBOX);
    if (!menu || about.Empty()) return;
    menu->AppendSeparator();
    menu->AppendMenu(IDM_ABOUTBOX, about);
}

// Beside the window just placed, following every move of the look back.
void CLabyrinthDlg::CreateCallView() {
    m_callView.Create({*this, m_sourceList, [this]() -> const ShownTracePoint& { return ShownNow(); },
                       [this] { return MazeArea(); }, [this] { Relayout(); }});
    m_lookBack.onMove = [this] {
        SetBreakpointNote("");
        ShowPosition();
        ShowFigures();
        TellShown();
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
    const bool presenter = m_presenterMode.IsOn();
    if (!IsIconic() && m_editor.IsOn()) {
        m_editor.Paint(dc, MazeArea(), MazeContrastOn(GetBackgroundColor(), presenter),
                       StrokeWidth(presenter, m_windowScale.Percent()));
        return;
    }
    if (!IsIconic()) {
        const ShownTracePoint& shown = ShownNow();
        const MazeContrast& contrast = MazeContrastOn(GetBackgroundColor(), presenter);
        PaintMaze(dc, shown, MazeArea(), contrast, StrokeWidth(presenter, m_windowScale.Percent()));
        if (const std::optional<MazeCell> cell = m_cellCursor.Cell())
            PaintCellCursor(dc, CellRect(MazeArea(), shown.picture.rows, shown.picture.columns, cell->z, cell->s),
                            contrast.pen);
        m_callView.PaintMark(dc, MazeArea(), shown.picture.rows, shown.picture.columns);
        if (!m_lookBack.IsLookingBack()) ShowPosition();  // at full speed, once a frame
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
    m_callView.SetPane(m_presenterMode.IsOn());
    if (m_presenterMode.IsOn()) {
        PresenterRoom room{m_position.TextWidthNeeded(), m_callView.PaneHeight()};
        const auto layOut = [&] {
            // The layout may have narrowed the watch frame for the last size.
            m_windowScale.ResetSizes();
            return LayoutPresenterWindow(*this, controls, cx, cy, room);
        };
        PresenterPlaces places = layOut();
        const Rect line = places.notes;
        room.figuresHeight = m_figures.HeightAt(line.right - line.left);
        if (m_breakpointNoted)
            room.notesHeight = m_breakpointNote.GetTextHeight(m_breakpointNote.GetWindowText(), line.right - line.left);
        if (room.figuresHeight > 0 || room.notesHeight > line.bottom - line.top) places = layOut();
        m_notesPlace = places.notes;
        m_position.PlaceAt(places.positionBar, places.positionText);
        m_callView.PlacePane(places.callView);
    } else {
        LayoutWindow(*this, controls, cx, cy);
        m_notesPlace = BesideWatchFrame(m_watchFrame);
        m_position.Place(m_mazeFrame.GetRectInParent(), m_start.GetRectInParent());
    }
    PlaceNotes();
}

void CLabyrinthDlg::Relayout() {
    const Rect client = GetClientRect();
    OnSize(SIZE_RESTORED, client.right - client.left, client.bottom - client.top);
}

void CLabyrinthDlg::OnSysCommand(unsigned id) {
    if (m_presenterMode.OnSysCommand(id) || m_listingNumbers.OnSysCommand(id)) return;
    if (m_editor.OnSysCommand(id)) {
        ShowNotes();
        return;
    }
    if ((id & 0xFFF0) == IDM_EXPORT) {
        Export();
        return;
    }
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

void CLabyrinthDlg::OnActivate(bool active) {
    if (!active) m_promptTyping.HideNote();
}

void CLabyrinthDlg::OnCommand(int id) {
    if (m_editor.OnCommand(id)) {
        ShowNotes();
        return;
    }
    // Nothing drawn is lost without a question: not by Start, nor by closing.
    if ((id == IDC_START && m_editor.IsOn() && !m_editor.TurnOff()) ||
        ((id == IDOK || id == IDCANCEL) && !m_editor.MayLoseChanges()))
        return;
    if (id == IDC_START) {
        // Where every key of the run works; a field, the listing or the
        // slider would keep Home, End and the paging keys for itself.
        SetFocus();
        m_lookBack.Drop();
        m_promptTyping.HideNote();
        SetBreakpointNote("");
        ::OnStart();
        ShowPosition();
        ShowFigures();
    } else if (id == IDC_STEP) {
        if (!m_lookBack.Forward()) ::OnStep();
    } else if (id == ID_HELP) {
        CHelpDlg help(m_windowScale.Percent());
        help.DoModal();
    } else if (!m_listingZoom.OnCommand(id) && !m_presenterMode.OnCommand(id) && !m_listingNumbers.OnCommand(id)) {
        CDialog::OnCommand(id);
    }
}

void CLabyrinthDlg::OnListItemDoubleClicked(int id, int item) {
    if (id == IDC_SOURCE_LIST) ToggleBreakpoint(item);
}

// In presenter mode a remote's key must never end the lesson.
bool CLabyrinthDlg::KeepsOpen() const {
    return RunInProgress() || m_lookBack.IsLookingBack() || m_presenterMode.IsOn();
}

bool CLabyrinthDlg::MayEdit() const { return !RunInProgress() && !m_lookBack.IsLookingBack(); }

// Selection pinning: while a row is traced or looked back at, a click
// elsewhere gives the highlight straight back to it; when none is, the user
// selects freely.
void CLabyrinthDlg::OnListItemChanged(int id, int item) {
    const int traced = m_lookBack.PinnedRow();
    if (id == IDC_SOURCE_LIST && traced != -1 && item != traced) m_sourceList.SetItemSelected(traced, true);
}

bool CLabyrinthDlg::PreTranslateMessage(const KeyMessage& message) {
    if (message.focusId == IDC_MAZE_FRAME && m_cellCursor.OnKey(message, m_shown.picture)) {
        ShowCellCursor();
        return true;
    }
    if (m_promptTyping.OnKey(message)) {
        SetBreakpointNote("");
        return true;
    }
    const KeyAction action = WindowKeyAction(message, m_presenterMode.IsOn());
    if (m_editor.IsOn() && (m_editor.OnKey(message) || MovesThroughARun(action))) return true;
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
        return m_lookBack.GoTo(m_lookBack.ShownIndex() - 1);
    case KeyAction::Close:
        return KeepsOpen();
    case KeyAction::LeavePresenterMode:
        m_presenterMode.OnCommand(ID_PRESENTER_MODE);
        return true;
    case KeyAction::StepOver:
    case KeyAction::StepOut:
        return StepByCalls(action == KeyAction::StepOver ? CallStep::Over : CallStep::Out, m_lookBack, g_runLog);
    case KeyAction::CallView:
        m_callView.Toggle();
        return true;
    case KeyAction::Export:
        return Export();
    case KeyAction::None:
        return false;
    default:
        return OnRunKey(action);
    }
}

bool CLabyrinthDlg::OnRunKey(KeyAction action) {
    const int count = int(g_runLog.Count());
    const int row = m_sourceList.GetFocusedItem();
    const int shown = m_lookBack.ShownIndex();
    const auto moveTo = [this](std::optional<std::size_t> index) { return index && m_lookBack.GoTo(int(*index)); };
    switch (action) {
    case KeyAction::First:
        return count > 0 && m_lookBack.GoTo(0);
    case KeyAction::Last:
        return count > 0 && m_lookBack.GoTo(count - 1);
    case KeyAction::GoToStep:
        AskForStep();
        return true;
    case KeyAction::ToggleBreakpoint:
        return ToggleBreakpoint(row);
    case KeyAction::Continue:
        return GoOn(ContinueRun);
    case KeyAction::RunToCursor:
        return row >= 0 && GoOn([row] { return RunToRow(row); });
    case KeyAction::Pause:
        return PauseRun();
    case KeyAction::NextOnRow:
        return row >= 0 && moveTo(g_runLog.NextOnRow(std::size_t(shown), row));
    case KeyAction::PreviousOnRow:
        return row >= 0 && shown > 0 && moveTo(g_runLog.PreviousOnRow(std::size_t(shown), row));
    case KeyAction::NextLandmark:
        return GoToLandmark(1);
    case KeyAction::PreviousLandmark:
        return GoToLandmark(-1);
    default:
        return false;
    }
}

bool CLabyrinthDlg::GoOn(const std::function<bool()>& goOn) {
    if (!RunIsHeld()) return false;
    m_lookBack.Drop();
    return goOn();
}

// Nothing to go to before a run, nor while one goes on by itself.
void CLabyrinthDlg::AskForStep() {
    const int count = int(g_runLog.Count());
    if (count == 0 || !m_lookBack.CanMove()) return;
    const int first = int(g_runLog.Dropped()) + 1;
    const int last = first + count - 1;
    const int now = first + std::min(m_lookBack.ShownIndex(), count - 1);
    const auto step = AskForNumber(*this, Text::Tr("Gehe zu Schritt"),
                                   Text::Tr("Schritt (%1 bis %2):").Arg(first).Arg(last), now, first, last);
    if (step) m_lookBack.GoTo(*step - first);
}

// The maze picture names the cell under the pointer, and a click on one
// types it for the run that asks for a start or goal.

void CLabyrinthDlg::OnLButtonDown(unsigned, Point point) {
    if (m_editor.IsOn()) {
        m_editor.Press(point);
        return;
    }
    const MazePicture& picture = m_shown.picture;
    if (const auto cell = CellUnder(MazeArea(), picture.rows, picture.columns, point))
        TypeCellIntoConsole(*cell, picture.cells[cell->z][cell->s]);
}

void CLabyrinthDlg::OnMouseMove(unsigned flags, Point point) {
    if (flags & MK_LBUTTON) m_editor.Drag(point);
}

void CLabyrinthDlg::OnLButtonUp(unsigned, Point) { m_editor.Release(); }

bool CLabyrinthDlg::OnToolHitTest(Point point, ToolInfo& info) {
    if (m_editor.IsOn()) return false;
    const Rect area = MazeArea();
    const MazePicture& picture = m_shown.picture;
    const auto cell = CellUnder(area, picture.rows, picture.columns, point);
    if (!cell) return false;
    info.rect = CellRect(area, picture.rows, picture.columns, cell->z, cell->s);
    info.text = CellToolTipText(*cell, picture.cells[cell->z][cell->s], AskedFor(), !HasConsoleWindow());
    return true;
}

bool CLabyrinthDlg::OnMouseWheel(unsigned flags, int delta) {
    if (!(flags & MK_CONTROL)) return false;
    m_listingZoom.OnWheel(delta);
    return true;
}

void CLabyrinthDlg::AppendExportEntry() {
    if (CMenu* menu = GetSystemMenu()) menu->AppendMenu(IDM_EXPORT, LoadResourceString(IDS_EXPORT));
}

// Nothing to export before a run, nor while one goes on by itself; no run
// starts until the export has ended.
bool CLabyrinthDlg::Export() {
    const int count = int(g_runLog.Count());
    if (!m_exportHandler || count == 0 || !m_lookBack.CanMove()) return false;
    const bool startEnabled = m_start.IsWindowEnabled();
    m_start.EnableWindow(false);
    const int shown = std::min(m_lookBack.ShownIndex(), count - 1);
    m_exportHandler({*this, int(g_runLog.Dropped()) + shown + 1, MazeArea(), GetBackgroundColor()});
    m_start.EnableWindow(startEnabled);
    return true;
}
