#pragma once
// A private X display for the end-to-end tests, and what a user does on it:
// find a window by its title, type into it, close it by its close box.

#include <X11/Xlib.h>

#include <sys/types.h>

#include <functional>
#include <string>

class XDisplay {
public:
    // Starts an Xvfb server on a free display number and connects to it.
    // Where Xvfb is not installed it starts nothing, unless in CI (CI=true),
    // where that is a failure.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // False where Xvfb is not installed: a test that needs the display skips.
    bool Started() const { return m_display != nullptr; }
    const std::string& Name() const { return m_name; }

    // The viewable top-level window with exactly this title, or 0.
    Window FindWindow(const std::string& title);
    // Whether a pop-up of the window shows, such as a menu: a window of its
    // own that it places itself, beyond any window manager.
    bool PopupShown(Window owner);
    // Gives the window the keyboard focus, then presses the keys (xdotool
    // key names, e.g. "Tab", "space", "shift+Tab").
    void PressKeys(Window window, const std::string& keys);
    // Presses the keys wherever the keyboard is, e.g. in a menu that has it.
    void PressKeys(const std::string& keys);
    // Clicks the right mouse button at a point of the window.
    void RightClick(Window window, int x, int y);
    // Types the text, then Enter.
    void TypeLine(Window window, const std::string& text);
    // What a window manager's close box does: ask the window to close.
    void Close(Window window);

private:
    void Focus(Window window);
    // The viewable top-level window for which the test holds, or 0.
    Window FindTopLevel(const std::function<bool(Window, const XWindowAttributes&)>& test);

    std::string m_name;
    pid_t m_server = -1;
    ::Display* m_display = nullptr;
};
