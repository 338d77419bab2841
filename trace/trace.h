#pragma once
// Handing trace points over: each value goes into the run's log and to the
// window, which applies it in one call; then the worker sleeps by the speed
// or pauses until Step.

#include <atomic>

#include "trace/run_log.h"
#include "trace/trace_point.h"
#include "trace/trace_window.h"

// Listing row shown highlighted, -1 for none.
extern std::atomic<int> g_nSelectedRow;

// Every trace point of the current or last run.
extern RunLog g_runLog;

// A highlight with nothing else, as the console prompts move it.
void SelectSourceRow(int row);
// A whole trace point: logged, shown, then paced.
void ShowTracePoint(const TracePoint& point);
