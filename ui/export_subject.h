#pragma once
// What the window hands to an export: itself, to own the export's dialogs,
// the step it shows, and the background its maze picture is painted on.

#include <functional>

#include "platform/dialog.h"

struct ExportSubject {
    CDialog& window;
    int shownStep;  // as "Schritt N von M" counts it
    Color background;
};

using ExportHandler = std::function<void(const ExportSubject&)>;
