/*
 * Keeps two call stacks, one fed by the live run's trace points and one rebuilt from the log for a
 * look back, and lists whichever of them m_lookingBack picks. The list window fetches its rows
 * through the callbacks given in Create. Selecting a row colours the call's listing row and has
 * the maze repainted, where PaintMark frames the call's cell; moving on to another trace point
 * takes both marks away. Create has to come before opening or selecting, which reach the main
 * window through m_owner, while SetPane may come earlier.
 */
#include "ui/call_view.h"

#include <cstring>

#include "control/run_control.h"
#include "platform/console_window.h"
#include "platform/profile.h"
#include "platform/window_frame.h"
#include "ui/breakpoints.h"
#include "ui/maze_geometry.h"

namespace {

constexpr char kSection[] = "CallView";
constexpr char kEntry[] = "Open";

constexpr int kGap = 10;
constexpr int kWidth = 300;
constexpr int kNarrowest = 200;
constexpr int kLowest = 150;
constexpr int kPaneCalls = 4;  // the rows a pane shows before it scrolls

// In the order of the headings passed to Create. The first four values also serve as indexes into
// a call's parameters, so a new column must not go in among them.
enum Column { kStartZ, kStartS, kZielZ, kZielS, kRow, kDirection };

// Edges that only touch do not count: a rectangle ending at 700 and one starting at 700 do not
// meet.
bool Meet(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Right of a window, as high as the main window, as wide as the screen leaves.
Rect RightOf(const Rect& window, const Rect& mainWindow, const Rect& screen) {
    // With the window's right edge at 710 and the screen's at 1000, the place runs from 720 to
    // 990, 270 wide instead of 300.
    const int left = window.right + kGap;
    return {left, window.top, std::min(left + kWidth, screen.right - kGap),
            std::min(window.top + mainWindow.bottom - mainWindow.top, screen.bottom - kGap)};
}

Rect Below(const Rect& window, const Rect& mainWindow, const Rect& screen) {
    const int top = window.bottom + kGap;
    return {window.left, top, std::min(window.left + kWidth, screen.right - kGap),
            std::min(top + mainWindow.bottom - mainWindow.top, screen.bottom - kGap)};
}

// A place cut off at the screen's edge can come out with a negative width or height, which fails
// here as well.
bool Fits(const Rect& place) { return place.right - place.left >= kNarrowest && place.bottom - place.top >= kLowest; }

// The mark a call wrote into its cell: the way it is trying, or the goal's.
std::string DirectionText(char cell) { return cell && std::strchr("^v<>+", cell) ? std::string(1, cell) : ""; }

}  // namespace

// Tries beside the main window, then right of the console, then below it, and takes the first
// place that is large enough and meets neither window. Without a console the first place stands in
// for it.
Rect CallViewPlace(const Rect& mainWindow, const Rect& screen, const std::optional<Rect>& console) {
    const Rect beside = RightOf(mainWindow, mainWindow, screen);
    for (const Rect& place : {beside, RightOf(console.value_or(beside), mainWindow, screen),
                              Below(console.value_or(beside), mainWindow, screen)})
        if (Fits(place) && !(console && Meet(place, *console)) && !Meet(place, mainWindow)) return place;
    // A screen too small for both: at the screen's right edge, over the main window.
    return {screen.right - kGap - kWidth, beside.top, screen.right - kGap, beside.bottom};
}

void CallView::Create(const Owner& owner) {
    m_owner.emplace(owner);
    m_window.Create(owner.dialog, Text::Tr("Labyrinth - Aufrufe"),
                    {"start_z", "start_s", "ziel_z", "ziel_s", Text::Tr("Zeile"), Text::Tr("Richtung")},
                    {.headline = [this] { return Headline(); },
                     .rowCount = [this] { return Calls().Depth(); },
                     .text = [this](int row, int column) { return CellText(row, column); },
                     .selected = [this](int) { OnSelected(); },
                     .closed = [this] { Open(false); }});
    // Applies a mode that SetPane could only note in m_pane because there was no window yet.
    m_window.MakePane(m_pane);
    if (GetProfileInt(kSection, kEntry, 0) != 0) Open(true);
}

void CallView::Toggle() { Open(!IsOpen()); }

// Its place in the main window comes with the layout the opening asks for.
void CallView::Open(bool open) {
    // Only a closed window is placed, so one that is already open stays where it is.
    if (open && !IsOpen() && !m_pane) PlaceBeside();
    // Takes the marks off the maze and the listing, which would otherwise outlast the view.
    if (!open) Deselect();
    m_window.ShowWindow(open);
    WriteProfileInt(kSection, kEntry, open ? 1 : 0);
    // Comes after ShowWindow, because the layout asks PaneHeight, which depends on the view being
    // open.
    if (m_pane && m_owner) m_owner->relayout();
}

void CallView::PlaceBeside() {
    m_window.MoveWindow(CallViewPlace(m_owner->dialog.GetWindowRect(), AvailableScreenArea(), ConsoleWindowFrame()));
}

void CallView::SetPane(bool pane) {
    // The main window calls this on each layout, so an unchanged mode must not remake the window.
    if (pane == m_pane) return;
    m_pane = pane;
    if (!m_owner) return;
    // Read before MakePane, so that the last line can restore the same state. A pane gets its
    // place from PlacePane, a window of its own from PlaceBeside.
    const bool open = IsOpen();
    m_window.MakePane(pane);
    if (open && !pane) PlaceBeside();
    m_window.ShowWindow(open);
}

int CallView::PaneHeight() const { return m_pane && IsOpen() ? m_window.HeightFor(kPaneCalls) : 0; }

void CallView::PlacePane(const Rect& place) {
    if (m_pane) m_window.MoveWindow(place);
}

// The live stack is fed during a look back too, so it is up to date when ShowLive returns to it.
// The selection then stays, since it belongs to the past stack on show.
void CallView::Follow(const TracePoint& point) {
    m_live.Follow(point.depth, point.row, point.watch);
    if (!m_lookingBack) Deselect();
}

void CallView::UpdateWindow(bool byNextFrame) {
    if (byNextFrame)
        m_window.UpdateWindowByNextFrame();
    else
        m_window.UpdateWindow();
}

// Builds the past stack anew for each index and leaves m_live alone, so moves may go either way.
void CallView::ShowPast(std::size_t index) {
    m_past.Rebuild(m_log, index);
    m_lookingBack = true;
    Deselect();
    m_window.UpdateWindow();
}

void CallView::ShowLive() {
    m_past.Clear();
    m_lookingBack = false;
    Deselect();
    m_window.UpdateWindow();
}

// Nothing between runs; outside the search, depth 0.
Text CallView::Headline() const {
    if (!m_lookingBack && !RunInProgress()) return {};
    return Text::Tr("Tiefe %1").Arg(Calls().Depth());
}

// Row 0 is the current call, the last row the first call.
std::string CallView::CellText(int row, int column) const {
    const ActiveCalls& calls = Calls();
    // At depth 5, row 0 reads level 5 and row 4 reads level 1.
    const ActiveCall& call = calls.AtLevel(calls.Depth() - row);
    switch (column) {
    case kRow:
        // Counted from 1, as an editor counts lines.
        return call.row < 0 ? "?" : std::to_string(call.row + 1);
    case kDirection: {
        const auto& [z, s, zielZ, zielS] = call.parameters;
        // A call whose start lies outside the grid has no cell to read, so its direction stays
        // empty.
        return InGrid(z, s) ? DirectionText(m_owner->shown().picture.cells[z][s]) : "";
    }
    default:
        return std::to_string(call.parameters[std::size_t(column)]);
    }
}

// The row is checked against the present depth, as the stack may have shrunk since the selection
// was made. The pointer leads into that stack, so use it before the stack changes.
const ActiveCall* CallView::Selected() const {
    const int row = m_window.GetSelection();
    const ActiveCalls& calls = Calls();
    return row >= 0 && row < calls.Depth() ? &calls.AtLevel(calls.Depth() - row) : nullptr;
}

void CallView::OnSelected() {
    CListCtrl& listing = m_owner->listing;
    // Must run before m_markedRow is overwritten. The old row gets its breakpoint's background
    // back, or none.
    if (m_markedRow >= 0) listing.SetItemColors(m_markedRow, BreakpointBackground(m_markedRow));
    const ActiveCall* call = Selected();
    // A call with an unknown row also gives a negative number here, and then no listing row is
    // coloured.
    m_markedRow = call ? call->row : -1;
    if (m_markedRow >= 0) {
        listing.SetItemColors(m_markedRow, kSelectedCallColor, Color{255, 255, 255});
        listing.EnsureVisible(m_markedRow);
    }
    m_owner->dialog.InvalidateRect(InflateRect(m_owner->mazeArea(), 1, 1));
    m_owner->dialog.UpdateWindow();
}

void CallView::Deselect() {
    // Follow comes here for each live trace point; leaving early spares a repaint when nothing is
    // selected.
    if (m_window.GetSelection() < 0) return;
    m_window.SetSelection(-1);
    OnSelected();
}

// A frame two pixels wide around the cell, so that it shows on the smallest cells too.
void CallView::PaintMark(CDC& dc, const Rect& area, int rows, int columns) const {
    const ActiveCall* call = Selected();
    if (!call || rows <= 0 || columns <= 0) return;
    static const CBrush kMark(kSelectedCallColor);
    const Rect cell = InflateRect(CellRect(area, rows, columns, call->parameters[0], call->parameters[1]), 2, 2);
    dc.FillRect({cell.left, cell.top, cell.right, cell.top + 2}, &kMark);
    dc.FillRect({cell.left, cell.bottom - 2, cell.right, cell.bottom}, &kMark);
    dc.FillRect({cell.left, cell.top, cell.left + 2, cell.bottom}, &kMark);
    dc.FillRect({cell.right - 2, cell.top, cell.right, cell.bottom}, &kMark);
}
