#pragma once
// The whole main window drawn larger for the back row: its texts, its
// tooltips, and the reference controls the layout builds every size on, so
// that the buttons, the watch fields and their labels grow with the text.

#include <functional>
#include <utility>

#include "platform/dialog.h"

// The layout's reference controls.
struct ScaledControls {
    CWnd& start;
    CWnd& watchFrame;
    CWnd& editStartZ;
    CWnd& labelStartZ;
};

class WindowScale {
public:
    // relayout lays the window out again for its client size.
    WindowScale(CDialog& dialog, const ScaledControls& controls, std::function<void()> relayout)
        : m_dialog(dialog), m_c(controls), m_relayout(std::move(relayout)) {}

    // The sizes at 100 %, taken before the first layout.
    void TakeSizes();
    void ScaleTo(int percent);
    int Percent() const { return m_percent; }

private:
    struct Size {
        int width = 0;
        int height = 0;
    };

    CDialog& m_dialog;
    ScaledControls m_c;
    std::function<void()> m_relayout;
    Size m_start;
    Size m_watchFrame;
    Size m_field;
    Size m_label;
    int m_percent = 100;
};
