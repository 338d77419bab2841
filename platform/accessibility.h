#pragma once
// What a screen reader reads of the controls beside what the eye sees: names,
// descriptions, values, tables of cells that are only painted, and the
// changes the program tells it of. Without an accessibility bus the toolkit
// asks for none of it, and it costs nothing.

#include <functional>

#include "platform/rect.h"
#include "res/text.h"

class CWnd;

// In the language the program speaks, and again after each switch.
void SetAccessibleName(CWnd& control, const Text& name);
void SetAccessibleDescription(CWnd& control, const Text& description);

// The label names the control; the control reads as labelled by it.
void LabelControl(CWnd& label, CWnd& control);

// A read-only field that shows a number: read as text and as a value.
void MakeNumberField(CWnd& field);

// Tells again what a held window did not: the control's name, description
// or value changed.
enum class AccessibleChange { Name, Description, Value };
void TellChanged(CWnd& control, AccessibleChange change);

// A control whose cells are painted, read as a table of them.
struct AccessibleTableSource {
    std::function<int()> rows;
    std::function<int()> columns;
    std::function<Text(int row, int column)> cell;
    // Where a cell is, in the control's coordinates.
    std::function<Rect(int row, int column)> cellRect;
    // The columns' headings; none: a table without header.
    std::function<Text(int column)> heading;
    // The selected row, -1 for none; none: nothing is ever selected.
    std::function<int()> selectedRow;
};
void MakeAccessibleTable(CWnd& control, AccessibleTableSource source);
void MakeAccessibleTable(class QWidget* control, AccessibleTableSource source);
// The cells may all have changed: one change of the whole table.
void TellTableChanged(CWnd& control);
void TellTableChanged(class QWidget* control);

// The keyboard's cursor is on that cell of a control read as a table.
void TellFocusedCell(CWnd& table, int row, int column);

// The row a list's cursor is on; told as the focus while the list has it.
void SetCurrentRow(CWnd& listing, int row);
// The list's selection moved from one row to another (-1 for none), told as
// the toolkit tells it of a list: each row's selected state.
void TellSelection(CWnd& listing, int from, int to);

// While held, nothing the window's controls change is told; the program
// tells what it stops at once it lets go. True if it was held.
bool HoldAccessibleEvents(CWnd& window, bool hold);
