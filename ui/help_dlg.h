#pragma once
// The help window: every key of the main window, in German. Escape or F1
// closes it.

#include "platform/dialog.h"

class CHelpDlg : public CDialog {
public:
    // At percent, the main window's scale.
    explicit CHelpDlg(int percent);

protected:
    bool OnInitDialog() override;

private:
    int m_percent;
};
