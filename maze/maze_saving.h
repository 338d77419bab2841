#pragma once
// Saving a maze: all of the new text or, if anything fails, the old file
// untouched.

#include <QString>

#include "maze/maze.h"

// Written to a temporary file beside the target and renamed over it: the
// file's mode is kept and a symbolic link is written through to its target.
// Empty, or why the save failed.
QString SaveMaze(const Maze& maze, const QString& path);
