#include "platform/display_connection.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <QGuiApplication>
#if defined(LABYRINTH_XCB) && QT_CONFIG(xcb)
#define LABYRINTH_XCB_CONNECTION
#include <xcb/xcb.h>
#endif
#ifdef LABYRINTH_XLIB
#include <X11/Xlib.h>
#endif

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "res/text.h"

namespace {

int g_standardError = STDERR_FILENO;
std::atomic<bool> g_opened{false};
std::atomic<bool> g_serving{false};
QtMessageHandler g_previousHandler = nullptr;
QStringList g_heldBack;
std::string g_tried;  // the display the toolkit tries, as a message names it

void Say(std::string_view text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(g_standardError, text.data() + written, text.size() - written);
        if (count <= 0) return;
        written += std::size_t(count);
    }
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value after an option of the toolkit's, given with one dash or two.
std::string ToolkitOption(int argc, char* argv[], std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.size() == name.size() + 1 && argument.substr(1) == name && argument[0] == '-')
            return argv[i + 1];
    }
    return {};
}

// As the toolkit chooses its platform: the option, the environment, the
// session's type, X11.
std::string Tried(int argc, char* argv[]) {
    std::string platform = ToolkitOption(argc, argv, "platform");
    if (platform.empty()) platform = Variable("QT_QPA_PLATFORM");
    if (platform.empty()) platform = Variable("XDG_SESSION_TYPE") == "wayland" ? "wayland" : "xcb";
    platform = platform.substr(0, platform.find_first_of(";:"));
    if (platform.starts_with("wayland")) {
        const std::string name = Variable("WAYLAND_DISPLAY");
        return Text::Tr("das Wayland-Display %1").Arg(name.empty() ? std::string("wayland-0") : name).Translated();
    }
    if (platform != "xcb") return Text::Tr("das Display der Plattform %1").Arg(platform).Translated();
    std::string name = ToolkitOption(argc, argv, "display");
    if (name.empty()) name = Variable("DISPLAY");
    return name.empty() ? Text::Tr("ein X-Display (DISPLAY ist nicht gesetzt)").Translated()
                        : Text::Tr("das X-Display %1").Arg(name).Translated();
}

// Set once the line for a lost display is being said.
std::atomic<bool> g_ending{false};

// The one line said when the display goes, by whichever thread notices
// first; the others wait for it to end the process, lest one ends it before
// the line is out.
[[noreturn]] void EndForLostDisplay() {
    if (g_ending.exchange(true))
        for (;;) pause();
    Say(Text::Tr("labyrinth: Verbindung verloren: %1\n").Arg(g_tried).Translated());
    _exit(1);
}

// Whether the toolkit's connection to the display is broken.
bool ConnectionBroken() {
#ifdef LABYRINTH_XCB_CONNECTION
    if (!g_serving || QGuiApplication::platformName() != u"xcb") return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection());
#else
    return false;
#endif
}

// The toolkit's Wayland client says one of these as its connection breaks,
// from whichever of its threads notices, and ends the process at once; its
// public interface offers no other sign of it.
bool WaylandConnectionBreaks(QtMsgType type, const QString& text) {
    return type == QtWarningMsg && QGuiApplication::platformName().startsWith(u"wayland") &&
           text.startsWith(u"The Wayland connection ");
}

#ifdef LABYRINTH_XLIB
int OnXlibConnectionLost(Display*) { EndForLostDisplay(); }
#endif

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // What the toolkit says once the connection broke, on any thread, is
    // about that, or comes after the program's own line: it is not said.
    if (g_ending || ConnectionBroken() || (g_serving && WaylandConnectionBreaks(type, text))) EndForLostDisplay();
    const QString line = qFormatLogMessage(type, context, text);
    if (g_opened) {
        Say((line + u'\n').toLocal8Bit().toStdString());
        return;
    }
    if (type != QtFatalMsg) {
        g_heldBack.append(line);
        return;
    }
    Say(Text::Tr("labyrinth: %1 lässt sich nicht öffnen\n").Arg(g_tried).Translated());
    _exit(1);
}

// The toolkit ends the process when the display goes: ended here, before
// anything waits for a run that may itself wait for the window.
void EndOnLostDisplay() {
    if (g_serving) EndForLostDisplay();
}

}  // namespace

DisplayConnection::DisplayConnection(int argc, char* argv[]) {
    // A write to a display that has gone fails, rather than ending the
    // program by SIGPIPE before the loss can be told.
    std::signal(SIGPIPE, SIG_IGN);
    g_tried = Tried(argc, argv);
    const int copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (copy >= 0) g_standardError = copy;
    g_previousHandler = qInstallMessageHandler(&OnMessage);
#ifdef LABYRINTH_XLIB
    XSetIOErrorHandler(&OnXlibConnectionLost);
#endif
}

DisplayConnection::~DisplayConnection() {
    g_serving = false;
    qInstallMessageHandler(g_previousHandler);
    g_opened = false;
    if (g_standardError != STDERR_FILENO) close(g_standardError);
    g_standardError = STDERR_FILENO;
}

void DisplayConnection::Opened() {
    g_opened = true;
    for (const QString& line : std::as_const(g_heldBack)) Say((line + u'\n').toLocal8Bit().toStdString());
    g_heldBack.clear();
    static const bool registered = std::atexit(&EndOnLostDisplay) == 0;
    g_serving = registered;
}
