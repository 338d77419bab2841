#pragma once
// The C program the window shows, one row per listing item, and the rows the
// instrumented program reaches in it: the program names its rows only by
// these, so what a breakpoint can hold on is known without a run.

#include <optional>

constexpr int kSourceLineCount = 105;
extern const char* const g_sourceLines[kSourceLineCount];

// Rows with a trace point, by where the program reaches them.
inline constexpr int kLesenBeginsRow = 6;
inline constexpr int kLesenEndsRow = 31;
inline constexpr int kAusgabeBeginsRow = 33;
inline constexpr int kAusgabeEndsRow = 50;
inline constexpr int kWegEntryRow = 52;
inline constexpr int kGoalReachedRow = 57;
inline constexpr int kDeadEndRow = 83;
inline constexpr int kMainBeginsRow = 87;
inline constexpr int kBeforeReadingRow = 91;
inline constexpr int kAfterReadingRow = 92;
inline constexpr int kBeforeSearchRow = 100;
inline constexpr int kSearchFoundRow = 101;
inline constexpr int kSearchFailedRow = 102;
inline constexpr int kRunEndsRow = 104;

// A direction's recursive call in weg and its two outcomes.
struct CallRows {
    int call;
    int found;
    int failed;
};
inline constexpr CallRows kUpRows{62, 63, 64};
inline constexpr CallRows kDownRows{68, 69, 70};
inline constexpr CallRows kLeftRows{74, 75, 76};
inline constexpr CallRows kRightRows{80, 81, 82};

// Highlighted while the run reads the start and the goal, with no trace point.
inline constexpr int kStartPromptRow = 95;
inline constexpr int kGoalPromptRow = 97;

// Every row above with a trace point, in listing order.
inline constexpr int kTracedRows[] = {
    kLesenBeginsRow, kLesenEndsRow, kAusgabeBeginsRow, kAusgabeEndsRow, kWegEntryRow, kGoalReachedRow,
    kUpRows.call, kUpRows.found, kUpRows.failed, kDownRows.call, kDownRows.found, kDownRows.failed,
    kLeftRows.call, kLeftRows.found, kLeftRows.failed, kRightRows.call, kRightRows.found, kRightRows.failed,
    kDeadEndRow, kMainBeginsRow, kBeforeReadingRow, kAfterReadingRow, kBeforeSearchRow, kSearchFoundRow,
    kSearchFailedRow, kRunEndsRow};

bool IsTracedRow(int row);

// A function of the listing: the rows of its head and of its closing brace.
struct ListingFunction {
    int head;
    int end;
};
inline constexpr ListingFunction kListingFunctions[] = {{6, 31}, {33, 50}, {52, 85}, {87, 104}};

// The function a row belongs to, none between functions.
std::optional<ListingFunction> FunctionOfRow(int row);
