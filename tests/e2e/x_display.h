#pragma once
// A private X display for the end-to-end tests, and what a user does on it:
// find a window by its title, type into it, close it by its close box, see
// what the screen shows.

#include <X11/Xlib.h>

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A window's rectangle on the screen, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

// What a part of the screen shows: its pixels row by row, each 0xRRGGBB.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

class XDisplay {
public:
    struct Options {
        int screenWidth = 1280;
        int screenHeight = 1024;
        // openbox, from the test dependencies, frames and places the windows.
        bool windowManager = false;
    };

    // Starts an Xvfb server on a free display number, connects to it and,
    // if asked, starts a window manager on it and waits until it runs.
    // Where Xvfb is not installed it starts nothing, unless in CI (CI=true),
    // where that is a failure.
    explicit XDisplay(const Options& options);
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // The server ends at once, as when it crashes or its session goes; the
    // test's own connection is closed first. Nothing else can be done here after.
    void KillServer();
    // Starts the window manager and does not wait for it: it comes up while
    // whatever is started next comes up too.
    void LaunchWindowManager();
    // Whether a window manager has announced itself on the display.
    bool WindowManagerRuns();

    // False where Xvfb is not installed: a test that needs the display skips.
    bool Started() const { return m_display != nullptr; }
    const std::string& Name() const { return m_name; }

    // The viewable top-level window with exactly this title, or 0.
    Window FindWindow(const std::string& title);
    // Whether a pop-up of the window shows, such as a menu: a window of its
    // own that it places itself, beyond any window manager.
    bool PopupShown(Window owner);
    // Gives the window the keyboard focus, and under a window manager waits
    // until it counts the window as active.
    void Focus(Window window);
    // Gives the window the keyboard focus, then presses the keys (xdotool
    // key names, e.g. "Tab", "space", "shift+Tab").
    void PressKeys(Window window, const std::string& keys);
    // Presses the keys wherever the keyboard is, e.g. in a menu that has it.
    void PressKeys(const std::string& keys);
    // Clicks the left or the right mouse button at a point of the window.
    void LeftClick(Window window, int x, int y);
    void RightClick(Window window, int x, int y);
    // Types the text, then Enter.
    void TypeLine(Window window, const std::string& text);
    // What a window manager's close box does: ask the window to close.
    void Close(Window window);
    // What another program may do instead (xdotool windowclose): destroy
    // the window without asking.
    void Destroy(Window window);

    // The window with its frame, as the window manager placed it.
    ScreenRect OuterGeometry(Window window);
    // The window's own area, without a frame.
    ScreenRect ClientGeometry(Window window);
    // Asks the window manager to give the window's client area this size.
    void RequestSize(Window window, int width, int height);
    // The window that has the keyboard focus, as a top-level window: the
    // window manager may give it to a child of a window's own.
    Window FocusedWindow();
    // Minimised: iconic, as the window manager keeps it.
    bool Iconic(Window window);
    // What the screen shows in the rectangle, as a user would see it.
    ScreenPicture Grab(const ScreenRect& rect);
    // The pictures the window offers the desktop as its icon: for each, its
    // width and height, then its pixels.
    std::vector<unsigned long> Icons(Window window);

private:
    void Click(Window window, int x, int y, int button);
    void StartWindowManager();
    // The window's ancestor that is a child of the root: its frame, if framed.
    Window Frame(Window window);
    // The viewable top-level window for which the test holds, or 0.
    Window FindTopLevel(const std::function<bool(Window, const XWindowAttributes&)>& test);

    std::string m_name;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    ::Display* m_display = nullptr;
};
