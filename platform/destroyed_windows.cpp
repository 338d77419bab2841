#include "platform/destroyed_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/modal_close_requests.h"

// Built without xcb, or on a toolkit built without it, the program never
// sees such an event.
#if defined(LABYRINTH_XCB) && QT_CONFIG(xcb)
#define LABYRINTH_X11_DESTROYED_WINDOWS
#include <xcb/xcb.h>
#endif

namespace {

// A new native window when next shown. The close event comes once the old
// one is let go, so that the window can tell it was not closed; sent by
// hand, since the toolkit closes only a window it still has.
void LetGoAndClose(QWidget* window) {
    window->hide();
    if (QWindow* handle = window->windowHandle()) handle->destroy();
    if (!CloseModalDialogsOver(window)) return;
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
}

}  // namespace

DestroyedWindows::DestroyedWindows(QApplication& application) : m_application(application) {
#ifdef LABYRINTH_X11_DESTROYED_WINDOWS
    if (QGuiApplication::platformName() == u"xcb") application.installNativeEventFilter(this);
#endif
}

DestroyedWindows::~DestroyedWindows() { m_application.removeNativeEventFilter(this); }

#ifdef LABYRINTH_X11_DESTROYED_WINDOWS
bool DestroyedWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & 0x7f;
    if (type == 0) return m_gone.contains(static_cast<const xcb_generic_error_t*>(message)->resource_id);
    if (type != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // A window the toolkit destroyed itself is no longer found by its id.
    QWidget* window = destroyed->event == destroyed->window ? QWidget::find(destroyed->window) : nullptr;
    if (!window || !window->isWindow()) return false;
    m_gone.insert(destroyed->window);
    // Later, once the toolkit is done with the event it is reading.
    QMetaObject::invokeMethod(
        &m_application, [target = QPointer<QWidget>(window)] {
            if (target) LetGoAndClose(target);
        },
        Qt::QueuedConnection);
    return false;
}
#else
bool DestroyedWindows::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }
#endif
