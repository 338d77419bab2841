#pragma once
// The application: the console and the main window, then the end of the process.

#include "platform/application.h"

class CLabyrinthApp : public CWinApp {
public:
    bool InitInstance() override;
};

extern CLabyrinthApp theApp;
