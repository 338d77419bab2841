#pragma once
// A window or control as the dialog code handles it: a handle on a toolkit
// widget with the few operations the program needs. Once the widget is gone
// (its dialog destroyed), every operation does nothing.

#include <QPointer>

#include <string>

#include "platform/device_context.h"
#include "platform/rect.h"
#include "res/text.h"

class CFont;
class QWidget;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void Attach(QWidget* widget);
    QWidget* GetSafeHwnd() const;
    bool IsAttached() const { return GetSafeHwnd() != nullptr; }

    // A control: position in its parent's client area, negative sizes make
    // it empty. A window: outer position and size, frame included.
    void MoveWindow(int x, int y, int width, int height);
    void MoveWindow(const Rect& rect) { MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }
    // The control's rectangle in its parent's client coordinates.
    Rect GetRectInParent() const;
    Rect GetClientRect() const;
    // A window's outer rectangle on the screen, frame included.
    Rect GetWindowRect() const;

    // A control switched off with the focus gives it to its window.
    void EnableWindow(bool enable);
    // The keyboard focus on this window or control itself.
    void SetFocus();
    bool IsWindowEnabled() const;
    // In the language the program speaks, and again after each switch.
    void SetWindowText(const Text& text);
    std::string GetWindowText() const;
    void SetFont(const CFont& font);
    // How wide text is in the window's font.
    int GetTextWidth(const std::string& text) const;
    // How high text is in the window's font, wrapped at word breaks to width.
    int GetTextHeight(const std::string& text, int width) const;
    // What the window's palette fills its background with.
    Color GetBackgroundColor() const;
    void ShowWindow(bool show);
    // Shown when the pointer rests on the control; empty for none.
    void SetToolTip(const Text& text);

private:
    QPointer<QWidget> m_widget;
};
