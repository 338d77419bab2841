#pragma once
// The toolkit widget for each kind of template control, with the look and
// behaviour its styles ask for.

class QWidget;
struct ControlTemplate;

// Placed at the control's template position, text set.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent);

// The property that gives a control of the window's own, not of its
// template, the id its keys count for.
inline constexpr char kControlIdProperty[] = "labyrinthControlId";
