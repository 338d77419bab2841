#pragma once
// Start and Step, and the return to idle at the end of every run.

#include <atomic>

#include "trace/worker_thread.h"

// The worker of the run in progress, null when idle.
extern std::atomic<WorkerThread*> g_pWorker;

void OnStart();
void OnStep();
void ResumeRun();
void FinishRun();
