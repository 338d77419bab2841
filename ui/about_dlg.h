#pragma once
// The about box, reached through the main window's system menu.

#include "platform/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
