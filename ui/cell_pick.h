#pragma once
// Where the pointer is over the maze picture: the cell under it, the tooltip
// that names it as the demonstrated program reads coordinates, and the line
// a click types into the console while the program asks for a start or goal.

#include <optional>
#include <string>

#include "platform/device_context.h"
#include "ui/maze_geometry.h"

struct MazeCell {
    int z;
    int s;

    bool operator==(const MazeCell&) const = default;
};

// The cell of area, divided into rows x columns, that holds point: the exact
// inverse of CellRect, so a point on an edge two cells share belongs to the
// cell whose left or top edge it is. None outside the cells, and none
// without cells.
std::optional<MazeCell> CellUnder(const Rect& area, int rows, int columns, Point point);

// "Zeile 3, Spalte 7"; with the launching terminal as the console, where to
// type it.
std::string CellToolTipText(MazeCell cell, bool typedInTerminal);

// Types "z s" and Enter into the console window, if the run waits there for
// its start or goal; otherwise nothing.
void TypeCellIntoConsole(MazeCell cell);
