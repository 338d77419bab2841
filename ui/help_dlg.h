#pragma once
// The help window: every key of the main window, in German. Escape or F1
// closes it.

#include "platform/dialog.h"

class CHelpDlg : public CDialog {
public:
    CHelpDlg();

protected:
    bool OnInitDialog() override;
};
