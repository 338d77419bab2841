#include "control/run_control.h"

#include "demo/maze.h"
#include "demo/run.h"
#include "demo/trace_points.h"
#include "trace/pacing.h"
#include "trace/stop_rules.h"
#include "trace/trace.h"

std::atomic<WorkerThread*> g_pWorker{nullptr};

namespace {

// Ends the pause the run waits in.
void Release() {
    g_pDlg->EnableStep(false);
    g_stepGate.Press();
}

bool GoOnTo(const RunTarget& target) {
    if (!RunIsHeld()) return false;
    g_stopRules.RunTo(target);
    Release();
    return true;
}

// The depth of the trace point the run waits at.
int HeldDepth() { return g_runLog.PointAt(g_runLog.Count() - 1).depth; }

unsigned RunProcedure(void* argument) {
    const unsigned result = LabyrinthThread(argument);
    FinishRun();
    return result;
}

}  // namespace

void OnStart() {
    if (g_pWorker) return;
    g_runLog.Clear();
    g_stopRules.Reset();
    g_stepGate.TakeTicketForFirstTracePoint();
    WorkerThread* worker = WorkerThread::Create(&RunProcedure, nullptr);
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
    g_stopRules.FollowSlider();
    Release();
}

bool ContinueRun() { return GoOnTo({RunTarget::Kind::NextBreakpoint}); }

bool RunToRow(int row) { return GoOnTo({RunTarget::Kind::Row, row}); }

bool StepOver() {
    if (!RunIsHeld()) return false;
    const int depth = HeldDepth();
    if (depth == 0) ResumeRun();
    return depth == 0 || GoOnTo({RunTarget::Kind::Depth, depth});
}

bool StepOut() {
    if (!RunIsHeld()) return false;
    const int depth = HeldDepth();
    if (depth == 0) ResumeRun();
    return depth == 0 || GoOnTo({RunTarget::Kind::Depth, depth - 1});
}

bool PauseRun() {
    if (!RunInProgress() || RunIsHeld()) return false;
    g_stopRules.RequestPause();
    return true;
}

bool RunInProgress() { return g_pWorker != nullptr; }

bool RunIsHeld() { return RunInProgress() && g_stepGate.IsHolding(); }

void FinishRun() {
    g_nRows = 0;
    const TracePoint idle = MakeTracePoint(-1, kWholeMaze, 0);
    TraceWindow& window = *g_pDlg;
    window.RunOperations([&] {
        window.EnableStep(false);
        window.SetItemSelected(g_nSelectedRow, false);
        g_nSelectedRow = -1;
        window.InvalidateCells(idle);
        window.UpdateData();
        window.UpdateWindow();
        // Idle only once the window is done with this run: a Start that came
        // earlier would let a new run's trace points mix with these operations.
        g_pWorker = nullptr;
        window.EnableStart(true);
    });
}
