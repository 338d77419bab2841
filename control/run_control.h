#pragma once
// Start and Step, and the return to idle at the end of every run.

#include <atomic>

#include "control/worker_thread.h"

// The worker of the run in progress, null when idle.
extern std::atomic<WorkerThread*> g_pWorker;

// Start forgets the last run's log and begins a new one.
void OnStart();
void OnStep();
// From a pause, on at the slider's speed, as Step goes on.
void ResumeRun();
// From a pause, on at full speed: to the next breakpoint (or the end), to
// the next trace point on row, over the calls the current one makes, or out
// to its caller. At depth 0 a step over or out is a Step. False, and
// nothing done, while the run does not wait at a trace point.
bool ContinueRun();
bool RunToRow(int row);
bool StepOver();
bool StepOut();
// A run that goes on by itself pauses at its next trace point.
bool PauseRun();
bool RunInProgress();
// A run waits at its trace point for Step, so nothing in the window moves.
bool RunIsHeld();
void FinishRun();
