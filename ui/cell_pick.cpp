/*
 * Turns a point on the maze picture into a cell, and a cell into its tooltip or a typed console
 * line. AskedFor derives the current prompt from the highlighted listing row.
 */
#include "ui/cell_pick.h"

#include "platform/console_window.h"
#include "trace/source_listing.h"
#include "trace/trace.h"

namespace {

// The largest index i with i*length/count <= offset is the one whose cell
// holds offset: i*length/count <= offset exactly when
// i < (offset+1)*count/length, all divisions truncating.
int IndexUnder(int offset, int length, int count) {
    if (offset < 0 || offset >= length) return -1;
    // With length 10 and count 3 the cells start at 0, 3 and 6: offset 2 gives 8/10 = 0, offset 3
    // gives 11/10 = 1.
    return ((offset + 1) * count - 1) / length;
}

}  // namespace

std::optional<MazeCell> CellUnder(const Rect& area, int rows, int columns, Point point) {
    if (rows <= 0 || columns <= 0) return std::nullopt;
    const int z = IndexUnder(point.y - area.top, area.bottom - area.top, rows);
    const int s = IndexUnder(point.x - area.left, area.right - area.left, columns);
    if (z < 0 || s < 0) return std::nullopt;
    return MazeCell{z, s};
}

Prompt AskedFor() {
    // Without a console window there is no waiting to check, so the highlighted row alone decides.
    if (HasConsoleWindow() && !ConsoleWindowAwaitsInput()) return Prompt::None;
    const int row = g_nSelectedRow;
    if (row == kStartPromptRow) return Prompt::Start;
    if (row == kGoalPromptRow) return Prompt::Goal;
    return Prompt::None;
}

Text CellToolTipText(MazeCell cell, char content, Prompt asked, bool typedInTerminal) {
    // Coordinates go out as stored, counted from 0, unlike listing rows.
    const Text text = Text::Tr("Zeile %1, Spalte %2").Arg(cell.z).Arg(cell.s);
    if (content == '#') return text + Text::Tr(" – Wand");
    if (content != ' ' || asked == Prompt::None) return text;
    if (typedInTerminal) return text + Text::Tr(" – im Terminal eintippen");
    return text + (asked == Prompt::Start ? Text::Tr(" – Klick setzt den Start") : Text::Tr(" – Klick setzt das Ziel"));
}

void TypeCellIntoConsole(MazeCell cell, char content) {
    if (content != ' ' || AskedFor() == Prompt::None) return;
    TypeIntoConsoleWindow(std::to_string(cell.z) + " " + std::to_string(cell.s));
}
