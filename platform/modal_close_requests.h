#pragma once
// The close box of a window that a modal dialog of the program blocks. The
// toolkit drops such a request, yet closing the main window must end the
// program whatever dialog is open over it: the modal dialogs are closed
// first, the topmost first, then the window itself, as if the user had closed
// them one by one. This is done on the X11 window system, whose requests the
// program can see before the toolkit drops them. Elsewhere - on Wayland, or
// offscreen, where no X connection exists - nothing is taken, and the request
// is dropped as any dialog of the toolkit's own would have it.

#include <QAbstractNativeEventFilter>

class QApplication;
class QWidget;

// Closes the modal dialogs over the window, the topmost first; false if one
// of them stays open.
bool CloseModalDialogsOver(const QWidget* window);

class ModalCloseRequests : public QAbstractNativeEventFilter {
public:
    // Takes the requests for as long as it lives, if there are any to take.
    explicit ModalCloseRequests(QApplication& application);
    ~ModalCloseRequests() override;
    ModalCloseRequests(const ModalCloseRequests&) = delete;
    ModalCloseRequests& operator=(const ModalCloseRequests&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QApplication& m_application;
    unsigned m_deleteWindow = 0;  // the atom of the request, 0 without an X connection
};
