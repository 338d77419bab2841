#pragma once
// The maze picture in words, for a screen reader: each cell named by what
// the picture shows there, and where the search stands.

#include "res/text.h"
#include "trace/trace_point.h"

// The topmost of what the picture draws in the cell: the current position's
// marker, the goal's, the start's, or the cell itself ("Wand", "frei",
// "Weg nach rechts", "Sackgasse", ...).
Text CellName(const ShownTracePoint& shown, int z, int s);

// "Zeile 3, Spalte 7; Ziel Zeile 11, Spalte 23; Tiefe 12" while the search
// runs; before it, the start and goal or the maze's size.
Text MazeDescription(const ShownTracePoint& shown);
