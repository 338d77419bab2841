/*
 * Moves the window between its live state and the trace points kept in the run's log. Back and
 * Forward work out an index and hand it to GoTo, which checks it and picks ShowPast or ShowLive.
 * What the first recolours, selects and scrolls, the second sets back. m_shown changes before the
 * repaint and onMove, so that both meet the new state.
 */
#include "ui/look_back.h"

#include <string>

#include "control/run_control.h"
#include "trace/trace.h"
#include "ui/maze_geometry.h"

namespace {

Text NoteText(std::size_t step, std::size_t steps) {
    return Text::Tr("Rückblick: Schritt %1 von %2").Arg(step).Arg(steps);
}

}  // namespace

void ShowWatchValues(const std::array<CEdit*, 4>& fields, const WatchValues& watch) {
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetWindowText(std::to_string(watch[i]));
}

void LookBack::Create() {
    m_note.Create(NoteText(0, 0), m_c.dialog);
    m_note.SetTextColor(kPastColor);
}

void LookBack::Place(const Rect& place) { m_note.MoveWindow(place); }

// With 5 trace points logged this is 4 during a run and 5 after it, when the newest one counts as
// past too. With an empty log during a run it is -1, and GoTo refuses every index.
int LookBack::LiveIndex() const { return RunInProgress() ? Count() - 1 : Count(); }

// While a run goes on only its pause holds the window still; after the run
// nothing moves.
bool LookBack::CanMove() const { return !RunInProgress() || RunIsHeld(); }

bool LookBack::GoTo(int index) {
    if (!CanMove() || index < 0 || index > LiveIndex()) return false;
    if (index < LiveIndex())
        ShowPast(index);
    else if (IsLookingBack())
        ShowLive();
    return true;
}

bool LookBack::Back() { return GoTo(ShownIndex() - 1); }

bool LookBack::Forward() { return IsLookingBack() && GoTo(m_shown + 1); }

void LookBack::Drop() {
    if (IsLookingBack()) ShowLive();
}

int LookBack::PinnedRow() const { return IsLookingBack() ? m_past.row : g_nSelectedRow.load(); }

void LookBack::ShowPast(int index) {
    // Saved only on leaving the live window: a move from one past point to the next would
    // overwrite it with a past scroll position.
    if (!IsLookingBack()) m_liveTopIndex = m_c.listing.GetTopIndex();
    m_shown = index;
    m_past = m_log.At(std::size_t(index));
    const ShownTracePoint& point = m_past;
    m_c.listing.SetHighlightColor(kPastColor);
    m_c.listing.SetItemSelected(point.row, true);
    m_c.listing.EnsureVisible(point.row);
    ShowWatchValues({&m_c.editStartZ, &m_c.editStartS, &m_c.editZielZ, &m_c.editZielS}, point.watch);
    // Counted from the run's start: with 100 dropped and 50 kept, index 0 reads 101 of 150.
    const std::size_t dropped = m_log.Dropped();
    m_note.SetWindowText(NoteText(dropped + index + 1, dropped + m_log.Count()));
    // After the run Step stays enabled while there is a way forward.
    m_c.step.EnableWindow(true);
    RepaintMaze();
    if (onMove) onMove();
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
    if (!RunInProgress()) m_c.step.EnableWindow(false);
    RepaintMaze();
    if (onMove) onMove();
}

void LookBack::RepaintMaze() {
    m_c.dialog.InvalidateRect(MazeArea(m_c.mazeFrame.GetRectInParent()));
    m_c.dialog.UpdateWindow();
}
