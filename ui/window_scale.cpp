/*
 * Remembers the reference controls' sizes at 100 % and sets them to a percentage of those before
 * the window is laid out again, so TakeSizes must precede the first ScaleTo.
 */
#include "ui/window_scale.h"

namespace {

void Resize(CWnd& control, int width, int height, int percent) {
    const Rect at = control.GetRectInParent();
    control.MoveWindow(at.left, at.top, width * percent / 100, height * percent / 100);
}

}  // namespace

void WindowScale::TakeSizes() {
    const auto size = [](const CWnd& control) {
        const Rect r = control.GetRectInParent();
        return Size{r.right - r.left, r.bottom - r.top};
    };
    m_start = size(m_c.start);
    m_watchFrame = size(m_c.watchFrame);
    m_label = size(m_c.labelStartZ);
    // From the second layout on the field is as wide as the label.
    m_field = {m_label.width, size(m_c.editStartZ).height};
}

void WindowScale::ScaleTo(int percent) {
    if (percent == m_percent) return;
    m_percent = percent;
    m_dialog.SetFontScale(percent);
    ResetSizes();
    m_relayout();
}

void WindowScale::ResetSizes() {
    // Scaled from the stored sizes, not the current ones, so rounding does not add up: a width of
    // 75 gives 112 at 150 % and 75 again at 100 %.
    Resize(m_c.start, m_start.width, m_start.height, m_percent);
    Resize(m_c.watchFrame, m_watchFrame.width, m_watchFrame.height, m_percent);
    Resize(m_c.editStartZ, m_field.width, m_field.height, m_percent);
    Resize(m_c.labelStartZ, m_label.width, m_label.height, m_percent);
}
