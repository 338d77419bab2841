#pragma once
// The Move and Size commands of a system menu, chosen from the keyboard as
// often as with the mouse: the arrow keys move the window, or its right and
// bottom edges, a few pixels a press; Enter keeps the new place, Escape puts
// the window back. A mouse press hands over to the window manager's own
// move or resize, which follows the mouse until the button goes up.

class QWidget;

enum class Tracking { Move, Size };

// Until Enter, Escape or a mouse press, the window has the keyboard and the mouse.
void StartTracking(QWidget* window, Tracking tracking);
