#include "ui/help_dlg.h"

#include "res/resource.h"

CHelpDlg::CHelpDlg(int percent) : CDialog(IDD_HELP), m_percent(percent) {}

bool CHelpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ScaleTemplate(m_percent);
    AddAccelerator("F1", IDCANCEL);
    return true;
}
