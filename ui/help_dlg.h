#pragma once
// The help window: every key of the main window, from the keys table, and
// what the demonstrated program's German prompts mean. Escape or F1 closes it.

#include "platform/controls.h"
#include "platform/dialog.h"

class CHelpDlg : public CDialog {
public:
    // At percent, the main window's scale.
    explicit CHelpDlg(int percent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    CStatic m_keys;
    CStatic m_actions;
    CStatic m_prompts;
    int m_percent;
};
