#pragma once
// Picking a cell from the keyboard while the run asks for its start or goal:
// with the focus on the maze the arrow keys move a cursor over its cells
// and Enter types the cell into the console, as a click on it does.

#include <optional>

#include "platform/device_context.h"
#include "platform/dialog.h"
#include "trace/trace_point.h"
#include "ui/cell_pick.h"

class CellCursor {
public:
    // A key pressed with the focus on the maze; true if it was the cursor's.
    bool OnKey(const KeyMessage& message, const MazePicture& picture);
    // The cell to mark, while the run asks and the cursor has been moved.
    std::optional<MazeCell> Cell() const;

private:
    std::optional<MazeCell> m_cell;
};

// The cursor's mark: the cell's edge, two pixels wide, in the picture's pen colour.
void PaintCellCursor(CDC& dc, const Rect& cell, Color color);
