#pragma once
// Start and Step, and the return to idle at the end of every run.

#include <atomic>

#include "control/worker_thread.h"

// The worker of the run in progress, null when idle.
extern std::atomic<WorkerThread*> g_pWorker;

// Start forgets the last run's log and begins a new one.
void OnStart();
void OnStep();
void ResumeRun();
bool RunInProgress();
// A run waits at its trace point for Step, so nothing in the window moves.
bool RunIsHeld();
void FinishRun();
