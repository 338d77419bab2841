#pragma once
// The recursive backtracking search, traced statement by statement.

int weg(int start_z, int start_s, int ziel_z, int ziel_s);

// How many calls of weg are active on the calling thread: 0 outside the
// search, 1 in its first call.
int ActiveCalls();
