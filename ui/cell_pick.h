#pragma once
// Where the pointer is over the maze picture: the cell under it, the tooltip
// that names it as the demonstrated program reads coordinates, and the line
// a click types into the console while the program asks for a start or goal.

#include <optional>
#include <string>

#include "platform/device_context.h"
#include "res/text.h"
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

// What the run asks for on its console now: with the program's own console
// window, only while it waits reading there.
enum class Prompt { None, Start, Goal };
Prompt AskedFor();

// "Zeile 3, Spalte 7", what the cell holds counting: "– Wand" for a wall;
// for an open cell while the run asks, what a click does, or with the
// launching terminal as the console, where to type.
Text CellToolTipText(MazeCell cell, char content, Prompt asked, bool typedInTerminal);

// Types "z s" and Enter into the console window, if the run waits there for
// its start or goal and the cell is open; otherwise nothing.
void TypeCellIntoConsole(MazeCell cell, char content);
