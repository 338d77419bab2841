#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

// Xvfb writes the display number it chose to this descriptor, then a newline.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    for (char c = 0; c != '\n';) {
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, 10000) != 1 || read(fd, &c, 1) != 1)
            throw std::runtime_error("Xvfb did not start");
        if (c != '\n') number += c;
    }
    return number;
}

bool OnSearchPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

pid_t StartServer(int displayFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(displayFd);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24", nullptr};
    pid_t pid;
    const int error = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start Xvfb");
    return pid;
}

// Runs an xdotool command to its end; the display is in DISPLAY.
void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start xdotool");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("xdotool failed");
}

std::string TitleOf(::Display* display, Window window) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::string title;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &remaining, &data) == Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
    }
    if (data) XFree(data);
    return title;
}

Window TransientFor(::Display* display, Window window) {
    Window owner = 0;
    return XGetTransientForHint(display, window, &owner) ? owner : 0;
}

}  // namespace

XDisplay::XDisplay() {
    if (!OnSearchPath("Xvfb")) {
        if (InCi()) throw std::runtime_error("Xvfb is not installed, and CI runs every test");
        return;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    m_server = StartServer(pipeFds[1]);
    close(pipeFds[1]);
    const std::string number = ReadDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    m_name = ":" + number;
    setenv("DISPLAY", m_name.c_str(), 1);
    m_display = XOpenDisplay(m_name.c_str());
    if (!m_display) throw std::runtime_error("cannot connect to " + m_name);
}

XDisplay::~XDisplay() {
    if (!m_display) return;
    XCloseDisplay(m_display);
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}

Window XDisplay::FindTopLevel(const std::function<bool(Window, const XWindowAttributes&)>& test) {
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable &&
            test(children[i], attributes))
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

Window XDisplay::FindWindow(const std::string& title) {
    return FindTopLevel([&](Window window, const XWindowAttributes&) { return TitleOf(m_display, window) == title; });
}

bool XDisplay::PopupShown(Window owner) {
    return FindTopLevel([&](Window window, const XWindowAttributes& attributes) {
               return attributes.override_redirect && TransientFor(m_display, window) == owner;
           }) != 0;
}

void XDisplay::Focus(Window window) {
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XSync(m_display, False);
}

void XDisplay::PressKeys(Window window, const std::string& keys) {
    Focus(window);
    PressKeys(keys);
}

void XDisplay::PressKeys(const std::string& keys) {
    std::vector<std::string> arguments{"key", "--delay", "40"};
    std::istringstream names(keys);
    for (std::string name; names >> name;) arguments.push_back(name);
    Xdotool(arguments);
}

void XDisplay::RightClick(Window window, int x, int y) {
    Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "3"});
}

void XDisplay::TypeLine(Window window, const std::string& text) {
    Focus(window);
    Xdotool({"type", "--delay", "40", text});
    Xdotool({"key", "Return"});
}

void XDisplay::Close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
}
