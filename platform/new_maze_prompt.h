#pragma once
// The dialog that asks how a new maze is to be made: rows, columns, a kind,
// a seed and, for one kind, a share of walls in percent.

#include <optional>
#include <vector>

#include "platform/window.h"
#include "res/text.h"

struct NewMazeForm {
    int rows = 0;
    int columns = 0;
    int kind = 0;  // an index into the kinds' names
    int seed = 0;
    int percent = 0;
};

struct NewMazeTexts {
    Text title;
    Text rows;
    Text columns;
    Text sizeNote;  // below the sizes
    Text kind;
    std::vector<Text> kinds;
    Text seed;
    Text percent;
};

struct NewMazeLimits {
    int minSize;
    int maxSize;
    int maxSeed;
    int percentKind;  // the kind that takes the percentage
};

// The form as the user left it, none if cancelled; the fields take nothing
// outside the limits, percent 0 to 100.
std::optional<NewMazeForm> AskForNewMaze(CWnd& parent, const NewMazeTexts& texts, const NewMazeLimits& limits,
                                         const NewMazeForm& offered);
