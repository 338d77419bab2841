#pragma once
// The recursive backtracking search, traced statement by statement.

int weg(int start_z, int start_s, int ziel_z, int ziel_s);
