#include "app/labyrinth_app.h"

#include <unistd.h>

#include <cstdio>

#include "app/console_streams.h"
#include "control/run_control.h"
#include "control/worker_thread.h"
#include "export/export_dialog.h"
#include "platform/icon.h"
#include "platform/language.h"
#include "res/resource.h"
#include "ui/labyrinth_dlg.h"

CLabyrinthApp theApp;

namespace {

// A run still in progress may be blocked reading the console, which nothing
// can interrupt: the process ends without waiting for it.
void EndProcessIfRunning() {
    if (!g_pWorker) return;
    std::fflush(stdout);
    _exit(0);
}

}  // namespace

bool CLabyrinthApp::InitInstance() {
    // Before the console window opens, which has no icon of its own.
    SetApplicationIcon(LoadIcon(IDR_MAINFRAME));
    SwitchLanguage(ChosenLanguage());
    OpenConsoleStreams();
    CLabyrinthDlg dlg;
    dlg.SetExportHandler(ShowExportDialog);
    dlg.DoModal();
    EndProcessIfRunning();
    // The closed window no longer serves the last run's window operations,
    // so a run that is just finishing ends without it.
    WorkerThread::JoinAll();
    return false;
}
