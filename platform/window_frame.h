#pragma once
// Top-level windows placed by their outer rectangle, frame included, as the
// program counts window positions and sizes.

#include "platform/rect.h"

class QRect;
class QSize;
class QWidget;

// The window manager puts the frame's corner where asked, whatever the
// frame's size. That size is known only once the window is managed, so the
// client size is set from the frame known now and corrected once, when the
// real frame arrives.
void SetOuterGeometry(QWidget* window, const QRect& outer);
// The correction left out: the window fills the screen instead, and placing
// it would take it out of that state.
void DropOuterGeometry(QWidget* window);

// What the frame adds to the client area's size; nothing before the window
// is managed, or where no window manager frames it.
QSize FrameSize(const QWidget* window);

// The primary screen's area that windows may take, without panels and docks.
Rect AvailableScreenArea();
