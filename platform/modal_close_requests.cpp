#include "platform/modal_close_requests.h"

#include <QApplication>
#include <QWidget>

// Built without xcb, or on a toolkit built without it, the program never
// sees such a request.
#if defined(LABYRINTH_XCB) && QT_CONFIG(xcb)
#define LABYRINTH_X11_CLOSE_REQUESTS
#include <xcb/xcb.h>

#include <QPointer>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// As the toolkit judges it: an application-modal dialog blocks every other
// window, a window-modal one the windows it belongs to.
bool IsBlockedBy(const QWidget* window, const QWidget* modal) {
    if (modal == window) return false;
    if (modal->windowModality() == Qt::ApplicationModal) return true;
    for (const QWidget* owner = modal->parentWidget(); owner; owner = owner->parentWidget())
        if (owner->window() == window) return true;
    return false;
}

// Closes the modal dialogs, then the window, unless a dialog stays open.
void CloseBehindModalDialogs(QWidget* window) {
    if (CloseModalDialogsOver(window)) window->close();
}

// Later, once the toolkit is done with the event it is reading. False if the
// window is not blocked, and the toolkit may have the request.
bool CloseIfBlocked(QApplication& application, QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window || !modal || !IsBlockedBy(window, modal)) return false;
    QMetaObject::invokeMethod(
        &application, [target = QPointer<QWidget>(window)] {
            if (target) CloseBehindModalDialogs(target);
        },
        Qt::QueuedConnection);
    return true;
}

// Null unless the program runs on X11: another platform may offer the X11
// interface, the offscreen one does, yet hold no connection.
xcb_connection_t* XConnection(const QApplication& application) {
    if (QGuiApplication::platformName() != u"xcb") return nullptr;
    const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window a WM_DELETE_WINDOW request is for, or null for any other event.
QWidget* DeleteRequestTarget(const QByteArray& eventType, void* message, unsigned deleteWindow) {
    if (eventType != "xcb_generic_event_t") return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return nullptr;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->data.data32[0] != deleteWindow) return nullptr;
    return QWidget::find(request->window);
}

}  // namespace

#endif

bool CloseModalDialogsOver(const QWidget* window) {
    while (QWidget* modal = QApplication::activeModalWidget())
        if (modal == window || !modal->close()) return modal == window;
    return true;
}

ModalCloseRequests::ModalCloseRequests(QApplication& application) : m_application(application) {
#ifdef LABYRINTH_X11_CLOSE_REQUESTS
    if (xcb_connection_t* connection = XConnection(application))
        m_deleteWindow = InternAtom(connection, "WM_DELETE_WINDOW");
#endif
    if (m_deleteWindow != 0) application.installNativeEventFilter(this);
}

ModalCloseRequests::~ModalCloseRequests() { m_application.removeNativeEventFilter(this); }

#ifdef LABYRINTH_X11_CLOSE_REQUESTS
bool ModalCloseRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    return CloseIfBlocked(m_application, DeleteRequestTarget(eventType, message, m_deleteWindow));
}
#else
bool ModalCloseRequests::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }
#endif
