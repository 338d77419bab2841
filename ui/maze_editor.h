#pragma once
// Edit mode: the maze of laby.txt in the maze area as the demonstrated
// program would read it at the next Start, with its cell grid, changed by
// strokes of the mouse or by a keyboard cursor, made anew by a generator,
// opened from another file and saved. A state of the main window, like the
// look back; every stroke can be undone.

#include <functional>
#include <string>
#include <vector>

#include "maze/maze.h"
#include "maze/maze_generators.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/undo_stack.h"
#include "ui/cell_pick.h"
#include "ui/maze_view.h"

// The file edit mode edits, in the folder the program runs in.
inline constexpr char kEditedFile[] = "laby.txt";

// A maze as the maze view paints it: each row ended by its newline.
void ToPicture(const Maze& maze, MazePicture& picture);

class MazeEditor {
public:
    // area: the maze area in the dialog's client coordinates; mayTurnOn:
    // no run and no look back is open.
    MazeEditor(CDialog& dialog, std::function<Rect()> area, std::function<bool()> mayTurnOn)
        : m_dialog(dialog), m_area(std::move(area)), m_mayTurnOn(std::move(mayTurnOn)) {}

    // The note that names the file, the menu entries and the keys, once the
    // dialog exists.
    void Create();
    // The commands of the keys and of the menu entries; false for another's.
    bool OnCommand(int id);
    bool OnSysCommand(unsigned id);
    void Place(const Rect& place) { m_note.MoveWindow(place); }
    // One of the window's notes: shown only while editing.
    void ShowNote(bool show) { m_note.ShowWindow(show && m_on); }

    bool IsOn() const { return m_on; }
    // Reads laby.txt, with the reader's word on it in a box if it has one.
    void TurnOn();
    // False, and still on, if the user keeps the changes at the question.
    bool TurnOff();
    // Nothing changed, or the user saved or dropped the changes when asked.
    bool MayLoseChanges();
    bool IsChanged() const { return !m_undo.IsClean(); }
    const Maze& Edited() const { return m_maze; }
    MazeCell Cursor() const { return m_cursor; }

    // A stroke: the press toggles its cell, the drag paints every cell it
    // crosses as the first went, the release makes it one change.
    void Press(Point point);
    void Drag(Point point);
    void Release();
    // The arrow keys and Space, while the maze area has the focus.
    bool OnKey(const KeyMessage& message);

    bool Undo();
    bool Redo();
    void NewMaze();
    void Open();
    // To laby.txt; false if it was not saved.
    bool Save();
    void SaveAs();

    void Paint(CDC& dc, const Rect& area, const MazeContrast& contrast, int strokeWidth) const;

private:
    struct CellChange {
        MazeCell cell;
        char before;
    };

    void Toggle();
    // New and Open begin edit mode where it may begin.
    bool TurnOnIfOff();
    void SetCell(MazeCell cell, char c);
    void PaintStroke(MazeCell cell);
    void EndStroke();
    // The whole maze replaced, as one change.
    void Replace(const Maze& maze, const Text& origin);
    void Show(const Maze& maze);
    void MoveCursor(int dz, int ds);
    void InvalidateCell(MazeCell cell) const;
    void UpdateNote();
    bool ChangedOnDisk() const;
    std::optional<MazeCell> CellAt(Point point) const;

    CDialog& m_dialog;
    std::function<Rect()> m_area;
    std::function<bool()> m_mayTurnOn;
    CStatic m_note;
    bool m_on = false;
    Maze m_maze;
    ShownTracePoint m_picture;  // the maze as the painter takes it
    std::string m_readBytes;  // laby.txt as read or last saved
    CUndoStack m_undo;
    MazeCell m_cursor{0, 0};
    bool m_inStroke = false;
    char m_strokeByte = Maze::kWall;
    MazeCell m_strokeLast{0, 0};
    std::vector<CellChange> m_stroke;
    MazeRecipe m_recipe;  // the last one asked for
    Text m_origin;  // where the maze shown came from, when not from laby.txt
};
