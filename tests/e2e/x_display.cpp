/*
 * Runs an Xvfb server, with openbox on it if asked, and plays the user there. Windows are found
 * and inspected over the object's own Xlib connection, while keys and clicks come from xdotool, a
 * separate process that finds the server through DISPLAY. The constructor therefore sets DISPLAY
 * before it starts anything else on the display. Tests look up a window once and hand its id to
 * the other methods, which need an open connection. Xlib buffers its requests, so methods that
 * change something end with XSync to have the server process them before the test goes on.
 */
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
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "program_under_test.h"

extern char** environ;

namespace {

// Xvfb writes the display number it chose to this descriptor, then a newline.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    // Each byte may take up to ten seconds. If Xvfb exits without writing, read returns 0 at the
    // end of the pipe and this throws. "99" and a newline give "99".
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
    // Without PATH the stream is empty and nothing is found; empty entries are skipped.
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// Starts the program with standard error going nowhere.
pid_t SpawnQuietly(const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard error is replaced. The child inherits the other descriptors, which is how Xvfb
    // gets the pipe end named in its -displayfd argument.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    // posix_spawnp returns its error instead of setting errno; it is kept so that the file actions
    // are released before the throw.
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
}

pid_t StartServer(int displayFd, const XDisplay::Options& options) {
    // The default options give "1280x1024x24"; Grab relies on the depth of 24.
    const std::string screen = std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight) + "x24";
    return SpawnQuietly({"Xvfb", "-displayfd", std::to_string(displayFd), "-nolisten", "tcp", "-screen", "0", screen});
}

// A window's property as 32-bit values, at most the given number of them;
// empty if it has none.
std::vector<unsigned long> Cardinals(::Display* display, Window window, const char* property, long most) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // The length is counted in 32-bit units. A missing property still returns Success, but with
    // format 0, so the format check leaves the result empty.
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, most, False, AnyPropertyType,
                           &type, &format, &count, &remaining, &data) == Success && data && format == 32) {
        // Xlib delivers format 32 data as an array of long, even where a long has 64 bits, so the
        // elements must not be read as 32-bit integers.
        const auto* first = reinterpret_cast<unsigned long*>(data);
        values.assign(first, first + count);
    }
    if (data) XFree(data);
    return values;
}

// The value of a window's property that holds one 32-bit value, if it has one.
std::optional<unsigned long> Cardinal(::Display* display, Window window, const char* property) {
    // Only the first value is fetched, so a longer property works as well: WM_STATE holds a state
    // and an icon window, and this yields the state.
    const std::vector<unsigned long> values = Cardinals(display, window, property, 1);
    if (values.size() != 1) return std::nullopt;
    return values.front();
}

// Gives 0 for the root window and for a failed query, which ends the loops that climb with it. The
// list of children comes with the answer and has to be freed although it is not used.
Window ParentOf(::Display* display, Window window) {
    Window root, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    return parent;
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
    // Waiting keeps successive commands in order. The input has been sent by then, but the program
    // under test may not have handled it yet.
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
    // 1024 units of 32 bits allow a title of 4096 bytes. A window without this property has an
    // empty title here.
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

XDisplay::XDisplay(const Options& options) {
    if (!OnSearchPath("Xvfb")) {
        if (InCi()) throw std::runtime_error("Xvfb is not installed, and CI runs every test");
        // The connection stays null, so Started() is false and the destructor has nothing to do.
        return;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    m_server = StartServer(pipeFds[1], options);
    // With the test's copy of the writing end closed, Xvfb's exit ends the pipe, and
    // ReadDisplayNumber notices at once instead of timing out.
    close(pipeFds[1]);
    const std::string number = ReadDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    m_name = ":" + number;
    setenv("DISPLAY", m_name.c_str(), 1);
    m_display = XOpenDisplay(m_name.c_str());
    if (!m_display) throw std::runtime_error("cannot connect to " + m_name);
    if (options.windowManager) StartWindowManager();
}

XDisplay::XDisplay() : XDisplay(Options{}) {}

XDisplay::~XDisplay() {
    // The connection goes before the server, since Xlib by default ends the whole process when a
    // connection breaks. The window manager, a client too, is stopped before the server.
    if (m_display) XCloseDisplay(m_display);
    for (const pid_t pid : {m_windowManager, m_server}) {
        if (pid < 0) continue;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

void XDisplay::KillServer() {
    XCloseDisplay(m_display);
    // Makes Started() false and keeps the destructor from closing the connection a second time.
    m_display = nullptr;
    kill(m_server, SIGKILL);
    waitpid(m_server, nullptr, 0);
    m_server = -1;
}

void XDisplay::LaunchWindowManager() { m_windowManager = SpawnQuietly({"openbox", "--sm-disable"}); }

// An EWMH window manager announces itself on the root window once it runs.
bool XDisplay::WindowManagerRuns() {
    return Cardinal(m_display, DefaultRootWindow(m_display), "_NET_SUPPORTING_WM_CHECK").has_value();
}

void XDisplay::StartWindowManager() {
    LaunchWindowManager();
    if (!Eventually([&] { return WindowManagerRuns(); })) throw std::runtime_error("openbox did not start");
}

// The root's children and, under a window manager, the windows in its frames.
Window XDisplay::FindTopLevel(const std::function<bool(Window, const XWindowAttributes&)>& test) {
    // Depth 2 covers three levels: the root's children, their children and one level below. A
    // window is tested before its descendants, and one that is not viewable is skipped with
    // everything in it. The std::function lets the lambda call itself.
    std::function<Window(Window, int)> search = [&](Window parent, int depth) -> Window {
        Window root, above;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(m_display, parent, &root, &above, &children, &count)) return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = test(children[i], attributes) ? children[i] : depth > 0 ? search(children[i], depth - 1) : 0;
        }
        if (children) XFree(children);
        return found;
    };
    return search(DefaultRootWindow(m_display), 2);
}

Window XDisplay::FindWindow(const std::string& title) {
    return FindTopLevel([&](Window window, const XWindowAttributes&) { return TitleOf(m_display, window) == title; });
}

bool XDisplay::PopupShown(Window owner) {
    // override_redirect tells the window manager to leave a window alone, as menus need; the
    // transient hint ties it to its owner, so another window's menu does not count.
    return FindTopLevel([&](Window window, const XWindowAttributes& attributes) {
               return attributes.override_redirect && TransientFor(m_display, window) == owner;
           }) != 0;
}

// Under a window manager, keys it handles itself (Alt+F4) act on the window
// it counts as active, which it learns from the focus a moment later.
void XDisplay::Focus(Window window) {
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XSync(m_display, False);
    if (!WindowManagerRuns()) return;
    // As an optional it compares unequal to a missing property, so the wait goes on until the
    // property names this window. After two seconds the method returns anyway.
    const std::optional<unsigned long> active = window;
    Eventually([&] { return Cardinal(m_display, DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW") == active; },
               std::chrono::seconds(2));
}

void XDisplay::PressKeys(Window window, const std::string& keys) {
    Focus(window);
    PressKeys(keys);
}

void XDisplay::PressKeys(const std::string& keys) {
    // "Tab Tab F5" becomes one xdotool call with three key names, 40 milliseconds apart.
    std::vector<std::string> arguments{"key", "--delay", "40"};
    std::istringstream names(keys);
    for (std::string name; names >> name;) arguments.push_back(name);
    Xdotool(arguments);
}

void XDisplay::Click(Window window, int x, int y, int button) {
    // The point counts from the window's top left corner. The focus is not set first, so a click
    // changes it only as it would for a user.
    Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click",
             std::to_string(button)});
}

void XDisplay::LeftClick(Window window, int x, int y) { Click(window, x, y, 1); }

void XDisplay::RightClick(Window window, int x, int y) { Click(window, x, y, 3); }

void XDisplay::TypeLine(Window window, const std::string& text) {
    Focus(window);
    Xdotool({"type", "--delay", "40", text});
    Xdotool({"key", "Return"});
}

void XDisplay::Close(Window window) {
    // This is the ICCCM close request: a WM_PROTOCOLS message whose first value names
    // WM_DELETE_WINDOW and whose second is a time. With an empty event mask it goes to the client
    // that created the window, which decides itself whether to close.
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

void XDisplay::Destroy(Window window) { Xdotool({"windowclose", std::to_string(window)}); }

Window XDisplay::Frame(Window window) {
    // Climbs until the parent is the root. An unframed window is already there and is returned
    // itself.
    for (Window parent; (parent = ParentOf(m_display, window)) && parent != DefaultRootWindow(m_display);)
        window = parent;
    return window;
}

ScreenRect XDisplay::OuterGeometry(Window window) {
    XWindowAttributes frame{};
    XGetWindowAttributes(m_display, Frame(window), &frame);
    // X counts width and height without the border, which lies on both sides: 400 wide with a
    // border of 1 gives 402. The position is on the screen, because the frame's parent is the
    // root.
    return {frame.x, frame.y, frame.width + 2 * frame.border_width, frame.height + 2 * frame.border_width};
}

ScreenRect XDisplay::ClientGeometry(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, window, &attributes);
    int x = 0, y = 0;
    Window child;
    // The position in the attributes is relative to the parent, which may be a frame, so the
    // window's own corner is translated to the root instead.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

void XDisplay::RequestSize(Window window, int width, int height) {
    XResizeWindow(m_display, window, unsigned(width), unsigned(height));
    // The server has the request now, but a window manager may carry it out later, so a test has
    // to wait for the new size.
    XSync(m_display, False);
}

// The window manager marks the windows it manages with WM_STATE.
Window XDisplay::FocusedWindow() {
    Window focus = 0;
    int revert;
    XGetInputFocus(m_display, &focus, &revert);
    // Climbs from the focus, which may be an inner window, to the nearest one marked. Without a
    // window manager no mark is found and the focus itself is returned.
    for (Window w = focus; w && w != DefaultRootWindow(m_display); w = ParentOf(m_display, w))
        if (Cardinal(m_display, w, "WM_STATE")) return w;
    return focus;
}

// A window without WM_STATE gives an empty optional, which never equals IconicState.
bool XDisplay::Iconic(Window window) { return Cardinal(m_display, window, "WM_STATE") == IconicState; }

// The display's screen has 24-bit true colour, 8 bits each, red highest.
ScreenPicture XDisplay::Grab(const ScreenRect& rect) {
    // Taken from the root, the picture includes whatever covers a window. The rectangle must lie
    // within the screen, or X refuses the request.
    XImage* shot = XGetImage(m_display, DefaultRootWindow(m_display), rect.x, rect.y, unsigned(rect.width),
                             unsigned(rect.height), AllPlanes, ZPixmap);
    if (!shot) throw std::runtime_error("cannot grab the screen");
    ScreenPicture picture{rect.width, rect.height, {}};
    picture.pixels.reserve(std::size_t(rect.width) * std::size_t(rect.height));
    // Rows from the top, each from the left, is the order ScreenPicture::At expects; the mask
    // keeps the three colour bytes.
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) picture.pixels.push_back(std::uint32_t(XGetPixel(shot, x, y) & 0xFFFFFF));
    XDestroyImage(shot);
    return picture;
}

std::vector<unsigned long> XDisplay::Icons(Window window) {
    // Far more than the pictures of any window's icons.
    constexpr long kMost = 1 << 20;
    // The icons follow one another without a gap: one of 16 x 16 takes 2 + 256 = 258 values, and
    // the next one's width comes right after.
    return Cardinals(m_display, window, "_NET_WM_ICON", kMost);
}
