/*
 * Reports to a screen reader by comparing what the window shows now with a copy of what was last
 * told. Create must run first, as it names the controls and gives the maze frame a table whose
 * callbacks read the shown trace point when they are called. Tell then announces just the
 * differences and stores the new state for the next comparison. Hold keeps events back while the
 * run is fast; the next Tell lifts that and catches up in one go.
 */
#include "ui/run_telling.h"

#include "platform/accessibility.h"
#include "ui/maze_geometry.h"
#include "ui/maze_reading.h"

namespace {

// In the order of m_c.fields, since Create indexes both with i. The macro just marks the texts for
// translation; Text::Tr looks them up when Create runs.
const char* const kFieldDescriptions[] = {
    QT_TRANSLATE_NOOP("Text", "Zeile des Starts im laufenden Aufruf"),
    QT_TRANSLATE_NOOP("Text", "Spalte des Starts im laufenden Aufruf"),
    QT_TRANSLATE_NOOP("Text", "Zeile des Ziels im laufenden Aufruf"),
    QT_TRANSLATE_NOOP("Text", "Spalte des Ziels im laufenden Aufruf"),
};

}  // namespace

void RunTelling::Create() {
    for (int i = 0; i < 4; ++i) {
        MakeNumberField(*m_c.fields[i]);
        LabelControl(*m_c.labels[i], *m_c.fields[i]);
        SetAccessibleDescription(*m_c.fields[i], Text::Tr(kFieldDescriptions[i]));
    }
    SetAccessibleName(m_c.speed, Text::Tr("Geschwindigkeit"));
    SetAccessibleDescription(m_c.speed, Text::Tr("0 hält nach jedem Schritt, 10 läuft ohne Pause"));
    SetAccessibleName(m_c.listing, Text::Tr("Programm"));
    SetAccessibleDescription(m_c.listing, Text::Tr("Der Quelltext des Programms; markiert ist die Zeile, die gerade läuft"));
    // Some screen readers' clients fail on a list without a current row.
    SetCurrentRow(m_c.listing, 0);
    SetAccessibleName(m_c.mazeFrame, Text::Tr("Labyrinth"));
    SetAccessibleDescription(m_c.mazeFrame, MazeDescription(m_c.shown()));
    // The frame's cells in its own coordinates, the maze area in the window's.
    MakeAccessibleTable(m_c.mazeFrame,
                        {.rows = [this] { return m_c.shown().picture.rows; },
                         .columns = [this] { return m_c.shown().picture.columns; },
                         .cell = [this](int z, int s) { return CellName(m_c.shown(), z, s); },
                         .cellRect =
                             [this](int z, int s) {
                                 const MazePicture& picture = m_c.shown().picture;
                                 const Rect frame = m_c.mazeFrame.GetRectInParent();
                                 const Rect cell = CellRect(m_c.mazeArea(), picture.rows, picture.columns, z, s);
                                 // Subtracting the frame's corner moves the cell into the frame's
                                 // coordinates: with the frame's left edge at 6, a cell from 26 to
                                 // 46 becomes 20 to 40.
                                 return Rect{cell.left - frame.left, cell.top - frame.top, cell.right - frame.left,
                                             cell.bottom - frame.top};
                             },
                         .heading = {},
                         .selectedRow = {}});
}

void RunTelling::Hold() { HoldAccessibleEvents(m_c.dialog, true); }

void RunTelling::Tell(CStatic* note, CWnd& positionBar, int position) {
    const bool held = HoldAccessibleEvents(m_c.dialog, false);
    const ShownTracePoint& shown = m_c.shown();
    // The row highlighted: the traced one, or the prompt's.
    const int row = m_c.listing.GetSelectedItem();
    // It is current too, unless the user put the listing's cursor on
    // another row: F9 and run to cursor act on that one.
    if (row >= 0 && row != m_toldRow && m_c.listing.GetFocusedItem() == m_currentRow) {
        SetCurrentRow(m_c.listing, row);
        // Kept apart from m_toldRow: with the trace's current row at 4 and the user's cursor on 9,
        // m_toldRow goes on changing but this stays 4, so the trace moves the cursor again once it
        // is back on 4.
        m_currentRow = row;
    }
    // The toolkit told each move of the selection itself, unless held.
    if (held && row != m_toldRow) TellSelection(m_c.listing, m_toldRow, row);
    m_toldRow = row;
    for (int i = 0; i < 4; ++i) {
        std::string text = m_c.fields[i]->GetWindowText();
        // The stored texts start empty, so a field that has text is told the first time.
        if (text == m_toldFields[i]) continue;
        TellChanged(*m_c.fields[i], AccessibleChange::Value);
        m_toldFields[i] = std::move(text);
    }
    if (shown.picture != m_told.picture || shown.watch != m_told.watch || shown.depth != m_told.depth) {
        SetAccessibleDescription(m_c.mazeFrame, MazeDescription(shown));
        TellTableChanged(m_c.mazeFrame);
    }
    const std::string noteText = note ? note->GetWindowText() : std::string();
    // A note that goes away is not announced, but null is stored below, so the same note with the
    // same text is told again when it returns.
    if (note && (note != m_toldNote || noteText != m_toldNoteText)) TellChanged(*note, AccessibleChange::Name);
    m_toldNote = note;
    m_toldNoteText = noteText;
    if (position != m_toldPosition) {
        TellChanged(positionBar, AccessibleChange::Value);
        TellChanged(positionBar, AccessibleChange::Description);
        m_toldPosition = position;
    }
    m_told = shown;
}
