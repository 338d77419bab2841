#include "ui/window_layout.h"

#include <algorithm>

namespace {

int Width(const Rect& rect) { return rect.right - rect.left; }
int Height(const Rect& rect) { return rect.bottom - rect.top; }

bool ControlsExist(const WindowControls& c) {
    for (const CWnd* control : {&c.sourceList, &c.step, &c.speed, &c.start, &c.mazeFrame, &c.watchFrame,
                                &c.editZielS, &c.editZielZ, &c.labelZielS, &c.labelZielZ, &c.editStartS,
                                &c.editStartZ, &c.labelStartS, &c.labelStartZ})
        if (!control->IsAttached()) return false;
    return true;
}

}  // namespace

// Margins and gaps are 6 pixels throughout; the listing and the maze frame
// share the width half and half.
void LayoutWindow(CDialog& dialog, const WindowControls& c, int cx, int cy) {
    if (!ControlsExist(c)) return;
    const Rect button = c.start.GetRectInParent();
    const Rect frame = c.watchFrame.GetRectInParent();
    const Rect field = c.editStartZ.GetRectInParent();
    const int bw = Width(button);
    const int bh = Height(button);
    const int fw = Width(frame);
    const int fh = Height(frame);
    const int ew = Width(field);
    const int eh = Height(field);
    const int lw = Width(c.labelStartZ.GetRectInParent());

    const int m = (cx - 6) / 2;  // right edge of the maze frame and the watch frame
    const int t = cy - fh - bh - 12;  // top of the watch frame
    const int g = (fh - 2 * eh) / 3;  // gap between the rows of the watch area
    const int columnRow = t + g;  // start_s, ziel_s
    const int rowRow = t + 2 * g + eh;  // start_z, ziel_z
    const int buttonTop = cy - bh - 6;

    c.sourceList.MoveWindow((cx + 6) / 2, 6, (cx - 18) / 2, cy - bh - 18);
    c.step.MoveWindow(cx - bw - 6, buttonTop, bw, bh);
    c.speed.MoveWindow(cx - 2 * bw - 12, buttonTop, bw, bh);
    c.start.MoveWindow(cx - 3 * bw - 18, buttonTop, bw, bh);
    c.mazeFrame.MoveWindow(6, 6, (cx - 18) / 2, cy - fh - bh - 24);
    c.watchFrame.MoveWindow(m - fw, t, fw, fh);
    c.editZielS.MoveWindow(m - ew - 12, columnRow, ew, eh);
    c.editZielZ.MoveWindow(m - ew - 12, rowRow, ew, eh);
    c.labelZielS.MoveWindow(m - lw - ew - 18, columnRow, lw, eh);
    c.labelZielZ.MoveWindow(m - lw - ew - 18, rowRow, lw, eh);
    c.editStartS.MoveWindow(m - lw - 2 * ew - 24, columnRow, lw, eh);
    c.editStartZ.MoveWindow(m - lw - 2 * ew - 24, rowRow, lw, eh);
    c.labelStartS.MoveWindow(m - 2 * lw - 2 * ew - 30, columnRow, lw, eh);
    c.labelStartZ.MoveWindow(m - 2 * lw - 2 * ew - 30, rowRow, lw, eh);
    dialog.Invalidate();
}

PresenterPlaces LayoutPresenterWindow(CDialog& dialog, const WindowControls& c, int cx, int cy,
                                      const PresenterRoom& room) {
    LayoutWindow(dialog, c, cx, cy);
    if (!ControlsExist(c)) return {};
    const Rect button = c.start.GetRectInParent();
    const int bh = Height(button);
    const int m = (cx - 6) / 2;
    PresenterPlaces places;

    // The position bar needs its text and at least a button's width of its own.
    const int barRight = std::min(m, button.left - 6);
    const bool besideButtons = barRight - 6 >= room.positionTextWidth + 6 + Width(button);
    const int rowTop = besideButtons ? button.top : button.top - bh - 6;
    const int rowRight = besideButtons ? barRight : m;
    places.positionText = {rowRight - room.positionTextWidth, rowTop, rowRight, rowTop + bh};
    places.positionBar = {6, rowTop, places.positionText.left - 6, rowTop + bh};
    const int watchBottom = besideButtons ? button.top - 6 : rowTop - 6;

    // Watch frame and cells up to their bottom, the frame no wider than the half.
    const Rect frame = c.watchFrame.GetRectInParent();
    const int lift = frame.bottom - watchBottom;
    const int frameLeft = std::max(frame.left, 6);
    c.watchFrame.MoveWindow(frameLeft, frame.top - lift, frame.right - frameLeft, Height(frame));
    for (CWnd* cell : {&c.editZielS, &c.editZielZ, &c.labelZielS, &c.labelZielZ, &c.editStartS, &c.editStartZ,
                       &c.labelStartS, &c.labelStartZ}) {
        const Rect at = cell->GetRectInParent();
        cell->MoveWindow(at.left, at.top - lift, Width(at), Height(at));
    }

    // The notes' line above the watch frame, the figures' below it, the maze
    // frame above them.
    const int noteHeight = std::max(Height(c.editStartZ.GetRectInParent()), room.notesHeight) + room.figuresHeight;
    const int watchTop = frame.top - lift;
    places.notes = {6, watchTop - 6 - noteHeight, m, watchTop - 6};
    const Rect maze = c.mazeFrame.GetRectInParent();
    c.mazeFrame.MoveWindow(maze.left, maze.top, Width(maze), places.notes.top - 6 - maze.top);

    // The call view below the listing, at most half the listing's height.
    const Rect listing = c.sourceList.GetRectInParent();
    if (room.callViewHeight > 0) {
        const int height = std::min(room.callViewHeight, Height(listing) / 2);
        c.sourceList.MoveWindow(listing.left, listing.top, Width(listing), Height(listing) - height - 6);
        places.callView = {listing.left, listing.bottom - height, listing.right, listing.bottom};
    }
    return places;
}

Rect BesideWatchFrame(const CWnd& watchFrame) {
    const Rect watch = watchFrame.GetRectInParent();
    return {6, watch.top, watch.left - 6, watch.bottom};
}
