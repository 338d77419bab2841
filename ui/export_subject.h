#pragma once
// What the window hands to an export: itself, to own the export's dialogs,
// the step it shows, its maze area and the background it is painted on.

#include <functional>

#include "platform/dialog.h"

struct ExportSubject {
    CDialog& window;
    int shownStep;  // as "Schritt N von M" counts it
    Rect mazeArea;  // the picture's size at 1 x
    Color background;
};

using ExportHandler = std::function<void(const ExportSubject&)>;
