#include "ui/help_dlg.h"

#include "res/resource.h"

CHelpDlg::CHelpDlg() : CDialog(IDD_HELP) {}

bool CHelpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AddAccelerator("F1", IDCANCEL);
    return true;
}
