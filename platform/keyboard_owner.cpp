/*
 * Filters the application's events and resends keys given to a window that opened without
 * activating to its visible transient parent. A mouse press records the window it falls in, and
 * keys for that window then pass untouched until a press elsewhere replaces the record.
 */
#include "platform/keyboard_owner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The transient parent a window of this kind leaves the keys with, if any.
QWidget* KeysBelongTo(const QWidget& window) {
    if (!window.testAttribute(Qt::WA_ShowWithoutActivating) || !window.windowHandle()) return nullptr;
    const QWindow* parent = window.windowHandle()->transientParent();
    if (!parent) return nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->windowHandle() == parent && candidate->isVisible()) return candidate;
    return nullptr;
}

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

}  // namespace

KeyboardOwner::KeyboardOwner(QApplication& application) { application.installEventFilter(this); }

KeyboardOwner::~KeyboardOwner() { qApp->removeEventFilter(this); }

bool KeyboardOwner::eventFilter(QObject* watched, QEvent* event) {
    // Qt hands a key to the QWindow first; that object is no widget, and the cast below needs one.
    if (!watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (event->type() == QEvent::MouseButtonPress) m_clicked = window;
    // A modal dialog open over the windows has the keys itself.
    if (!IsKey(event->type()) || window == m_clicked || QApplication::activeModalWidget()) return false;
    QWidget* owner = KeysBelongTo(*window);
    if (!owner) return false;
    // The resent event comes through this filter again, now for the owner, and passes unless the
    // owner has such a parent itself.
    QCoreApplication::sendEvent(owner->focusWidget() ? owner->focusWidget() : owner, event);
    return true;
}

bool KeyboardFollowsTheCompositor() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
