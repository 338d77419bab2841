#pragma once
// The C program the window shows, one row per listing item.

constexpr int kSourceLineCount = 105;
extern const char* const g_sourceLines[kSourceLineCount];
