/*
 * Keeps the edited maze twice, as the bytes to save and as the picture the painter takes, and
 * changes both together: SetCell for one cell, Show for a whole maze. Mouse strokes and Space
 * collect changed cells in m_stroke, which EndStroke hands to the undo stack as one change; a
 * generated or opened maze gets there through Replace. The stack's clean mark tells whether there
 * are changes to ask about. TurnOn comes first: while m_on is false, the calls that edit or save
 * leave the maze and the file alone.
 */
#include "ui/maze_editor.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "maze/maze_reading.h"
#include "maze/maze_saving.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/new_maze_prompt.h"
#include "res/resource.h"
#include "ui/maze_geometry.h"

namespace {

// Indexed by the kind number from the form, which NewMaze also casts to MazeKind, so the order
// here must follow that enum. The macro only marks the strings; Text::Tr translates them when the
// dialog is built.
const char* const kKindNames[] = {QT_TRANSLATE_NOOP("Text", "Irrgarten"),
                                  QT_TRANSLATE_NOOP("Text", "Irrgarten mit Schleifen"),
                                  QT_TRANSLATE_NOOP("Text", "Offenes Feld"), QT_TRANSLATE_NOOP("Text", "Schlangengang")};

Text Title() { return Text::Tr("Labyrinth"); }

Text FileFilter() { return Text::Tr("Labyrinthe (*.txt);;Alle Dateien (*)"); }

// The reader's own word, as it says it on the console.
Text ReaderSays(const std::string& file, const std::string& message) { return Text(file + ": " + message); }

// The cells a straight line from a to b crosses, b included, a not.
std::vector<MazeCell> CellsOnTheWay(MazeCell a, MazeCell b) {
    std::vector<MazeCell> cells;
    // The longer axis sets the number of steps, so no cell on it is skipped. From (2,3) to (4,8)
    // there are 5 steps: (2,4), (2,5), (3,6), (3,7), (4,8). With a equal to b the loop does not
    // run, and nothing is divided by zero.
    const int steps = std::max(std::abs(b.z - a.z), std::abs(b.s - a.s));
    for (int i = 1; i <= steps; ++i)
        cells.push_back({a.z + (b.z - a.z) * i / steps, a.s + (b.s - a.s) * i / steps});
    return cells;
}

// The view's length leaves out the literal's closing zero, so a zero byte in the maze counts as
// not drawn and gets its mark.
bool IsDrawnByThePainter(char c) { return std::string_view("# ^v<>+-").find(c) != std::string_view::npos; }

constexpr std::pair<const char*, int> kKeys[] = {
    {"F4", ID_EDIT_MODE},          {"Ctrl+N", ID_NEW_MAZE},        {"Ctrl+O", ID_OPEN_MAZE},
    {"Ctrl+S", ID_SAVE_MAZE},      {"Ctrl+Shift+S", ID_SAVE_MAZE_AS}, {"Ctrl+Z", ID_UNDO},
    {"Ctrl+Shift+Z", ID_REDO},     {"Ctrl+Y", ID_REDO}};

constexpr std::pair<unsigned, int> kMenuCommands[] = {{IDM_EDIT_MODE, ID_EDIT_MODE},
                                                      {IDM_NEW_MAZE, ID_NEW_MAZE},
                                                      {IDM_OPEN_MAZE, ID_OPEN_MAZE},
                                                      {IDM_SAVE_MAZE, ID_SAVE_MAZE},
                                                      {IDM_SAVE_MAZE_AS, ID_SAVE_MAZE_AS}};

// Bytes the maze view draws nothing for still show that they are there.
void PaintOtherBytes(CDC& dc, const Maze& maze, const Rect& area, const MazeContrast& contrast) {
    for (int z = 0; z < maze.Rows(); ++z)
        for (int s = 0; s < maze.Columns(); ++s)
            if (!IsDrawnByThePainter(maze.At(z, s)))
                dc.FillRect(InflateRect(CellRect(area, maze.Rows(), maze.Columns(), z, s), -2, -2), &contrast.deadEnd);
}

// A line on the top and left edge of every cell, and round the last ones.
void PaintGrid(CDC& dc, const Maze& maze, const Rect& area, const MazeContrast& contrast) {
    const int rows = maze.Rows();
    const int columns = maze.Columns();
    // A bright pen means a dark background; the red part alone decides which grey the grid takes.
    const bool onDark = contrast.pen.r > 128;
    const CPen grid(onDark ? Color{90, 90, 90} : Color{190, 190, 190});
    const CPen* kept = dc.SelectObject(&grid);
    const Rect last = CellRect(area, rows, columns, rows - 1, columns - 1);
    // One line more than there are rows: 3 rows take 4 lines, the last along the bottom edge of
    // the last cell.
    for (int z = 0; z <= rows; ++z) {
        const int y = z < rows ? CellRect(area, rows, columns, z, 0).top : last.bottom;
        dc.MoveTo(area.left, y);
        dc.LineTo(last.right, y);
    }
    for (int s = 0; s <= columns; ++s) {
        const int x = s < columns ? CellRect(area, rows, columns, 0, s).left : last.right;
        dc.MoveTo(x, area.top);
        dc.LineTo(x, last.bottom);
    }
    // The former pen goes back in before grid is destroyed at the end of the function, or dc would
    // be left with a pen that is gone.
    dc.SelectObject(kept);
}

// Inside the cell, so that repainting the cell takes it away again.
void PaintCursor(CDC& dc, const Rect& cell, const MazeContrast& contrast) {
    const CPen cursor(contrast.goal.GetColor(), 2);
    const CPen* kept = dc.SelectObject(&cursor);
    dc.MoveTo(cell.left + 1, cell.top + 1);
    dc.LineTo(cell.right - 1, cell.top + 1);
    dc.LineTo(cell.right - 1, cell.bottom - 1);
    dc.LineTo(cell.left + 1, cell.bottom - 1);
    dc.LineTo(cell.left + 1, cell.top + 1);
    dc.SelectObject(kept);
}

// A new seed each time the dialog asks.
int FreshSeed() { return int(std::random_device{}() % (std::uint64_t(kMaxSeed) + 1)); }

// A zero byte, which would end the maze text there, paints as nothing does.
char Painted(char c) { return c ? c : '\x01'; }

}  // namespace

void ToPicture(const Maze& maze, MazePicture& picture) {
    // Starting from an empty picture leaves nothing of an earlier, larger maze behind. Each row
    // needs room for one byte more than its columns, for the newline.
    picture = MazePicture{};
    picture.rows = maze.Rows();
    picture.columns = maze.Columns();
    for (int z = 0; z < maze.Rows(); ++z) {
        for (int s = 0; s < maze.Columns(); ++s) picture.cells[z][s] = Painted(maze.At(z, s));
        picture.cells[z][maze.Columns()] = '\n';
    }
}

void MazeEditor::Create() {
    m_note.Create(Text::Tr("Bearbeiten: laby.txt"), m_dialog);
    if (CMenu* menu = m_dialog.GetSystemMenu()) {
        menu->AppendSeparator();
        menu->AppendMenu(IDM_EDIT_MODE, Text::Tr("Labyrinth &bearbeiten\tF4"));
        menu->CheckMenuItem(IDM_EDIT_MODE, false);
        menu->AppendMenu(IDM_NEW_MAZE, Text::Tr("N&eues Labyrinth…\tStrg+N"));
        menu->AppendMenu(IDM_OPEN_MAZE, Text::Tr("Ö&ffnen…\tStrg+O"));
        menu->AppendMenu(IDM_SAVE_MAZE, Text::Tr("Spei&chern\tStrg+S"));
        menu->AppendMenu(IDM_SAVE_MAZE_AS, Text::Tr("Speichern &unter…\tStrg+Umschalt+S"));
    }
    for (const auto& [keys, id] : kKeys) m_dialog.AddAccelerator(keys, id);
}

bool MazeEditor::OnCommand(int id) {
    switch (id) {
    case ID_EDIT_MODE: Toggle(); return true;
    case ID_NEW_MAZE:
        if (TurnOnIfOff()) NewMaze();
        return true;
    case ID_OPEN_MAZE:
        if (TurnOnIfOff()) Open();
        return true;
    case ID_SAVE_MAZE: Save(); return true;
    case ID_SAVE_MAZE_AS: SaveAs(); return true;
    case ID_UNDO: Undo(); return true;
    case ID_REDO: Redo(); return true;
    default: return false;
    }
}

bool MazeEditor::OnSysCommand(unsigned id) {
    for (const auto& [entry, command] : kMenuCommands)
        if ((id & 0xFFF0) == entry) return OnCommand(command);
    return false;
}

void MazeEditor::Toggle() {
    if (m_on)
        TurnOff();
    else if (m_mayTurnOn())
        TurnOn();
}

// Tells whether edit mode is on now, not whether it was switched: true as well if it was on
// before, false where m_mayTurnOn refuses.
bool MazeEditor::TurnOnIfOff() {
    if (!m_on && m_mayTurnOn()) TurnOn();
    return m_on;
}

void MazeEditor::TurnOn() {
    // The bytes as read are kept beside the maze, for ChangedOnDisk to compare with before a save.
    const MazeReading reading = ReadMazeFile(kEditedFile, &m_readBytes);
    m_on = true;
    if (CMenu* menu = m_dialog.GetSystemMenu()) menu->CheckMenuItem(IDM_EDIT_MODE, true);
    m_origin = Text();
    m_undo.Clear();
    m_undo.SetClean();
    Show(reading.maze);
    // Starts at (1,1), or at 0 in a maze of a single row or column. Without rows it comes out as
    // -1, so code that uses the cursor has to ask Contains or check for an empty maze first.
    m_cursor = {std::min(1, m_maze.Rows() - 1), std::min(1, m_maze.Columns() - 1)};
    m_dialog.SetFocus();
    UpdateNote();
    if (!reading.message.empty()) ShowWarning(m_dialog, Title(), ReaderSays(kEditedFile, reading.message));
}

bool MazeEditor::TurnOff() {
    // Asked while m_on is still true: with it false, MayLoseChanges would answer true at once, and
    // Save would refuse.
    if (!MayLoseChanges()) return false;
    m_on = false;
    if (CMenu* menu = m_dialog.GetSystemMenu()) menu->CheckMenuItem(IDM_EDIT_MODE, false);
    m_inStroke = false;
    m_stroke.clear();
    m_undo.Clear();
    m_note.ShowWindow(false);
    m_dialog.InvalidateRect(m_area());
    return true;
}

bool MazeEditor::MayLoseChanges() {
    if (!m_on || !IsChanged()) return true;
    switch (AskToSave(m_dialog, Title(), Text::Tr("Änderungen an laby.txt speichern?"))) {
    // A save that fails, or that the user stops at the overwrite question, counts as no, so the
    // changes stay.
    case SaveAnswer::Save: return Save();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

std::optional<MazeCell> MazeEditor::CellAt(Point point) const {
    return CellUnder(m_area(), m_maze.Rows(), m_maze.Columns(), point);
}

void MazeEditor::Press(Point point) {
    const auto cell = CellAt(point);
    if (!m_on || !cell) return;
    m_inStroke = true;
    // The pressed cell decides for the whole stroke: a wall opens, any other byte becomes a wall.
    // Dragging on over mixed cells then paints them all alike instead of toggling each.
    m_strokeByte = m_maze.At(cell->z, cell->s) == Maze::kWall ? Maze::kOpen : Maze::kWall;
    m_strokeLast = *cell;
    InvalidateCell(m_cursor);
    m_cursor = *cell;
    // The byte chosen above always differs from the cell's, so this always repaints the cell, and
    // the cursor appears with it.
    PaintStroke(*cell);
    m_dialog.UpdateWindow();
}

void MazeEditor::Drag(Point point) {
    const auto cell = CellAt(point);
    // Outside the maze nothing happens and m_strokeLast stays, so a pointer that comes back in
    // draws a line from where it left.
    if (!m_inStroke || !cell || *cell == m_strokeLast) return;
    InvalidateCell(m_cursor);
    for (const MazeCell crossed : CellsOnTheWay(m_strokeLast, *cell)) PaintStroke(crossed);
    m_strokeLast = m_cursor = *cell;
    // PaintStroke skips cells that have the stroke's byte already, so the cursor's new cell needs
    // its own repaint.
    InvalidateCell(m_cursor);
    m_dialog.UpdateWindow();
}

void MazeEditor::Release() {
    if (m_inStroke) EndStroke();
}

void MazeEditor::PaintStroke(MazeCell cell) {
    const char before = m_maze.At(cell.z, cell.s);
    // A cell crossed twice is noted only the first time, so before holds its byte from ahead of
    // the stroke, which undo needs.
    if (before == m_strokeByte) return;
    m_stroke.push_back({cell, before});
    SetCell(cell, m_strokeByte);
}

void MazeEditor::EndStroke() {
    m_inStroke = false;
    if (m_stroke.empty()) return;
    const std::vector<CellChange> changes = std::move(m_stroke);
    // A moved-from vector may hold anything, and the next stroke must start empty.
    m_stroke.clear();
    const char byte = m_strokeByte;
    // The stroke is already in the maze at this point. The first function does it again, the
    // second takes it back; both own copies of the cells, since m_stroke is reused.
    m_undo.PushDone(
        [this, changes, byte] {
            for (const CellChange& change : changes) SetCell(change.cell, byte);
        },
        [this, changes] {
            for (const CellChange& change : changes) SetCell(change.cell, change.before);
        });
    UpdateNote();
}

// Changes maze and picture together and leaves the undo stack alone, so that undo and redo can go
// through here as well.
void MazeEditor::SetCell(MazeCell cell, char c) {
    m_maze.Set(cell.z, cell.s, c);
    m_picture.picture.cells[cell.z][cell.s] = Painted(c);
    InvalidateCell(cell);
}

void MazeEditor::InvalidateCell(MazeCell cell) const {
    if (m_maze.Contains(cell.z, cell.s))
        m_dialog.InvalidateRect(CellRect(m_area(), m_maze.Rows(), m_maze.Columns(), cell.z, cell.s));
}

bool MazeEditor::OnKey(const KeyMessage& message) {
    // A key with a modifier, or one pressed during a mouse stroke, is not taken: a cell changed by
    // Space would otherwise end the stroke early.
    if (!m_on || message.focusId != 0 || message.control || message.alt || message.shift || m_inStroke) return false;
    switch (message.key) {
    case VK_UP: MoveCursor(-1, 0); return true;
    case VK_DOWN: MoveCursor(1, 0); return true;
    case VK_LEFT: MoveCursor(0, -1); return true;
    case VK_RIGHT: MoveCursor(0, 1); return true;
    case VK_SPACE:
        if (!m_maze.Contains(m_cursor.z, m_cursor.s)) return true;
        m_strokeByte = m_maze.At(m_cursor.z, m_cursor.s) == Maze::kWall ? Maze::kOpen : Maze::kWall;
        // Space is a stroke of one cell, so it is undone like one of the mouse.
        PaintStroke(m_cursor);
        EndStroke();
        m_dialog.UpdateWindow();
        return true;
    default: return false;
    }
}

void MazeEditor::MoveCursor(int dz, int ds) {
    // The inner max keeps the upper bound from falling below 0 in an empty maze, which std::clamp
    // does not allow. In a maze of 10 rows, down from row 9 stays at 9.
    const MazeCell moved{std::clamp(m_cursor.z + dz, 0, std::max(0, m_maze.Rows() - 1)),
                         std::clamp(m_cursor.s + ds, 0, std::max(0, m_maze.Columns() - 1))};
    InvalidateCell(m_cursor);
    m_cursor = moved;
    InvalidateCell(m_cursor);
    m_dialog.UpdateWindow();
}

bool MazeEditor::Undo() {
    // Not during a stroke, whose noted bytes would no longer fit the maze if undo changed cells
    // beneath it.
    if (!m_on || m_inStroke || !m_undo.Undo()) return false;
    UpdateNote();
    m_dialog.UpdateWindow();
    return true;
}

bool MazeEditor::Redo() {
    if (!m_on || m_inStroke || !m_undo.Redo()) return false;
    UpdateNote();
    m_dialog.UpdateWindow();
    return true;
}

void MazeEditor::Show(const Maze& maze) {
    m_maze = maze;
    ToPicture(m_maze, m_picture.picture);
    // The new maze may be smaller: a cursor in row 20 moves to row 10 when only 11 rows are left.
    m_cursor = {std::clamp(m_cursor.z, 0, std::max(0, m_maze.Rows() - 1)),
                std::clamp(m_cursor.s, 0, std::max(0, m_maze.Columns() - 1))};
    m_dialog.InvalidateRect(m_area());
}

void MazeEditor::Replace(const Maze& maze, const Text& origin) {
    // Copied before Show overwrites them; undo brings back the maze and its origin together.
    const Maze before = m_maze;
    const Text originBefore = m_origin;
    Show(maze);
    m_origin = origin;
    m_undo.PushDone(
        [this, maze, origin] {
            Show(maze);
            m_origin = origin;
        },
        [this, before, originBefore] {
            Show(before);
            m_origin = originBefore;
        });
    UpdateNote();
}

void MazeEditor::NewMaze() {
    if (!m_on) return;
    std::vector<Text> kinds;
    for (const char* name : kKindNames) kinds.push_back(Text::Tr(name));
    const NewMazeTexts texts{Text::Tr("Neues Labyrinth"),
                             Text::Tr("Zeilen"),
                             Text::Tr("Spalten"),
                             Text::Tr("Ein Irrgarten braucht ungerade Größen: eine gerade Zahl wird um eins kleiner."),
                             Text::Tr("Art"),
                             kinds,
                             Text::Tr("Startwert"),
                             Text::Tr("Schleifen (Anteil der Mauern)")};
    const NewMazeLimits limits{kMinGeneratedSize, Maze::kMaxSize, int(kMaxSeed), int(MazeKind::Loops)};
    // Offers the last recipe again, but with another seed, so that confirming it unchanged asks
    // for a new maze.
    const NewMazeForm offered{m_recipe.rows, m_recipe.columns, int(m_recipe.kind), FreshSeed(), m_recipe.loopsPercent};
    const auto form = AskForNewMaze(m_dialog, texts, limits, offered);
    if (!form) return;
    m_recipe = {MazeKind(form->kind), form->rows, form->columns, std::uint32_t(form->seed), form->percent};
    if (!IsValidRecipe(m_recipe)) return;
    // Nothing is asked about unsaved changes, unlike in Open, as undo brings the former maze back.
    // The note then reads, for example, "Irrgarten, Startwert 42".
    Replace(GenerateMaze(m_recipe), Text::Tr(kKindNames[form->kind]) + Text(", ") + Text::Tr("Startwert %1").Arg(form->seed));
}

void MazeEditor::Open() {
    if (!m_on || !MayLoseChanges()) return;
    const auto path = AskForFileToOpen(m_dialog, Text::Tr("Labyrinth öffnen"), FileFilter());
    if (!path) return;
    // m_readBytes is not passed here: Save still writes laby.txt and must compare with that file's
    // bytes, not with those of the opened one.
    const MazeReading reading = ReadMazeFile(*path);
    // Without a slash find_last_of gives npos, and adding one wraps to 0, so the whole path is the
    // name.
    const std::string name = path->substr(path->find_last_of('/') + 1);
    if (!reading.message.empty()) ShowWarning(m_dialog, Title(), ReaderSays(name, reading.message));
    // A message alone does not stop the opening; only a refused reading leaves the maze as it is.
    if (!reading.refused) Replace(reading.maze, Text(name));
}

bool MazeEditor::ChangedOnDisk() const {
    std::string now;
    ReadMazeFile(kEditedFile, &now);
    return now != m_readBytes;
}

bool MazeEditor::Save() {
    if (!m_on) return false;
    if (ChangedOnDisk() &&
        !AskYesNo(m_dialog, Title(), Text::Tr("laby.txt wurde geändert, seit es gelesen wurde. Trotzdem überschreiben?")))
        return false;
    const QString why = SaveMaze(m_maze, kEditedFile);
    if (!why.isEmpty()) {
        ShowWarning(m_dialog, Title(), Text::Tr("laby.txt lässt sich nicht speichern: %1").Arg(why.toStdString()));
        return false;
    }
    // From here on the saved text is what the file is compared with; with the old bytes, the next
    // save would take this one for a change from outside.
    m_readBytes = m_maze.Text();
    m_undo.SetClean();
    UpdateNote();
    return true;
}

void MazeEditor::SaveAs() {
    if (!m_on) return;
    const auto path = AskForFileToSave(m_dialog, Text::Tr("Labyrinth speichern unter"), FileFilter());
    if (!path) return;
    // Writes a copy only: the clean mark and m_readBytes stay, so the note keeps its "(geändert)"
    // and Save still goes to laby.txt.
    const QString why = SaveMaze(m_maze, QString::fromStdString(*path));
    if (!why.isEmpty())
        ShowWarning(m_dialog, Title(), Text::Tr("%1 lässt sich nicht speichern: %2").Arg(*path).Arg(why.toStdString()));
}

void MazeEditor::UpdateNote() {
    Text note = Text::Tr("Bearbeiten: laby.txt");
    if (IsChanged()) note += Text(" ") + Text::Tr("(geändert)");
    if (!m_origin.Empty()) note += Text("\n") + m_origin;
    m_note.SetWindowText(note);
    m_note.ShowWindow(m_on);
}

void MazeEditor::Paint(CDC& dc, const Rect& area, const MazeContrast& contrast, int strokeWidth) const {
    PaintMaze(dc, m_picture, area, contrast, strokeWidth);
    // CellRect divides by rows and columns, so an empty maze must stop here. The cursor comes
    // last, to lie over the grid.
    if (m_maze.Rows() == 0 || m_maze.Columns() == 0) return;
    PaintOtherBytes(dc, m_maze, area, contrast);
    PaintGrid(dc, m_maze, area, contrast);
    PaintCursor(dc, CellRect(area, m_maze.Rows(), m_maze.Columns(), m_cursor.z, m_cursor.s), contrast);
}
