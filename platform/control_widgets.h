#pragma once
// The toolkit widget for each kind of template control, with the look and
// behaviour its styles ask for.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QTreeView;
class QWidget;
struct ControlTemplate;

// How a list's row breaks into lines; fits tells whether a line fits the width.
using RowWrapper =
    std::function<std::vector<std::string>(std::string_view row, const std::function<bool(std::string_view)>& fits)>;

// A column at a list's left edge: text gives each row's, widest is the
// longest it gives, which sets the column's width. No text: no column.
struct RowGutter {
    std::function<std::string(int row)> text;
    std::string widest;
};

// Placed at the control's template position, text set.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent);

// A list view's rows wrapped by wrapper, none: one line a row.
void SetRowWrapper(QTreeView* view, RowWrapper wrapper);

// A list view's gutter, none without text; and its width in the view's font.
void SetRowGutter(QTreeView* view, RowGutter gutter);
int RowGutterWidth(const QTreeView* view);
// What the gutter says on a row, "" without a gutter.
std::string RowGutterText(const QTreeView* view, int row);

// The property that gives a control of the window's own, not of its
// template, the id its keys count for.
inline constexpr char kControlIdProperty[] = "labyrinthControlId";
