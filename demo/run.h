#pragma once
// One whole demonstration run: the listing's main() on the worker thread.

#include <atomic>

// Start and goal of the current run, -1 until entered.
extern std::atomic<int> start_z;
extern std::atomic<int> start_s;
extern std::atomic<int> ziel_z;
extern std::atomic<int> ziel_s;

unsigned LabyrinthThread(void* unused);
