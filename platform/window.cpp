/*
 * Passes window operations on to a Qt widget held in a QPointer, which turns null when the widget
 * is destroyed, so operations test it and fall back to a default result. Attach has to come first,
 * and the widget is not owned here. Placement splits by kind: a child control takes its geometry
 * directly, a top-level window goes through SetOuterGeometry, which counts the frame.
 */
#include "platform/window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "platform/font.h"
#include "platform/shown_text.h"
#include "platform/window_frame.h"

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

void CWnd::Attach(QWidget* widget) { m_widget = widget; }

QWidget* CWnd::GetSafeHwnd() const { return m_widget.data(); }

void CWnd::MoveWindow(int x, int y, int width, int height) {
    if (!m_widget) return;
    // A caller that subtracts edges can arrive at a negative size; -5 becomes 0 here, for controls
    // and windows alike.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!m_widget->isWindow()) {
        m_widget->setGeometry(x, y, width, height);
        return;
    }
    SetOuterGeometry(m_widget, QRect(x, y, width, height));
}

Rect CWnd::GetRectInParent() const {
    if (!m_widget) return {};
    const QRect r = m_widget->geometry();
    // QRect::right() is the last pixel inside, one less than the edge wanted here: left 10 and
    // width 20 give 30, not 29. MoveWindow with this Rect gets back to 20.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect CWnd::GetWindowRect() const {
    if (!m_widget) return {};
    const QRect r = m_widget->frameGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect CWnd::GetClientRect() const {
    if (!m_widget) return {};
    return {0, 0, m_widget->width(), m_widget->height()};
}

// A control switched off with the focus hands it to its window, where the
// window's keys work, rather than to the next control in the tab order.
void CWnd::EnableWindow(bool enable) {
    if (!m_widget) return;
    // This comes before setEnabled because disabling a focused widget makes Qt move the focus on
    // by itself.
    if (!enable && m_widget->hasFocus() && !m_widget->isWindow()) m_widget->window()->setFocus(Qt::OtherFocusReason);
    m_widget->setEnabled(enable);
}

void CWnd::SetFocus() {
    if (m_widget) m_widget->setFocus(Qt::OtherFocusReason);
}

bool CWnd::IsWindowEnabled() const { return m_widget && m_widget->isEnabled(); }

void CWnd::SetWindowText(const Text& text) {
    if (m_widget) ShowText(m_widget, text);
}

std::string CWnd::GetWindowText() const {
    if (!m_widget) return {};
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(m_widget)) return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget)) return edit->text().toStdString();
    // Whatever is no button, label or line edit answers with its window title.
    return m_widget->windowTitle().toStdString();
}

void CWnd::SetFont(const CFont& font) {
    if (m_widget) m_widget->setFont(font.ToQFont());
}

int CWnd::GetTextWidth(const std::string& text) const {
    return m_widget ? m_widget->fontMetrics().horizontalAdvance(QString::fromStdString(text)) : 0;
}

int CWnd::GetTextHeight(const std::string& text, int width) const {
    if (!m_widget) return 0;
    // The height is practically unbounded, so only the width limits the text; a width of 0 or less
    // becomes 1 to keep the rectangle valid.
    const QRect room(0, 0, std::max(width, 1), QWIDGETSIZE_MAX);
    return m_widget->fontMetrics().boundingRect(room, Qt::TextWordWrap, QString::fromStdString(text)).height();
}

void CWnd::ShowWindow(bool show) {
    if (m_widget) m_widget->setVisible(show);
}

void CWnd::SetToolTip(const Text& text) {
    if (m_widget) ShowText(m_widget, text, TextPart::ToolTip);
}

Color CWnd::GetBackgroundColor() const {
    const QColor color = m_widget ? m_widget->palette().color(QPalette::Window) : QColor(Qt::white);
    return {static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
            static_cast<unsigned char>(color.blue())};
}
