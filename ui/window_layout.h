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

// What presenter mode places beside the fourteen controls.
struct PresenterRoom {
    int positionTextWidth = 0;  // the widest text beside the position bar
    int callViewHeight = 0;  // 0 while the call view is closed
    int notesHeight = 0;  // a note that needs more than a line, else 0
    int figuresHeight = 0;  // the run's figures at the foot of the notes' place
};
struct PresenterPlaces {
    Rect notes;
    Rect positionBar;
    Rect positionText;
    Rect callView;  // empty while it is closed
};

// Presenter mode's layout: the table's, with every part kept on the screen
// and clear of the others whatever the zoom made of the reference sizes.
// The watch frame stays within the maze's half, the notes take a line of
// their own above it, the position bar a row of its own where the button
// row leaves it too little room, and the call view the foot of the
// listing's half.
PresenterPlaces LayoutPresenterWindow(CDialog& dialog, const WindowControls& controls, int cx, int cy,
                                      const PresenterRoom& room);

// Where a note about the window's state goes: left of the watch frame and
// below the maze frame, covering no cell.
Rect BesideWatchFrame(const CWnd& watchFrame);
