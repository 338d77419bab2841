#pragma once
// The application object and the process entry that drives it.

#include "platform/icon.h"

class CWinApp {
public:
    // The one application object is a global; constructing it makes it the
    // application the process entry runs.
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Called once the toolkit is up. True enters the application's message
    // loop; false ends the process at once.
    virtual bool InitInstance() = 0;
};

// The desktop entry the program's windows belong to, by its name without
// ".desktop", so that the desktop shows its name and icon for them.
void SetDesktopEntry(const char* name);

// The icon of every window that sets none of its own, such as the console
// window. Called once the toolkit is up.
void SetApplicationIcon(HICON icon);

// Creates the toolkit's application object, runs the application's
// InitInstance and returns the process's exit status.
int RunApplication(int argc, char* argv[]);
