/*
 * Keeps three views of the breakpoints in step: the set in g_stopRules, the row colours of the
 * listing and the profile entry. Attach loads the entry and must come before Toggle, since Mark
 * writes through the listing pointer it stores. Rows count from 0 in code, from 1 in the entry and
 * the notes.
 */
#include "ui/breakpoints.h"

#include <charconv>
#include <sstream>

#include "platform/profile.h"

namespace {

constexpr char kSection[] = "Listing";
constexpr char kEntry[] = "Breakpoints";

constexpr Color kBreakpointColor{255, 190, 190};

}  // namespace

std::set<int> ParseBreakpointRows(const std::string& text) {
    std::set<int> rows;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        int line = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), line);
        // The whole word must be a number: "12x" stops short of its end and is skipped, as are 0
        // and 106; 7 gives row 6.
        if (error == std::errc() && end == word.data() + word.size() && line >= 1 && line <= kSourceLineCount)
            rows.insert(line - 1);
    }
    return rows;
}

std::string BreakpointRowsText(const std::set<int>& rows) {
    std::string text;
    for (const int row : rows) {
        if (!text.empty()) text += ' ';
        text += std::to_string(row + 1);
    }
    return text;
}

// The file is left as it is until the user changes a breakpoint.
void BreakpointMarks::Attach(CListCtrl& listing) {
    m_listing = &listing;
    g_stopRules.SetBreakpoints(ParseBreakpointRows(GetProfileString(kSection, kEntry, "")));
    // Read back from the rules, which dropped the rows that cannot hold.
    for (const int row : g_stopRules.Breakpoints()) Mark(row);
}

std::optional<BreakpointToggle> BreakpointMarks::Toggle(int row) {
    if (row < 0 || row >= kSourceLineCount) return std::nullopt;
    const BreakpointToggle toggle = g_stopRules.ToggleBreakpoint(row);
    if (toggle.kind == BreakpointToggle::Kind::Refused) return toggle;
    Mark(toggle.row);
    WriteProfileString(kSection, kEntry, BreakpointRowsText(g_stopRules.Breakpoints()));
    return toggle;
}

// Rows counted from 1, as the stop's note counts them.
Text BreakpointNote(int row, const BreakpointToggle& toggle) {
    if (toggle.kind == BreakpointToggle::Kind::Refused) {
        // A refusal has two causes, told apart here: row 51 lies between functions, row 84 has no
        // traced row left in its own.
        if (!FunctionOfRow(row)) return Text::Tr("Kein Haltepunkt, Zeile %1 steht in keiner Funktion").Arg(row + 1);
        return Text::Tr("Kein Haltepunkt, ab Zeile %1 hat die Funktion keinen Schritt").Arg(row + 1);
    }
    if (toggle.row == row) return {};
    if (toggle.kind == BreakpointToggle::Kind::Set)
        return Text::Tr("Haltepunkt in Zeile %1 gesetzt, Zeile %2 hat keinen Schritt").Arg(toggle.row + 1).Arg(row + 1);
    return Text::Tr("Haltepunkt in Zeile %1 gelöscht, Zeile %2 hat keinen Schritt").Arg(toggle.row + 1).Arg(row + 1);
}

std::optional<Color> BreakpointBackground(int row) {
    if (!g_stopRules.HasBreakpoint(row)) return std::nullopt;
    return kBreakpointColor;
}

// Takes the colour from the rules, so it must run after they change.
void BreakpointMarks::Mark(int row) { m_listing->SetItemColors(row, BreakpointBackground(row)); }
