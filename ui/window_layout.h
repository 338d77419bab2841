#pragma once
// The main window's layout: every size event places the fourteen controls
// afresh from the client size and from the sizes the previous layout left
// four reference controls with.

#include "platform/dialog.h"

// In the order the layout moves them.
struct WindowControls {
    CWnd& sourceList;
    CWnd& step;
    CWnd& speed;
    CWnd& start;  // reference: the size of every button of the bottom row
    CWnd& mazeFrame;
    CWnd& watchFrame;  // reference
    CWnd& editZielS;
    CWnd& editZielZ;
    CWnd& labelZielS;
    CWnd& labelZielZ;
    CWnd& editStartS;
    CWnd& editStartZ;  // reference: field width and height
    CWnd& labelStartS;
    CWnd& labelStartZ;  // reference: label width
};

// Places the controls for a client area of cx x cy and invalidates the whole
// client area. Does nothing while the controls do not exist yet.
void LayoutWindow(CDialog& dialog, const WindowControls& controls, int cx, int cy);

// Where a note about the window's state goes: left of the watch frame and
// below the maze frame, covering no cell.
Rect BesideWatchFrame(const CWnd& watchFrame);
