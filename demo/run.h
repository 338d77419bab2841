#pragma once
// One whole demonstration run: the listing's main() on the worker thread.

#include <atomic>

// Start and goal of the current run, -1 until entered.
extern std::atomic<int> start_z;
extern std::atomic<int> start_s;
extern std::atomic<int> ziel_z;
extern std::atomic<int> ziel_s;

// Called on the worker each time the run is about to read the console, so
// that a console window can come forward for the input; null: nobody.
extern std::atomic<void (*)()> g_pfnBeforeConsoleRead;
// Called on the worker once that read is over, whatever it got.
extern std::atomic<void (*)()> g_pfnAfterConsoleRead;

// The run up to its last trace point; run control then returns to idle.
unsigned LabyrinthThread(void* unused);
