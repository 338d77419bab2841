#include "platform/modal_close_requests.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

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
    while (QWidget* modal = QApplication::activeModalWidget())
        if (modal == window || !modal->close()) return;
    window->close();
}

}  // namespace

ModalCloseRequests::ModalCloseRequests(QApplication& application) : m_application(application) {
    if (auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>())
        m_deleteWindow = InternAtom(x11->connection(), "WM_DELETE_WINDOW");
    application.installNativeEventFilter(this);
}

ModalCloseRequests::~ModalCloseRequests() { m_application.removeNativeEventFilter(this); }

bool ModalCloseRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (m_deleteWindow == XCB_ATOM_NONE || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->data.data32[0] != m_deleteWindow) return false;
    QWidget* window = QWidget::find(request->window);
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window || !modal || !IsBlockedBy(window, modal)) return false;
    // Later, once the toolkit is done with the event it is reading.
    QMetaObject::invokeMethod(
        &m_application, [target = QPointer<QWidget>(window)] {
            if (target) CloseBehindModalDialogs(target);
        },
        Qt::QueuedConnection);
    return true;
}
