#include "ui/look_back.h"

#include <string>

#include "trace/run_control.h"
#include "trace/trace.h"
#include "ui/window_layout.h"

namespace {

// The listing's highlight and the note while the past is shown.
constexpr Color kPastColor{200, 90, 0};

std::string NoteText(std::size_t step, std::size_t steps) {
    return "R\u00fcckblick: Schritt " + std::to_string(step) + " von " + std::to_string(steps);
}

}  // namespace

void LookBack::Create() {
    m_note.Create(NoteText(0, 0), m_c.dialog);
    m_note.SetTextColor(kPastColor);
}

void LookBack::Place() {
    const Rect place = BesideWatchFrame(m_c.watchFrame);
    m_note.MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

void LookBack::RecordTracePoint(int row, const MazeState& maze) {
    const TraceWindow& w = m_c.window;
    m_history.Record(row, {w.m_nStartZ, w.m_nStartS, w.m_nZielZ, w.m_nZielS}, maze);
}

int LookBack::LiveIndex() const { return g_pWorker ? Count() - 1 : Count(); }

// While a run goes on only its pause holds the window still; after the run
// nothing moves.
bool LookBack::CanGoBack() const { return !g_pWorker || (m_paused && m_c.step.IsWindowEnabled()); }

bool LookBack::Back() {
    const int index = ShownIndex() - 1;
    if (!CanGoBack() || index < 0) return false;
    ShowPast(index);
    return true;
}

bool LookBack::Forward() {
    if (!IsLookingBack()) return false;
    const int index = m_shown + 1;
    if (index >= LiveIndex())
        ShowLive();
    else
        ShowPast(index);
    return true;
}

void LookBack::Drop() {
    if (IsLookingBack()) ShowLive();
    m_history.Clear();
}

const MazeState* LookBack::ShownMaze() { return IsLookingBack() ? &m_history.At(m_shown).maze : nullptr; }

int LookBack::PinnedRow() const { return IsLookingBack() ? m_shownRow : g_nSelectedRow.load(); }

void LookBack::ShowPast(int index) {
    const ShownTracePoint& point = m_history.At(index);
    if (!IsLookingBack()) m_liveTopIndex = m_c.listing.GetTopIndex();
    m_shown = index;
    m_shownRow = point.row;
    m_c.listing.SetHighlightColor(kPastColor);
    m_c.listing.SetItemSelected(point.row, true);
    m_c.listing.EnsureVisible(point.row);
    CEdit* const fields[] = {&m_c.editStartZ, &m_c.editStartS, &m_c.editZielZ, &m_c.editZielS};
    for (int i = 0; i < 4; ++i) fields[i]->SetWindowText(std::to_string(point.fields[i]));
    const std::size_t dropped = m_history.Dropped();
    m_note.SetWindowText(NoteText(dropped + index + 1, dropped + m_history.Count()));
    m_note.ShowWindow(true);
    // After the run Step stays enabled while there is a way forward.
    m_c.step.EnableWindow(true);
    RepaintMaze();
}

// As the trace point or the idle state left the window.
void LookBack::ShowLive() {
    m_shown = -1;
    m_c.listing.SetHighlightColor(std::nullopt);
    const int row = g_nSelectedRow;
    m_c.listing.SetItemSelected(row, row >= 0);
    m_c.listing.SetTopIndex(m_liveTopIndex);
    m_c.dialog.UpdateData(false);
    m_note.ShowWindow(false);
    if (!g_pWorker) m_c.step.EnableWindow(false);
    RepaintMaze();
}

void LookBack::RepaintMaze() {
    m_c.dialog.InvalidateRect(MazeArea(m_c.window));
    m_c.dialog.UpdateWindow();
}
