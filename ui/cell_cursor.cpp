/*
 * Lets the arrow keys move a cursor over the maze while the run asks for its start or goal. OnKey
 * moves it and on Enter hands its cell to the console; Cell hides it between prompts without
 * forgetting it, so the next prompt goes on from the same cell.
 */
#include "ui/cell_cursor.h"

#include <algorithm>

namespace {

// Where the cursor starts: the first open cell in reading order.
MazeCell FirstOpenCell(const MazePicture& picture) {
    for (int z = 0; z < picture.rows; ++z)
        for (int s = 0; s < picture.columns; ++s)
            if (picture.cells[z][s] == ' ') return {z, s};
    return {0, 0};
}

}  // namespace

bool CellCursor::OnKey(const KeyMessage& message, const MazePicture& picture) {
    if (AskedFor() == Prompt::None || picture.rows <= 0 || picture.columns <= 0) return false;
    if (message.shift || message.control || message.alt) return false;
    if (message.key == VK_RETURN) {
        // TypeCellIntoConsole ignores a cell that is not open, yet Enter still counts as the
        // cursor's key.
        if (m_cell) TypeCellIntoConsole(*m_cell, picture.cells[m_cell->z][m_cell->s]);
        return m_cell.has_value();
    }
    const int dz = message.key == VK_DOWN ? 1 : message.key == VK_UP ? -1 : 0;
    const int ds = message.key == VK_RIGHT ? 1 : message.key == VK_LEFT ? -1 : 0;
    if (dz == 0 && ds == 0) return false;
    // The first arrow key only makes the cursor appear; its direction is not used.
    if (!m_cell) {
        m_cell = FirstOpenCell(picture);
        return true;
    }
    // At the edge the cursor stays put: Down on row 9 of 10 gives 9 again.
    m_cell = MazeCell{std::clamp(m_cell->z + dz, 0, picture.rows - 1), std::clamp(m_cell->s + ds, 0, picture.columns - 1)};
    return true;
}

std::optional<MazeCell> CellCursor::Cell() const {
    if (AskedFor() == Prompt::None) return std::nullopt;
    return m_cell;
}

void PaintCellCursor(CDC& dc, const Rect& cell, Color color) {
    constexpr int kWidth = 2;
    const CBrush brush(color);
    dc.FillRect({cell.left, cell.top, cell.right, cell.top + kWidth}, &brush);
    dc.FillRect({cell.left, cell.bottom - kWidth, cell.right, cell.bottom}, &brush);
    dc.FillRect({cell.left, cell.top, cell.left + kWidth, cell.bottom}, &brush);
    dc.FillRect({cell.right - kWidth, cell.top, cell.right, cell.bottom}, &brush);
}
