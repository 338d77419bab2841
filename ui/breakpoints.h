#pragma once
// Breakpoints on listing rows as the user sets them: kept in the stop rules
// every run follows, marked in the listing by a background of their own (the
// text and the traced row's highlight stay), and remembered between starts.

#include <optional>
#include <set>
#include <string>

#include "platform/controls.h"
#include "trace/stop_rules.h"

// The remembered rows, as written: listing rows counted from 1, separated
// by blanks. What does not name a row is dropped.
std::set<int> ParseBreakpointRows(const std::string& text);
std::string BreakpointRowsText(const std::set<int>& rows);

// What the window says of a toggle on a listing row: where the breakpoint
// went if not on that row, or why there is none; nothing when it went on the row.
Text BreakpointNote(int row, const BreakpointToggle& toggle);

// A row's background for its breakpoint, none without one.
std::optional<Color> BreakpointBackground(int row);

class BreakpointMarks {
public:
    // Gives the stop rules the rows of the last start and marks them.
    void Attach(CListCtrl& listing);
    // Sets or clears the breakpoint a listing row asks for and remembers
    // all; none for no row of the listing.
    std::optional<BreakpointToggle> Toggle(int row);

private:
    void Mark(int row);

    CListCtrl* m_listing = nullptr;
};
