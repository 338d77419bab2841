#pragma once
// A window of its own beside a dialog: a line of text above a list of rows in
// columns. The list asks for the texts of the rows it shows and no others, so
// thousands of rows cost what a screenful does. One row may be selected, with
// the mouse or the arrow keys; Escape selects none. The keys it has no use
// for go to the dialog it belongs to, as if pressed there.

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "res/text.h"

class CWnd;
class ListWindowWidget;
class QWidget;

struct ListWindowSource {
    std::function<Text()> headline;
    std::function<int()> rowCount;
    std::function<std::string(int row, int column)> text;
    // The user selected a row, or none (-1).
    std::function<void(int row)> selected;
    // The user closed the window; it is hidden, not gone.
    std::function<void()> closed;
};

class CListWindow {
public:
    // The window of owner's window, which it goes with; hidden until shown.
    void Create(CWnd& owner, const Text& title, const std::vector<Text>& headings,
                ListWindowSource source);
    // Outer position and size, frame included; as a pane, its place in the
    // owner's client area.
    void MoveWindow(const Rect& outer);
    // Shown without taking the keyboard focus from the dialog.
    void ShowWindow(bool show);
    // Shown, as a window or a pane, whether or not its owner is.
    bool IsWindowVisible() const;
    // A pane inside the owner's window, in its font, or a window of its own
    // again; either way hidden until shown.
    void MakePane(bool pane);
    // The height that shows the headline, the headings and rows rows.
    int HeightFor(int rows) const;

    // The selected row, -1 for none; set here, the source hears nothing.
    int GetSelection() const;
    void SetSelection(int row);

    // The headline and the rows anew from the source: painted now, or by
    // the next display frame and at most once a frame.
    void UpdateWindow();
    void UpdateWindowByNextFrame();

    QWidget* GetSafeHwnd() const;

private:
    QPointer<ListWindowWidget> m_widget;
};
