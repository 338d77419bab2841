#include "trace/run_control.h"

#include "demo/maze.h"
#include "demo/run.h"
#include "trace/pacing.h"
#include "trace/trace.h"

std::atomic<WorkerThread*> g_pWorker{nullptr};

void OnStart() {
    if (g_pWorker) return;
    g_stepGate.TakeTicketForFirstTracePoint();
    WorkerThread* worker = WorkerThread::Create(&LabyrinthThread, nullptr);
    g_pWorker = worker;
    // The buttons change before the run starts: a window whose operations do
    // not wait for this handler could otherwise see the run end first.
    g_pDlg->EnableStart(false);
    g_pDlg->EnableStep(true);
    worker->Run();
}

void OnStep() {
    if (g_pWorker) {
        ResumeRun();
        return;
    }
    g_pDlg->EnableStep(false);
    g_pDlg->EnableStart(true);
    g_pDlg->SetItemSelected(g_nSelectedRow, false);
}

void ResumeRun() {
    g_pDlg->EnableStep(false);
    g_stepGate.Press();
}

void FinishRun() {
    TraceWindow& window = *g_pDlg;
    window.RunOperations([&] {
        window.EnableStep(false);
        window.SetItemSelected(g_nSelectedRow, false);
        g_nSelectedRow = -1;
        g_nRows = 0;
        InvalidateCells(kWholeMaze, 0);
        // Idle only once the window is done with this run: a Start that came
        // earlier would let a new run's trace points mix with these operations.
        g_pWorker = nullptr;
        window.EnableStart(true);
    });
}
