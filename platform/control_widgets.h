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

// Placed at the control's template position, text set.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent);

// A list view's rows wrapped by wrapper, none: one line a row.
void SetRowWrapper(QTreeView* view, RowWrapper wrapper);

// The property that gives a control of the window's own, not of its
// template, the id its keys count for.
inline constexpr char kControlIdProperty[] = "labyrinthControlId";
