#pragma once
// The control objects a dialog binds to its controls.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/control_widgets.h"
#include "platform/device_context.h"
#include "platform/window.h"

class CButton : public CWnd {};
class CEdit : public CWnd {};

class CStatic : public CWnd {
public:
    // A text of the window's own, not of its template: left-aligned, wrapped
    // at word breaks, hidden until shown, never taking the focus.
    void Create(const Text& text, CWnd& parent);
    void SetTextColor(Color color);
};

// Extended list-view style.
inline constexpr unsigned LVS_EX_FULLROWSELECT = 1u << 0;

// A list view in report view: rows of text in columns.
class CListCtrl : public CWnd {
public:
    void SetExtendedStyle(unsigned styles);
    // Left-aligned; an empty heading for a list without header.
    void InsertColumn(int column, const char* heading, int width);
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    int InsertItem(int item, const char* text);
    // Item -1 stands for every item; it can only be cleared.
    void SetItemSelected(int item, bool selected);
    // The first selected item, -1 if none is.
    int GetSelectedItem() const;
    // Scrolls so that the whole item shows.
    void EnsureVisible(int item);
    // The item in the first visible row, and scrolling it there.
    int GetTopIndex() const;
    void SetTopIndex(int item);
    // The selected item's background, with white text; none gives the list
    // back the colours it had before the first call.
    void SetHighlightColor(const std::optional<Color>& color);
    // The item with the keyboard focus, -1 if none has it.
    int GetFocusedItem() const;
    // An item's own background and text, under the selection's; none for
    // the list's.
    void SetItemColors(int item, const std::optional<Color>& background, const std::optional<Color>& text = {});
    // Rows wrapped at the list's width by wrapper, each as high as its
    // lines, and no sideways scrolling; none: one line a row, as wide as the
    // column.
    void SetWrapRows(RowWrapper wrapper);
    // A column at the list's left edge in the list's font, that stays when
    // the list scrolls sideways; none without text. The rows' text moves
    // right by its width.
    void SetGutter(RowGutter gutter);
    // The column's text of an item asked for anew at the next paint; of
    // every item for -1.
    void UpdateGutter(int item = -1);
    int GetGutterWidth() const;
    // Laid out and read left to right whatever the window's direction, as
    // code is: its punctuation stays where it was written.
    void SetLeftToRight();
};

// A mark on a slider at a position, with what its tooltip says.
struct SliderMark {
    int position = 0;
    Color color;
    Text tip;
};

class CSliderCtrl : public CWnd {
public:
    // A horizontal slider of the window's own, not of its template: a click
    // sets it where it lands, only Tab gives it the focus, its keys count as
    // control id's, and moved by the user it calls moved with its new position.
    void Create(CWnd& parent, int id, std::function<void(int)> moved);
    // Neither calls moved.
    void SetRange(int minimum, int maximum);
    int GetPos() const;
    void SetPos(int position);
    // Marks of a slider made by Create, above and below its groove.
    void SetMarks(std::vector<SliderMark> marks);
};
