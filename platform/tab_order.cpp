/*
 * Links each control to the one before it in the list; one without a widget is skipped, so its
 * neighbours are linked directly.
 */
#include "platform/tab_order.h"

#include <QWidget>

#include "platform/window.h"

void SetTabOrder(const std::vector<CWnd*>& controls) {
    QWidget* before = nullptr;
    for (CWnd* control : controls) {
        QWidget* widget = control->GetSafeHwnd();
        if (!widget) continue;
        widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() | Qt::TabFocus));
        if (before) QWidget::setTabOrder(before, widget);
        before = widget;
    }
}
