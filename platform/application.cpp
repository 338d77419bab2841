/*
 * Keeps a pointer to the application object from its construction to its destruction;
 * RunApplication needs that object to exist already, and calls its InitInstance once the toolkit
 * and the helpers around it are set up.
 */
#include "platform/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

#include <optional>

#include "platform/destroyed_windows.h"
#include "platform/display_connection.h"
#include "platform/keyboard_owner.h"
#include "platform/modal_close_requests.h"
#include "platform/termination_signals.h"

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp() { g_pApp = this; }

CWinApp::~CWinApp() { g_pApp = nullptr; }

void SetDesktopEntry(const char* name) { QGuiApplication::setDesktopFileName(QString::fromUtf8(name)); }

void SetApplicationIcon(HICON icon) { QApplication::setWindowIcon(IconToQIcon(icon)); }

int RunApplication(int argc, char* argv[]) {
    DisplayConnection display(argc, argv);
    QApplication application(argc, argv);
    display.Opened();
    const ModalCloseRequests closeRequests(application);
    const DestroyedWindows destroyedWindows(application);
    const TerminationSignals terminationSignals;
    // Declared outside the condition so that, if made, it lasts through the message loop and goes
    // before the QApplication it was given.
    std::optional<KeyboardOwner> keyboardOwner;
    if (KeyboardFollowsTheCompositor()) keyboardOwner.emplace(application);
    // When InitInstance returns false, no message loop runs and the exit status is still 0.
    return g_pApp->InitInstance() ? QApplication::exec() : 0;
}
