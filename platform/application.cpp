#include "platform/application.h"

#include <QApplication>

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp() { g_pApp = this; }

CWinApp::~CWinApp() { g_pApp = nullptr; }

int RunApplication(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return g_pApp->InitInstance() ? QApplication::exec() : 0;
}
