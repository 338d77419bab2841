/*
 * Fills the help dialog's three texts and scales it by the given percentage.
 */
#include "ui/help_dlg.h"

#include "res/keys_table.h"
#include "res/resource.h"

CHelpDlg::CHelpDlg(int percent) : CDialog(IDD_HELP), m_percent(percent) {}

void CHelpDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HELP_KEYS, m_keys);
    DDX_Control(pDX, IDC_HELP_ACTIONS, m_actions);
    DDX_Control(pDX, IDC_HELP_PROMPTS, m_prompts);
}

bool CHelpDlg::OnInitDialog() {
    // Goes first: it runs DoDataExchange, which binds the three statics filled below.
    CDialog::OnInitDialog();
    m_keys.SetWindowText(HelpKeysColumn());
    m_actions.SetWindowText(HelpActionsColumn());
    m_prompts.SetWindowText(PromptsExplained());
    ScaleTemplate(m_percent);
    // Mapped to Cancel, so F1 closes the window.
    AddAccelerator("F1", IDCANCEL);
    return true;
}
