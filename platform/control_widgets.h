#pragma once
// The toolkit widget for each kind of template control, with the look and
// behaviour its styles ask for.

class QWidget;
struct ControlTemplate;

// Placed at the control's template position, text set.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent);
